#include "slip/slipregistration.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/counters.h"
#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "core/totallimit.h"
#include "ledger/balancelimit.h"
#include "ledger/ledgerrecompute.h"
#include "ledger/slipnumbers.h"
#include "ledger/storedslip.h"
#include "platform/db/nativebind.h"
#include "platform/db/rowinserter.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"
#include "slip/salesslip.h"
#include "slip/slipautoentry.h"
#include "slip/sliptotals.h"

namespace rivo::slip {

namespace {

using core::LedgerRowKind;

const QString kCalendarRefusal = QStringLiteral(
    "この伝票番号は売上カレンダーで使用されているため登録できません。他の番号に変えてください");
const QString kReservedRefusal =
    QStringLiteral("この伝票番号は使用できません。他の番号に変えてください");

QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
// A box's text as the rows store it, made once: every line row repeats it.
QByteArray boxUtf8(const QString& s) { return db::boundUtf8(boxText(s)); }
std::optional<Money> boxMoney(const QString& text) {
    return text.trimmed().isEmpty() ? std::nullopt : Money::parse(text);
}

// The rows of the slip itself: lines, tax row, payment row and header, each through a statement
// kept prepared on the connection, its values bound as they are stored.
class SlipWriter {
public:
    SlipWriter(core::Context& ctx, const db::Transaction& step, const SalesSlip& slip,
               qint64 number, const BillTo& billTo, const QDateTime& at)
        : m_ctx(ctx),
          m_step(step),
          m_slip(slip),
          m_number(number),
          m_at(db::boundUtf8(toDbDateTime(at))),
          m_billName(boxUtf8(billTo.name)),
          m_billGroup(boxUtf8(billTo.group)),
          m_customer(boxUtf8(slip.cmb顧客名)),
          m_taxMode(boxUtf8(slip.cmb税区分)),
          m_taxTiming(boxUtf8(slip.cmb税処理)) {}

    bool writeLines() {
        db::RowInserter insert(
            m_ctx.DataDb,
            QStringLiteral(
                "INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", \"行番号\", "
                "\"商品名\", \"商品区分\", \"単位\", \"数量\", \"単価\", \"非課税\", "
                "\"金額\", \"税区分\", \"税処理\", \"顧客名\", \"グループ名\", \"担当者\", "
                "\"顧客区分\", \"請求先名\", \"請求先グループ名\", \"入力伝票\") "
                "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'U')"));
        if (!insert.ok()) return false;
        const QByteArray group = boxUtf8(m_slip.cmbグループ名);
        const QByteArray staff = boxUtf8(m_slip.cmb担当);
        const QByteArray customerClass = boxUtf8(m_slip.cmb顧客区分);
        int lineNo = 0;
        for (const SlipLine& line : m_slip.lines) {
            if (!line.isPosted()) continue;
            // A product class that cannot be listed is passed over, unless its failure has cost
            // the step its transaction.
            core::AutoEntryCodeInDb(m_ctx, m_ctx.DataDb, QStringLiteral("商品区分"),
                                    line.商品区分.isNull() ? QVariant() : QVariant(line.商品区分));
            if (!m_step.intact()) return false;
            if (!insert.bindInt64(0, m_number) || !insert.bindHeldUtf8(1, m_at) ||
                !insert.bindInt64(2, lineNo++) || !insert.bindText(3, line.商品名.trimmed()) ||
                !insert.bindText(4, line.商品区分) || !insert.bindText(5, line.単位) ||
                !insert.bindMoney(6, line.数量) || !insert.bindMoney(7, line.単価) ||
                !insert.bindInt64(8, line.非課税 ? 1 : 0) || !insert.bindMoney(9, line.金額) ||
                !insert.bindHeldUtf8(10, m_taxMode) || !insert.bindHeldUtf8(11, m_taxTiming) ||
                !insert.bindHeldUtf8(12, m_customer) || !insert.bindHeldUtf8(13, group) ||
                !insert.bindHeldUtf8(14, staff) || !insert.bindHeldUtf8(15, customerClass) ||
                !insert.bindHeldUtf8(16, m_billName) || !insert.bindHeldUtf8(17, m_billGroup) ||
                !insert.run())
                return false;
        }
        return true;
    }

