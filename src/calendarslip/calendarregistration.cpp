#include "calendarslip/calendarregistration.h"

#include "calendar/calendarworktable.h"
#include "calendar/typedproduct.h"
#include "calendarslip/calendarautoentry.h"
#include "calendarslip/calendarslipview.h"
#include "calendarslip/calendarslipwriter.h"
#include "core/codelists/autoentrycode.h"
#include "core/codelists/countupremark.h"
#include "core/context.h"
#include "core/counters.h"
#include "core/messages/showmsg.h"
#include "core/totallimit.h"
#include "ledger/balancelimit.h"
#include "ledger/ledgerrecompute.h"
#include "ledger/slipnumbers.h"
#include "ledger/storedslip.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"

namespace rivo::calendarslip {

namespace {

// Code lists a registration fills; a code that cannot be registered leaves its list as it
// was, unless the failure cost the step its transaction. False when the remark's count (a
// registration step, as on the sales slip) is not written.
bool registerCodes(core::Context& ctx, const CalendarSlip& slip) {
    const auto& set = ctx.settings;
    if (set.AutoEntryHonorific && !slip.cmb敬称.isEmpty())
        core::AutoEntryCode(ctx, QStringLiteral("敬称"), slip.cmb敬称);
    if (set.AutoEntryStaff && !slip.cmb担当.isEmpty())
        core::AutoEntryCode(ctx, QStringLiteral("担当"), slip.cmb担当);
    if (set.AutoEntryGroup && !slip.cmbグループ名.isEmpty())
        core::AutoEntryCode(ctx, QStringLiteral("グループ名"), slip.cmbグループ名);
    return !set.AutoEntryRemark || slip.txt備考.isEmpty() || core::CountUpRemark(ctx, slip.txt備考);
}

bool registerInTransaction(core::Context& ctx, const db::Transaction& step,
                           const CalendarSlip& slip, const QList<calendar::CalendarRow>& rows,
                           qint64 number, const QTime& time, const ledger::StoredSlip& old) {
    if (!AutoEntry顧客マスタ(ctx, slip)) return false;
    if (!registerCodes(ctx, slip) || !step.intact() || !AutoEntry商品(ctx, rows)) return false;
    ledger::LedgerRecompute recompute(number);
    if (!recompute.readLinesBefore(ctx) || !ledger::DelSlipRows(ctx, number) ||
        !ledger::Del顧客元帳ヘッダ(ctx, number))
        return false;

    const QList<calendar::CalendarRow> posted = CalendarSlipWriter::postedRows(slip, rows);
    CalendarSlipWriter writer(ctx, slip, number, time);
    if (!writer.writeSalesRows(posted) || !writer.writeTaxRows(posted) ||
        !writer.writePaymentRow() || !writer.writeHeader())
        return false;

    // Every day the old slip leaves and the new one takes, so that each period any of them lies
    // in is recomputed.
    for (const ledger::StoredSlip::Target& t : old.targets)
        for (const QDateTime& moment : t.moments) recompute.removed(t.billTo, moment);
    for (const QDateTime& moment : writer.moments()) recompute.posted(slip.billTo(), moment);
    if (!recompute.run(ctx) || !ledger::BalancesWithinLimit(ctx, recompute.walked())) return false;

    // The counter reports no failure of its own; the step's guard learns of one.
    core::SlipNoCounter(ctx, QStringLiteral("売伝番号"), core::CounterOp::Set,
                        QString::number(number));
    return step.intact();
}

enum class NumberCheck { Free, Refused, ReadAgain };

// Refuses, with its message, what a registration under `number` may not do: take a number
// reserved for other rows or held by a sales slip, or replace a stored slip the screen did not
// read back. A slip read back before a restore is read again when the operator chooses to.
NumberCheck checkNumber(core::Context& ctx, CalendarSlipView& view, std::optional<qint64> number,
                        const ledger::StoredSlip& stored) {
    if (!number || ledger::isReservedSlipNumber(*number) || stored.salesSlip) {
        core::MsgOther(ctx, QStringLiteral("メッセージ"), QString::fromUtf16(kNumberRefusalText));
        return NumberCheck::Refused;
    }
    if (!stored.unreadBy(view.readBackNumber())) return NumberCheck::Free;
    if (!ledger::RefuseUnreadSlip(ctx, *number, view.outdatedReadBackNumber()))
        return NumberCheck::Refused;
    view.readAgain();
    return NumberCheck::ReadAgain;
}

}  // namespace

bool EntryCheck(core::Context& ctx, CalendarSlipView& view) {
    const CalendarSlip slip = view.slip();
    QString missing;
    if (slip.txt伝票番号.trimmed().isEmpty())
        missing = QStringLiteral("txt伝票番号");
    else if (!slip.txt日付.isValid())
        missing = QStringLiteral("txt日付");
    else if (slip.cmb顧客名.isEmpty())
        missing = QStringLiteral("cmb顧客名");
    if (missing.isEmpty()) {
        // A number registration would refuse is refused before the slip is printed under it;
        // a failed read is the registration's to report.
        const auto number = slip.slipNumber();
        const bool reserved = !number || ledger::isReservedSlipNumber(*number);
        const ledger::StoredSlip stored =
            reserved ? ledger::StoredSlip{} : ledger::StoredSlip::read(ctx, *number);
        const NumberCheck check =
            reserved || stored.ok ? checkNumber(ctx, view, number, stored) : NumberCheck::Free;
        if (check == NumberCheck::Refused) view.focus(QStringLiteral("txt伝票番号"));
        if (check != NumberCheck::Free) return false;
        const std::optional<QList<calendar::CalendarRow>> rows =
            calendar::ReadCalendarRows(ctx.WorkDb);
        if (!rows) {
            core::ShowReadFailed(ctx);
            return false;
        }
        // A slip without a posted day or a payment would store a header alone.
        if (!CalendarSlipWriter::writesAnyRow(slip, *rows)) {
            core::MsgEntry(ctx, QStringLiteral("商品未登録"), QString());
            return false;
        }
        // Refused before anything is printed with totals the ledger would not hold.
        if (const auto beyond = CalendarSlipWriter::totalBeyondLimit(ctx, slip, *rows)) {
            core::ShowTotalTooLarge(ctx, *beyond);
            return false;
        }
        return true;
    }
    core::MsgEntry(ctx, QStringLiteral("チェック"), QString());
    view.focus(missing);
    return false;
}

bool PrintCheck(core::Context& ctx, CalendarSlipView& view) {
    const std::optional<QList<calendar::CalendarRow>> rows = calendar::ReadCalendarRows(ctx.WorkDb);
    if (!rows) {
        core::ShowReadFailed(ctx);
        return false;
    }
    if (const auto beyond = CalendarSlipWriter::totalBeyondLimit(ctx, view.slip(), *rows)) {
        core::ShowTotalTooLargeToPrint(ctx, *beyond);
        return false;
    }
    return true;
}

CalendarRegisterOutcome Entry売伝カレンダ(core::Context& ctx, CalendarSlipView& view) {
    CalendarSlip slip = view.slip();
    const auto number = slip.slipNumber();
    if (!number || ledger::isReservedSlipNumber(*number)) {
        core::MsgOther(ctx, QStringLiteral("メッセージ"), QString::fromUtf16(kNumberRefusalText));
        return CalendarRegisterOutcome::Refused;
    }
    const ledger::StoredSlip old = ledger::StoredSlip::read(ctx, *number);
    if (!old.ok) {
        core::ShowRegisterFailed(ctx);
        return CalendarRegisterOutcome::Failed;
    }
    // The stored data decides, not the colour of the number: a sales slip may have taken the
    // number after the screen read it, or a restore put another slip under it.
    if (checkNumber(ctx, view, number, old) != NumberCheck::Free)
        return CalendarRegisterOutcome::Refused;

    QTime time = clockTime(slip.txtTime.trimmed(), true);
    if (slip.txtTime.trimmed().isEmpty()) {
        time = ctx.now().time();
        time = QTime(time.hour(), time.minute(), time.second());
        slip.txtTime = time.toString(QStringLiteral("HH:mm:ss"));
        view.setSlip(slip);
    }

    // Rows read short would post part of the slip in place of the stored one.
    std::optional<QList<calendar::CalendarRow>> read = calendar::ReadCalendarRows(ctx.WorkDb);
    if (!read) {
        core::ShowReadFailed(ctx);
        return CalendarRegisterOutcome::Failed;
    }
    QList<calendar::CalendarRow>& rows = *read;
    // A header alone is no registration, whatever the check before found.
    if (!CalendarSlipWriter::writesAnyRow(slip, rows)) {
        core::MsgEntry(ctx, QStringLiteral("商品未登録"), QString());
        return CalendarRegisterOutcome::Refused;
    }
    // A row without an exempt flag (a stored slip or a table filled from elsewhere) takes the
    // master's, so rows, day tax, period tax and the totals the header keeps all agree.
    if (calendar::SettleExemptFlags(ctx, rows)) {
        if (!calendar::WriteCalendarRows(ctx.WorkDb, rows)) {
            core::ShowRegisterFailed(ctx);
            return CalendarRegisterOutcome::Failed;
        }
        view.recomputeTotals();
        slip = view.slip();
    }

    if (const auto beyond = CalendarSlipWriter::totalBeyondLimit(ctx, slip, rows)) {
        core::ShowTotalTooLarge(ctx, *beyond);
        return CalendarRegisterOutcome::Refused;
    }

    view.showBusy(QStringLiteral("登録中です････"));
    bool ok = false;
    {
        db::Transaction transaction(ctx.DataDb);
        ok = transaction.active() && time.isValid() &&
             registerInTransaction(ctx, transaction, slip, rows, *number, time, old) &&
             transaction.commit();
    }
    view.hideBusy();
    if (!ok) {
        core::ShowRegisterFailed(ctx);
        return CalendarRegisterOutcome::Failed;
    }
    // What the screen shows is now the stored slip of that number.
    view.setReadBackNumber(*number);
    core::MsgEntry(ctx, QStringLiteral("完了"), slip.cmb顧客名 + QStringLiteral(" "));
    return CalendarRegisterOutcome::Registered;
}

}  // namespace rivo::calendarslip
