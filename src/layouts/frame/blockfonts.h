#pragma once

#include <QString>
#include <optional>

namespace rivo::core {
struct PrintFormRecord;
}
namespace rivo::report {
class Control;
class Report;
}  // namespace rivo::report

namespace rivo::layouts {

// One line of ApplyBlockFonts: the stored face when it is not empty; the stored size, or
// `defaultSize` when the stored size is 0 (without a default a size of 0 cannot be set and
// the field keeps its size); bold as the stored switch when one is given.
void ApplyBlockFont(report::Control& field, const QString& face, double size,
                    std::optional<double> defaultSize, std::optional<bool> bold = std::nullopt);

// The default sizes of a form's header blocks for a stored size of 0; nullopt keeps the
// design size.
struct HeaderBlockSizes {
    std::optional<double> customerName;
    std::optional<double> customerInfo;
    std::optional<double> companyName;
    std::optional<double> companyInfo;
};

// The record's fonts on the header blocks txt顧客名, txt顧客情報, txt自社名 and txt自社情報;
// txt自社名2 takes the information's font.
void ApplyHeaderBlockFonts(report::Report& layout, const core::PrintFormRecord& form,
                           const HeaderBlockSizes& sizes);

// The record's receipt fonts on the receipt block: txt領収書顧客名, txt領収書自社名,
// txt領収書自社名2 and txt領収書自社情報 (the information's font) and txt領収書金額.
void ApplyReceiptBlockFonts(report::Report& layout, const core::PrintFormRecord& form);

}  // namespace rivo::layouts
