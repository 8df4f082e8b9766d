/*
 * Removes a stored calendar slip from the ledger. Checks on the number and on what is stored under
 * it come first, then the operator's answer, and only then one transaction that deletes and
 * recomputes. The stored slip, read before the deletion, supplies the billing targets and dates,
 * since those rows are gone once the recompute runs.
 */
#include "calendarslip/calendardeletion.h"

#include "calendarslip/calendarslipview.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "ledger/ledgerrecompute.h"
#include "ledger/slipnumbers.h"
#include "ledger/storedslip.h"
#include "platform/db/transaction.h"

namespace rivo::calendarslip {

namespace {

void refuse(core::Context& ctx) {
    core::MsgDelete(ctx, QStringLiteral("削除不可能"), QStringLiteral("売上伝票はこの画面では"));
}

}  // namespace

CalendarDeleteOutcome DeleteCalDen(core::Context& ctx, CalendarSlipView& view) {
    const CalendarSlip slip = view.slip();
    const QString numberText = slip.txt伝票番号.trimmed();
    if (numberText.isEmpty()) return CalendarDeleteOutcome::NoNumber;
    const auto number = slip.slipNumber();
    if (!number || ledger::isReservedSlipNumber(*number)) {
        refuse(ctx);
        return CalendarDeleteOutcome::Refused;
    }
    const ledger::StoredSlip stored = ledger::StoredSlip::read(ctx, *number);
    if (!stored.ok) {
        core::ShowDeleteFailed(ctx);
        return CalendarDeleteOutcome::Failed;
    }
    if (stored.salesSlip) {
        refuse(ctx);
        return CalendarDeleteOutcome::Refused;
    }
    if (!core::MsgDelete(ctx, QStringLiteral("伝票確認"), numberText))
        return CalendarDeleteOutcome::Cancelled;

    ledger::LedgerRecompute recompute(*number);
    for (const ledger::StoredSlip::Target& t : stored.targets)
        for (const QDateTime& moment : t.moments) recompute.removed(t.billTo, moment);
    bool ok = false;
    {
        db::Transaction transaction(ctx.DataDb);
        // The chain stops at the first false, so commit is reached only when rows, header and
        // recompute have all succeeded. recompute.run comes after both deletes so that it works on
        // the ledger without this slip.
        ok = transaction.active() && ledger::DelSlipRows(ctx, *number) &&
             ledger::Del顧客元帳ヘッダ(ctx, *number) && recompute.run(ctx) && transaction.commit();
    }
    if (!ok) {
        core::ShowDeleteFailed(ctx);
        return CalendarDeleteOutcome::Failed;
    }
    return CalendarDeleteOutcome::Deleted;
}

}  // namespace rivo::calendarslip
