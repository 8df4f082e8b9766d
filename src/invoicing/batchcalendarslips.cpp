/*
 * Prints calendar slips in a batch by driving the calendar screen once per slip, with ctx.handover
 * carrying values both ways. The ledger gives the slip numbers of each target; the run sets the
 * hand-over values, opens the screen, then reads the outcome left there. The values are put to
 * rest before the first check and again after the loop, so each return leaves them at rest.
 */
#include "invoicing/batchcalendarslips.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "ledger/carryover.h"
#include "platform/db/query.h"

namespace rivo::invoicing {

namespace {

void restHandover(core::Handover& h) {
    h.BatchCalendarSlipNo = QString();
    h.BatchAutoPrint = false;
    h.ShowPrintDialog = true;
}

}  // namespace

QList<QString> CalendarSlipNumbers(core::Context& ctx, const BillTarget& target, const QDate& start,
                                   const QDate& end) {
    QList<QString> numbers;
    // DISTINCT, because a slip may stand in several ledger rows but is to print once.
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT DISTINCT \"伝票番号\" FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND "
                       "\"請求先グループ名\" = ? AND \"日付\" BETWEEN ? AND ? AND "
                       "\"入力伝票\" = 'C' AND \"伝票番号\" IS NOT NULL ORDER BY \"伝票番号\""),
        {target.name, target.group, ledger::PeriodStartBound(start), ledger::PeriodEndBound(end)});
    while (q.next()) numbers.append(q.value(0).toString());
    return numbers;
}

CalendarRunResult Prn一括請求書710(core::Context& ctx, const std::optional<QDate>& start,
                                   const std::optional<QDate>& end,
                                   const QList<BillTarget>& targets, CalendarSlipScreen& screen,
                                   const BatchProgress& progress) {
    core::Handover& h = ctx.handover;
    restHandover(h);
    if (!start || !end) return CalendarRunResult::Done;
    if (screen.isOpen()) {
        core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("カレンダ入力を閉じてから印刷してください。"));
        return CalendarRunResult::CalendarOpen;
    }
    CalendarRunResult result = CalendarRunResult::Done;
    int handed = 0;
    int done = 0;
    for (const BillTarget& target : targets) {
        if (progress) progress(++done, int(targets.size()));
        for (const QString& slip : CalendarSlipNumbers(ctx, target, *start, *end)) {
            // `handed` counts over the whole run, not per target: if the first target has no slips
            // and the second has three, the dialog comes with the first of those three.
            h.ShowPrintDialog = handed == 0;
            h.BatchCalendarSlipNo = slip;
            h.BatchAutoPrint = true;
            // Cleared before each opening, so a screen that closes without reporting leaves None,
            // which counts as a failure below, and not the Printed of the slip before.
            h.BatchCalendarOutcome = core::Handover::BatchOutcome::None;
            screen.openAndClose();
            ++handed;
            const core::Handover::BatchOutcome outcome = h.BatchCalendarOutcome;
            h.BatchCalendarOutcome = core::Handover::BatchOutcome::None;
            if (outcome == core::Handover::BatchOutcome::Cancelled)
                result = CalendarRunResult::Cancelled;
            if (outcome != core::Handover::BatchOutcome::Printed &&
                outcome != core::Handover::BatchOutcome::Cancelled)
                result = CalendarRunResult::Failed;
            if (result == CalendarRunResult::Failed)
                core::ShowMsg(
                    ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                    QStringLiteral("伝票番号 %1 のカレンダ伝票を印刷できませんでした。").arg(slip));
            if (result != CalendarRunResult::Done) break;
        }
        // The break above leaves only this target's slips; this one also ends the run for the
        // targets that remain.
        if (result != CalendarRunResult::Done) break;
    }
    restHandover(h);
    return result;
}

}  // namespace rivo::invoicing
