/*
 * Shows sales totals by month on the analysis frame and leads from a month to its daily totals.
 * Reading fills empty period boxes with defaults before the query runs, and stepping moves the
 * start alone. The drill-down passes the chosen month through the context's handover date, which
 * is set just for the call that opens the daily screen.
 */
#include "analysis/ui/monthlist.h"

#include "analysis/analysisprint.h"
#include "analysis/monthlytotals.h"
#include "analysis/ui/dayslist.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "platform/grid/datagrid.h"
#include "platform/types/dbdatetime.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"

namespace rivo::analysis {

MonthList::MonthList(core::AppShell& shell) : AnalysisFrame(shell, MonthListDesign()) { open(); }

void MonthList::formInitExtra() {
    // Column 0 holds the month. readList calls this again, so a changed era setting takes effect
    // at the next read.
    Grid明細->setColumnFormat(0, PeriodDates::monthPattern(shell().ctx.settings.EraDisplaySetting));
}

void MonthList::Clear月別集計() {
    Forminit();
    if (!MonthlyTotals::Clear月別集計(shell().ctx)) core::ShowReadFailed(shell().ctx);
    clearFrame();
}

ReadOutcome MonthList::readList() {
    core::Context& ctx = shell().ctx;
    // Just an empty box gets a default. The query below dereferences both values, so this has to
    // come first.
    if (txt開始->isEmpty()) txt開始->setValue(MonthlyTotals::defaultStart(ctx.today()));
    if (txt終了->isEmpty()) txt終了->setValue(MonthlyTotals::defaultEnd(ctx.today()));
    formInitExtra();
    return MonthlyTotals::Read月別集計(ctx, *txt開始->value(), *txt終了->value());
}

void MonthList::stepBoxes(int direction) {
    // Stepping back from 2024-03-31 gives 2024-02-29, as addMonths shortens the day to fit; the
    // next line makes that 2024-02-01.
    const QDate moved = txt開始->value()->addMonths(direction);
    txt開始->setValue(QDate(moved.year(), moved.month(), 1));
}

void MonthList::drillDown() {
    const int row = Grid明細->row();
    // With no current row, or a cell that holds no date, there is no month to open and nothing is
    // handed over.
    const std::optional<QDate> month =
        row >= 0 ? fromDbDate(Grid明細->value(row, 0)) : std::nullopt;
    if (!month) return;
    core::Handover& h = shell().ctx.handover;
    h.HandoverDate = QDate(month->year(), month->month(), 1);
    // No push: the daily totals come forward over this screen. An open one only comes forward
    // unchanged, so the month is not left waiting for a later reader.
    shell().showScreen(QString::fromUtf16(kDaysListName));
    h.HandoverDate = QDate();
}

void MonthList::Prn売上月計(bool preview) {
    AnalysisPrint::Prn売上月計(shell().ctx, *shell().printContext, *shell().printTarget,
                               {boxDate(txt開始), {}, txt合計->text(), {}}, preview);
}

}  // namespace rivo::analysis
