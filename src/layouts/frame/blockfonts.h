#pragma once

#include <QString>
#include <optional>

namespace rivo::report {
class Control;
}

namespace rivo::layouts {

// One line of ApplyBlockFonts: the stored face when it is not empty; the stored size, or
// `defaultSize` when the stored size is 0 (without a default a size of 0 cannot be set and
// the field keeps its size); bold as the stored switch when one is given.
void ApplyBlockFont(report::Control& field, const QString& face, double size,
                    std::optional<double> defaultSize, std::optional<bool> bold = std::nullopt);

}  // namespace rivo::layouts