    bool writeTaxRow() {
        const auto tax = boxMoney(m_slip.txt税計);
        if (!tax) return true;
        const bool inner = m_slip.cmb税区分 == QStringLiteral("内税");
        QString name = QStringLiteral("　消費税");
        if (inner)
            name = m_ctx.settings.ShowTaxEquivalent ? QStringLiteral("　消費税相当額") : QString();
        db::RowInserter insert(
            m_ctx.DataDb,
            QStringLiteral("INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", "
                           "\"行番号\", \"商品名\", \"金額\", \"税区分\", \"税処理\", \"顧客名\", "
                           "\"請求先名\", \"請求先グループ名\") "
                           "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"));
        const LedgerRowKind kind = inner ? LedgerRowKind::InnerTaxRow : LedgerRowKind::OuterTaxRow;
        return insert.bindInt64(0, int(kind)) && insert.bindInt64(1, m_number) &&
               insert.bindHeldUtf8(2, m_at) && insert.bindText(3, name) &&
               insert.bindMoney(4, tax) && insert.bindHeldUtf8(5, m_taxMode) &&
               insert.bindHeldUtf8(6, m_taxTiming) && insert.bindHeldUtf8(7, m_customer) &&
               insert.bindHeldUtf8(8, m_billName) && insert.bindHeldUtf8(9, m_billGroup) &&
               insert.run();
    }

    bool writePaymentRow() {
        const auto paid = boxMoney(m_slip.txt入金);
        if (!paid || paid->isZero()) return true;
        db::RowInserter insert(
            m_ctx.DataDb,
            QStringLiteral("INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", "
                           "\"行番号\", \"商品名\", \"入金額\", \"顧客名\", \"請求先名\", "
                           "\"請求先グループ名\") VALUES (7, ?, ?, 1, ' 伝票入金', ?, ?, ?, ?)"));
        return insert.bindInt64(0, m_number) && insert.bindHeldUtf8(1, m_at) &&
               insert.bindMoney(2, paid) && insert.bindHeldUtf8(3, m_customer) &&
               insert.bindHeldUtf8(4, m_billName) && insert.bindHeldUtf8(5, m_billGroup) &&
               insert.run();
    }

