/*
 * Formats one slip line on any layout that has the expected field names, working on the controls
 * in place. The copy's switches come first, then the whole parts, the column spacing and, on
 * request, the product name.
 */
#include "layouts/slips/slipline.h"

#include "core/fontfit/fontfit.h"
#include "layouts/frame/linecolumns.h"
#include "layouts/frame/splitlinedecimals.h"
#include "platform/report/report.h"

namespace rivo::layouts {

namespace {

const QString kNumberFormat = QStringLiteral("#,###");
// The product-name column, in the millimetres of the width table.
constexpr double kNameWidthMm = 85;

}  // namespace

void FitSlipProductName(report::Report& layout) {
    report::Control& name = layout.control(QStringLiteral("txt商品名"));
    // The size is worked out from the current line's text each time, so a short name does not
    // inherit the small size of a long one before it.
    name.font.size = core::FitFontSize(name.text, kNameWidthMm, 0);
}

void FormatSlipLine(report::Report& layout, const std::optional<CopySwitches>& copy, bool fitName) {
    ApplyCopyLineSwitches(layout, copy);
    ShowWholePart(layout.control(QStringLiteral("txt数量")), kNumberFormat);
    ShowWholePart(layout.control(QStringLiteral("txt単価")), kNumberFormat);
    KeepLineColumnsApart(layout);
    // Without fitName the font size stays as the layout left it.
    if (fitName) FitSlipProductName(layout);
}

}  // namespace rivo::layouts
