#include "layouts/frame/blockfonts.h"

#include "platform/report/control.h"

namespace rivo::layouts {

void ApplyBlockFont(report::Control& field, const QString& face, double size,
                    std::optional<double> defaultSize, std::optional<bool> bold) {
    if (!face.isEmpty()) field.font.face = face;
    if (size != 0)
        field.font.size = size;
    else if (defaultSize)
        field.font.size = *defaultSize;
    if (bold) field.font.bold = *bold;
}

}  // namespace rivo::layouts
