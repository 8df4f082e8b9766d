/*
 * Deletes a stored slip in three stages: checks that change nothing, the operator's confirmation,
 * then one transaction. The stored slip is read before anything is deleted, because its billing
 * targets and moments tell the recompute which balances to redo.
 */
#include "slip/slipdeletion.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "ledger/ledgerrecompute.h"
#include "ledger/storedslip.h"
#include "platform/db/transaction.h"
#include "slip/salesslip.h"
#include "slip/slipregistration.h"

namespace rivo::slip {

DeleteOutcome DeleteSlip(core::Context& ctx, const SalesSlip& slip) {
    const QString numberText = slip.txt伝票番号.trimmed();
    if (numberText.isEmpty()) return DeleteOutcome::NoNumber;
    // A text that gives no number is refused with the same message and outcome as a reserved
    // number.
    const auto number = slip.slipNumber();
    if (!number || isReservedSlipNumber(*number)) {
        core::MsgDelete(ctx, QStringLiteral("削除不可能"), QStringLiteral("この伝票番号は"));
        return DeleteOutcome::ReservedNumber;
    }
    const ledger::StoredSlip stored = ledger::StoredSlip::read(ctx, *number);
    if (!stored.ok) {
        core::ShowDeleteFailed(ctx);
        return DeleteOutcome::Failed;
    }
    if (stored.calendarSlip) {
        core::MsgDelete(ctx, QStringLiteral("削除不可能"),
                        QStringLiteral("売上カレンダーの伝票はこの画面では"));
        return DeleteOutcome::CalendarSlip;
    }
    // A number never registered has nothing to delete; saying "削除しました" would be false.
    if (!stored.hasHeader && stored.targets.isEmpty()) {
        core::MsgDelete(ctx, QStringLiteral("削除不可能"),
                        QStringLiteral("伝票 ") + numberText + QStringLiteral(" は未登録のため"));
        return DeleteOutcome::NotStored;
    }
    if (!core::MsgDelete(ctx, QStringLiteral("伝票確認"), numberText))
        return DeleteOutcome::Cancelled;

    ledger::LedgerRecompute recompute(*number);
    // The time of day is cut off, so a stored moment of 14:30 is reported as 00:00 of the same
    // date.
    for (const ledger::StoredSlip::Target& t : stored.targets)
        for (const QDateTime& moment : t.moments)
            recompute.removed(t.billTo, QDateTime(moment.date(), QTime(0, 0, 0)));
    bool ok = false;
    {
        db::Transaction transaction(ctx.DataDb);
        // The order matters: the recompute runs after the rows and header are gone, and the first
        // step to fail skips the rest, commit included. The block ends the transaction before a
        // message is shown.
        ok = transaction.active() && Del売上伝票(ctx, *number) && Del顧客元帳ヘッダ(ctx, *number) &&
             recompute.run(ctx) && transaction.commit();
    }
    if (!ok) {
        core::ShowDeleteFailed(ctx);
        return DeleteOutcome::Failed;
    }
    core::MsgDelete(ctx, QStringLiteral("完了"), numberText);
    return DeleteOutcome::Deleted;
}

}  // namespace rivo::slip