    bool writeHeader() {
        const SalesSlip& s = m_slip;
        const int closing = s.closingDay();
        bool receiptOk = false;
        const qlonglong receipt = s.num領収証番号.trimmed().toLongLong(&receiptOk);
        db::RowInserter insert(
            m_ctx.DataDb,
            QStringLiteral(
                "INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"日付\", \"名称\", "
                "\"グループ名\", \"請求先名\", \"請求先グループ名\", \"印刷名称\", "
                "\"ふりがな\", \"敬称\", \"担当者\", \"郵便番号\", \"住所1\", \"住所2\", "
                "\"電話番号\", \"fax\", \"Email\", \"顧客区分\", \"税区分\", \"税処理\", "
                "\"税端数\", \"締日\", \"消費税\", \"税抜計\", \"金額\", \"入金日\", "
                "\"クイック\", \"入力伝票\", \"備考\", \"但書\", \"領収証番号\") VALUES "
                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, 'U', ?, ?, ?)"));
        // The texts in the order of their places from 6 on.
        const QString* texts[] = {&s.txt印刷名称, &s.txtふりがな, &s.cmb敬称,    &s.cmb担当,
                                  &s.txt郵便番号, &s.txt住所1,    &s.txt住所2,   &s.txt電話番号,
                                  &s.txtFAX,      &s.txtMail,     &s.cmb顧客区分};
        bool ok = insert.bindInt64(0, m_number) && insert.bindText(1, toDbDate(s.txt日付)) &&
                  insert.bindHeldUtf8(2, m_customer) &&
                  insert.bindText(3, boxText(s.cmbグループ名)) &&
                  insert.bindHeldUtf8(4, m_billName) && insert.bindHeldUtf8(5, m_billGroup);
        int at = 6;
        for (const QString* text : texts) ok = ok && insert.bindText(at++, boxText(*text));
        return ok && insert.bindHeldUtf8(17, m_taxMode) && insert.bindHeldUtf8(18, m_taxTiming) &&
               insert.bindText(19, boxText(s.cmb税端数)) &&
               (closing > 0 ? insert.bindInt64(20, closing) : insert.bindNull(20)) &&
               insert.bindMoney(21, boxMoney(s.txt税計)) &&
               insert.bindMoney(22, boxMoney(s.txt税抜計)) &&
               insert.bindMoney(23, boxMoney(s.txt合計)) &&
               (s.txt入金日付.isValid() ? insert.bindText(24, toDbDate(s.txt入金日付))
                                        : insert.bindNull(24)) &&
               insert.bindInt64(25, s.Chk顧客クイック ? 1 : 0) &&
               (s.txt備考.isEmpty() ? insert.bindNull(26) : insert.bindText(26, s.txt備考)) &&
               insert.bindText(27, boxText(s.cmb但書)) &&
               (receiptOk ? insert.bindInt64(28, receipt) : insert.bindNull(28)) && insert.run();
    }

private:
    core::Context& m_ctx;
    const db::Transaction& m_step;
    const SalesSlip& m_slip;
    qint64 m_number;
    QByteArray m_at;
    QByteArray m_billName;
    QByteArray m_billGroup;
    QByteArray m_customer;
    QByteArray m_taxMode;
    QByteArray m_taxTiming;
};

// Reads what the ledger holds under the slip's number into `stored` and shows the refusal of
// registering the slip over it: a reserved number, a calendar slip's, or a stored slip the slip
// was not read back from. Failed, without a word, when the read failed; none when the number may
// be registered.
std::optional<RegisterOutcome> refuseNumber(core::Context& ctx, const SalesSlip& slip,
                                            ledger::StoredSlip& stored) {
    const auto number = slip.slipNumber();
    if (!number || isReservedSlipNumber(*number)) {
        core::MsgOther(ctx, QStringLiteral("メッセージ"), kReservedRefusal);
        return RegisterOutcome::ReservedNumber;
    }
    stored = ledger::StoredSlip::read(ctx, *number);
    if (!stored.ok) return RegisterOutcome::Failed;
    // The stored data decides: a restore or another screen may have put a slip under the
    // number since the screen proposed it.
    if (stored.calendarSlip) {
        core::MsgOther(ctx, QStringLiteral("メッセージ"), kCalendarRefusal);
        return RegisterOutcome::CalendarSlip;
    }
    if (stored.unreadBy(slip.readBackNumber))
        return ledger::RefuseUnreadSlip(ctx, *number, slip.outdatedReadBackNumber)
                   ? RegisterOutcome::ReadAgain
                   : RegisterOutcome::UnreadSlip;
    return std::nullopt;
}

// `at` is the slip's date and time, read from its boxes once. Stops at the first statement
// that fails.
bool registerInTransaction(core::Context& ctx, const db::Transaction& step, SalesSlip& slip,
                           qint64 number, const QDateTime& at, const ledger::StoredSlip& old) {
    const BillTo billTo = slip.billTo();
    ledger::LedgerRecompute recompute(number);
    recompute.writesOnlyAtTouches();
    if (!AutoEntry顧客マスタ(ctx, slip, billTo) || !AutoEntry商品(ctx, slip) ||
        !CountUp売伝備考(ctx, slip))
        return false;
    // What the number holds was read just before the step: a new
    // number has no rows to read or delete and no header to delete.
    if (!old.hasRows)
        recompute.noLinesBefore();
    else if (!recompute.readLinesBefore(ctx) || !Del売上伝票(ctx, number))
        return false;
    if (old.hasHeader && !Del顧客元帳ヘッダ(ctx, number)) return false;
    // A code that cannot be registered leaves its list as it was; the slip still registers,
    // unless the failure has cost the step its transaction.
    if (!slip.cmbグループ名.isEmpty())
        core::AutoEntryCode(ctx, QStringLiteral("グループ名"), slip.cmbグループ名);
    if (!step.intact()) return false;

    SlipWriter writer(ctx, step, slip, number, billTo, at);
    if (!writer.writeLines() || !writer.writeTaxRow() || !writer.writePaymentRow() ||
        !writer.writeHeader())
        return false;

    // The moments the old slip leaves as well as the new slip's.
    for (const ledger::StoredSlip::Target& t : old.targets)
        for (const QDateTime& moment : t.moments) recompute.removed(t.billTo, moment);
    recompute.posted(billTo, at);
    if (!recompute.run(ctx) || !ledger::BalancesWithinLimit(ctx, recompute.walked())) return false;

    // The counter reports no failure of its own; the step's guard learns of one.
    core::SlipNoCounter(ctx, QStringLiteral("売伝番号"), core::CounterOp::Set,
                        QString::number(number));
    return step.intact();
}

}  // namespace

bool Del売上伝票(core::Context& ctx, qint64 slipNumber) {
    return ledger::DelSlipRows(ctx, slipNumber);
}

bool Del顧客元帳ヘッダ(core::Context& ctx, qint64 slipNumber) {
    return ledger::Del顧客元帳ヘッダ(ctx, slipNumber);
}

std::optional<RegisterOutcome> NumberRefusal(core::Context& ctx, const SalesSlip& slip) {
    ledger::StoredSlip stored;
    const auto refusal = refuseNumber(ctx, slip, stored);
    if (refusal == RegisterOutcome::Failed) return std::nullopt;
    return refusal;
}

RegisterOutcome Entry売上伝票(core::Context& ctx, SalesSlip& slip) {
    // Lines read short would replace the stored slip by part of it.
    if (!slip.linesRead) {
        core::ShowReadFailed(ctx);
        return RegisterOutcome::Failed;
    }
    if (slip.lines.isEmpty() || !slip.lines.first().isPosted()) {
        core::MsgEntry(ctx, QStringLiteral("商品未登録"), QString());
        return RegisterOutcome::NoLine;
    }
    ledger::StoredSlip old;
    if (const auto refusal = refuseNumber(ctx, slip, old)) {
        if (*refusal == RegisterOutcome::Failed) core::ShowRegisterFailed(ctx);
        return *refusal;
    }
    const qint64 number = old.number;
    if (const auto beyond = SlipTotalBeyondLimit(ctx, slip)) {
        core::ShowTotalTooLarge(ctx, *beyond);
        return RegisterOutcome::TotalTooLarge;
    }

    const QString typedTime = slip.txtTime;
    QDateTime at = slip.slipDateTime();
    if (!at.isValid()) {
        slip.txtTime = ctx.now().time().toString(QStringLiteral("HH:mm:ss"));
        at = slip.slipDateTime();
    }

    bool ok = false;
    {
        db::Transaction transaction(ctx.DataDb);
        ok = transaction.active() && at.isValid() &&
             registerInTransaction(ctx, transaction, slip, number, at, old) && transaction.commit();
    }
    if (!ok) {
        slip.txtTime = typedTime;
        core::ShowRegisterFailed(ctx);
        return RegisterOutcome::Failed;
    }
    slip.readBackNumber = number;
    core::MsgEntry(ctx, QStringLiteral("完了"), slip.cmb顧客名 + QStringLiteral(" "));
    return RegisterOutcome::Registered;
}

}  // namespace rivo::slip
