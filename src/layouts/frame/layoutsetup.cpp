/*
 * Sets up a report before its run and then starts it: record source, A4 page, margins, and finally
 * preview or print. The functions keep no state; they write to the report they are given or read a
 * few fields of the paper form's record. The per-copy lookups count copies from 1.
 */
#include "layouts/frame/layoutsetup.h"

#include "core/printform/printformrecord.h"
#include "platform/report/report.h"

namespace rivo::layouts {

void BindLineSource(report::Report& layout, const QString& workDbPath, const QString& source) {
    layout.dataControl.databasePath = workDbPath;
    layout.dataControl.recordSource = source;
}

bool PrintOrPreview(report::Report& layout, report::PrintTarget& target, bool preview) {
    // A preview returns true as soon as it is shown, so true does not prove that paper was
    // printed.
    if (!preview) return layout.printReport(target, true);
    layout.show(target);
    return true;
}

void ApplyPageSetupA4(report::Report& layout) {
    layout.pageSetup.paper = report::PaperKind::A4;
    layout.pageSetup.orientation = report::Orientation::Portrait;
}

void ApplyMargins(report::Report& layout, const core::PrintFormRecord& form, double baseLeft,
                  double baseTop, double right, double bottom) {
    // The old engine took margins as single-precision numbers.
    layout.pageSetup.leftMargin = double(float(baseLeft + form.LM));
    // The sum is narrowed to float and widened again, so it can differ slightly from the double
    // sum; right and bottom skip this.
    layout.pageSetup.topMargin = double(float(baseTop + form.TM));
    layout.pageSetup.rightMargin = right;
    layout.pageSetup.bottomMargin = bottom;
}

QString TitleText(const core::PrintFormRecord& form, int copy, const QString& defaultTitle) {
    const QString* stored = copy == 1   ? &form.タイトル1
                            : copy == 2 ? &form.タイトル2
                            : copy == 3 ? &form.タイトル3
                                        : nullptr;
    // The pointer is null for a copy outside 1 to 3, so it is tested before the text is read.
    return stored && !stored->isEmpty() ? *stored : defaultTitle;
}

int TitleOffset(const core::PrintFormRecord& form, int copy) {
    return copy == 1 ? form.T1 : copy == 2 ? form.T2 : copy == 3 ? form.T3 : 0;
}

int PartOffset(const core::PrintFormRecord& form, int copy) {
    return copy == 1 ? form.TM1 : copy == 2 ? form.TM2 : copy == 3 ? form.TM3 : 0;
}

}  // namespace rivo::layouts
