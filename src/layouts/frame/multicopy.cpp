/*
 * Adapts the parts of a multi-copy slip to the copy and page being printed. SwitchesOfCopy picks
 * the copy's switches, and the line and totals steps take that result, doing nothing when it is
 * empty.
 */
#include "layouts/frame/multicopy.h"

#include "core/printform/printformrecord.h"
#include "platform/report/report.h"

namespace rivo::layouts {

std::optional<CopySwitches> SwitchesOfCopy(const core::PrintFormRecord& f, int copyIndex,
                                           int copies) {
    // The limit of 3 also guards the arrays below, whatever number of copies the layout has.
    if (copyIndex < 1 || copyIndex > copies || copyIndex > 3) return std::nullopt;
    const bool unit[] = {f.単価印刷1, f.単価印刷2, f.単価印刷3};
    const bool amount[] = {f.金額印刷1, f.金額印刷2, f.金額印刷3};
    return CopySwitches{unit[copyIndex - 1], amount[copyIndex - 1]};
}

void ApplyCopyLineSwitches(report::Report& part, const std::optional<CopySwitches>& copy) {
    if (!copy) return;
    for (const QString& name : kUnitPriceFields) part.control(name).visible = copy->unitPrice;
    part.control(kAmountField).visible = copy->amount;
}

void PadPartFooter(report::Report& part, double baseHeight, double pad) {
    // Height and tops come from the arguments, not the current values, so repeated calls do not
    // add up: base 600 and pad 200 give 800 each time.
    part.section(report::SectionKind::GroupFooter)->height = baseHeight + pad;
    for (const QString& name : kTotalFields) part.control(name).setTop(pad);
}

void MaskPageTotals(report::Report& part, const QStringList& masks) {
    // Compares the displayed texts, so both page fields must be filled before this runs.
    if (part.control(QStringLiteral("txtトータルページ")).text ==
        part.control(QStringLiteral("txtカレントページ")).text)
        return;
    for (int i = 0; i < kTotalFields.size() && i < masks.size(); ++i)
        part.control(kTotalFields[i]).text = masks[i];
}

void HideCopyTotals(report::Report& part, const std::optional<CopySwitches>& copy) {
    // This step only hides; it does not make totals visible again.
    if (!copy || (copy->unitPrice && copy->amount)) return;
    for (const QString& name : kTotalFields) part.control(name).visible = false;
}

}  // namespace rivo::layouts
