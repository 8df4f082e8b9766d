/*
 * Fills the frame's hooks for the daily totals: clearing and reading the day table, stepping one
 * day, printing and drilling down. A date handed over by another screen starts a read at once.
 * Drilling down writes the chosen day into the same hand-over record before the sales list opens.
 */
#include "analysis/ui/dayslist.h"

#include "analysis/analysisprint.h"
#include "analysis/dailytotals.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "platform/grid/datagrid.h"
#include "platform/types/dbdatetime.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"

namespace rivo::analysis {

DaysList::DaysList(core::AppShell& shell) : AnalysisFrame(shell, DaysListDesign()) {
    open();
    // open() clears the date box, so the handed-over date is set after it. The date is then reset,
    // so the next opening doesn't take it again.
    core::Handover& h = shell.ctx.handover;
    if (h.HandoverDate.isValid()) {
        txt開始->setValue(h.HandoverDate);
        h.HandoverDate = QDate();
        cmd読込_Click();
    }
}

void DaysList::formInitExtra() {
    Grid明細->setColumnFormat(0, PeriodDates::dayPattern(shell().ctx.settings.EraDisplaySetting));
}

void DaysList::Clear日別集計() {
    Forminit();
    if (!DailyTotals::Clear日別集計(shell().ctx)) core::ShowReadFailed(shell().ctx);
    clearFrame();
}

ReadOutcome DaysList::readList() {
    core::Context& ctx = shell().ctx;
    if (txt開始->isEmpty()) {
        const QDate today = ctx.today();
        txt開始->setValue(QDate(today.year(), today.month(), 1));
    }
    formInitExtra();
    return DailyTotals::Read日別集計(ctx, *txt開始->value());
}

void DaysList::stepBoxes(int direction) { txt開始->setValue(txt開始->value()->addDays(direction)); }

// Without a current row or a readable date, an invalid date is handed over. Customer and closing
// day are emptied, so no older values travel along.
void DaysList::drillDown() {
    core::Handover& h = shell().ctx.handover;
    const int row = Grid明細->row();
    h.HandoverDate = row >= 0 ? fromDbDate(Grid明細->value(row, 0)).value_or(QDate()) : QDate();
    h.HandoverCustomer.clear();
    h.HandoverClosingDay = 0;
    const QString target = QString::fromUtf16(kUriageListName);
    if (shell().hasScreen(target)) core::OpenScreen(shell(), this, target);
}

void DaysList::Prn売上日計(bool preview) {
    AnalysisPrint::Prn売上日計(shell().ctx, *shell().printContext, *shell().printTarget,
                               {boxDate(txt開始), {}, txt合計->text(), {}}, preview);
}

}  // namespace rivo::analysis
