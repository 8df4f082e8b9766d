#include "slip/slipregistration.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/counters.h"
#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "ledger/ledgerrecompute.h"
#include "ledger/slipnumbers.h"
#include "ledger/storedslip.h"
#include "platform/db/rowinserter.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"
#include "slip/salesslip.h"
#include "slip/slipautoentry.h"

namespace rivo::slip {

namespace {

using core::LedgerRowKind;

const QString kCalendarRefusal = QStringLiteral(
    "この伝票番号は売上カレンダーで使用されているため登録できません。他の番号に変えてください");
const QString kReservedRefusal =
    QStringLiteral("この伝票番号は使用できません。他の番号に変えてください");

QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
QVariant moneyOrNull(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }
std::optional<Money> boxMoney(const QString& text) {
    return text.trimmed().isEmpty() ? std::nullopt : Money::parse(text);
}

// The rows of the slip itself: lines, tax row, payment row and header.
class SlipWriter {
public:
    SlipWriter(core::Context& ctx, const db::Transaction& step, const SalesSlip& slip,
               qint64 number, const BillTo& billTo, const QDateTime& at)
        : m_ctx(ctx),
          m_step(step),
          m_slip(slip),
          m_number(number),
          m_billTo(billTo),
          m_at(toDbDateTime(at)) {}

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
        int lineNo = 0;
        for (const SlipLine& line : m_slip.lines) {
            if (!line.isPosted()) continue;
            // A product class that cannot be listed is passed over, unless its failure has cost
            // the step its transaction.
            core::AutoEntryCodeInDb(m_ctx, m_ctx.DataDb, QStringLiteral("商品区分"),
                                    line.商品区分.isNull() ? QVariant() : QVariant(line.商品区分));
            if (!m_step.intact()) return false;
            if (!insert.insert({m_number, m_at, lineNo++, line.商品名.trimmed(), line.商品区分,
                                line.単位, moneyOrNull(line.数量), moneyOrNull(line.単価),
                                line.非課税 ? 1 : 0, moneyOrNull(line.金額),
                                boxText(m_slip.cmb税区分), boxText(m_slip.cmb税処理),
                                boxText(m_slip.cmb顧客名), boxText(m_slip.cmbグループ名),
                                boxText(m_slip.cmb担当), boxText(m_slip.cmb顧客区分), m_billTo.name,
                                m_billTo.group}))
                return false;
        }
        return true;
    }

    bool writeTaxRow() {
        const auto tax = boxMoney(m_slip.txt税計);
        if (!tax) return true;
        const bool inner = m_slip.cmb税区分 == QStringLiteral("内税");
        QVariant name = QStringLiteral("　消費税");
        if (inner)
            name = m_ctx.settings.ShowTaxEquivalent ? QVariant(QStringLiteral("　消費税相当額"))
                                                    : QVariant();
        return insertRow(
            QStringLiteral(
                "INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", "
                "\"行番号\", \"商品名\", \"金額\", \"税区分\", \"税処理\", \"顧客名\", "
                "\"請求先名\", \"請求先グループ名\") VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
            {int(inner ? LedgerRowKind::InnerTaxRow : LedgerRowKind::OuterTaxRow), m_number, m_at,
             name, tax->toVariant(), boxText(m_slip.cmb税区分), boxText(m_slip.cmb税処理),
             boxText(m_slip.cmb顧客名), m_billTo.name, m_billTo.group});
    }

    bool writePaymentRow() {
        const auto paid = boxMoney(m_slip.txt入金);
        if (!paid || paid->isZero()) return true;
        return insertRow(
            QStringLiteral("INSERT INTO \"顧客元帳\" (\"伝票区分\", \"伝票番号\", \"日付\", "
                           "\"行番号\", \"商品名\", \"入金額\", \"顧客名\", \"請求先名\", "
                           "\"請求先グループ名\") VALUES (7, ?, ?, 1, ' 伝票入金', ?, ?, ?, ?)"),
            {m_number, m_at, paid->toVariant(), boxText(m_slip.cmb顧客名), m_billTo.name,
             m_billTo.group});
    }

    bool writeHeader() {
        const SalesSlip& s = m_slip;
        const int closing = s.closingDay();
        bool receiptOk = false;
        const qlonglong receipt = s.num領収証番号.trimmed().toLongLong(&receiptOk);
        return insertRow(
            QStringLiteral(
                "INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"日付\", \"名称\", "
                "\"グループ名\", \"請求先名\", \"請求先グループ名\", \"印刷名称\", "
                "\"ふりがな\", \"敬称\", \"担当者\", \"郵便番号\", \"住所1\", \"住所2\", "
                "\"電話番号\", \"fax\", \"Email\", \"顧客区分\", \"税区分\", \"税処理\", "
                "\"税端数\", \"締日\", \"消費税\", \"税抜計\", \"金額\", \"入金日\", "
                "\"クイック\", \"入力伝票\", \"備考\", \"但書\", \"領収証番号\") VALUES "
                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, 'U', ?, ?, ?)"),
            {m_number,
             toDbDate(s.txt日付),
             boxText(s.cmb顧客名),
             boxText(s.cmbグループ名),
             m_billTo.name,
             m_billTo.group,
             boxText(s.txt印刷名称),
             boxText(s.txtふりがな),
             boxText(s.cmb敬称),
             boxText(s.cmb担当),
             boxText(s.txt郵便番号),
             boxText(s.txt住所1),
             boxText(s.txt住所2),
             boxText(s.txt電話番号),
             boxText(s.txtFAX),
             boxText(s.txtMail),
             boxText(s.cmb顧客区分),
             boxText(s.cmb税区分),
             boxText(s.cmb税処理),
             boxText(s.cmb税端数),
             closing > 0 ? QVariant(closing) : QVariant(),
             moneyOrNull(boxMoney(s.txt税計)),
             moneyOrNull(boxMoney(s.txt税抜計)),
             moneyOrNull(boxMoney(s.txt合計)),
             dbDateOrNull(s.txt入金日付),
             s.Chk顧客クイック ? 1 : 0,
             textOrNull(s.txt備考),
             boxText(s.cmb但書),
             receiptOk ? QVariant(receipt) : QVariant()});
    }

private:
    // One row through SQLite's own interface: the header alone binds thirty values.
    bool insertRow(const QString& sql, const QVariantList& values) {
        db::RowInserter insert(m_ctx.DataDb, sql);
        return insert.insert(values);
    }

    core::Context& m_ctx;
    const db::Transaction& m_step;
    const SalesSlip& m_slip;
    qint64 m_number;
    BillTo m_billTo;
    QString m_at;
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
    if (stored.unreadBy(slip.readBackNumber)) {
        core::MsgOther(ctx, QStringLiteral("メッセージ"),
                       ledger::UnreadSlipRefusal(*number, slip.outdatedReadBackNumber));
        return RegisterOutcome::UnreadSlip;
    }
    return std::nullopt;
}

// `at` is the slip's date and time, read from its boxes once. Stops at the first statement
// that fails.
bool registerInTransaction(core::Context& ctx, const db::Transaction& step, SalesSlip& slip,
                           qint64 number, const QDateTime& at, const ledger::StoredSlip& old) {
    const BillTo billTo = slip.billTo();
    if (!AutoEntry顧客マスタ(ctx, slip, billTo) || !AutoEntry商品(ctx, slip) ||
        !CountUp売伝備考(ctx, slip) || !Del売上伝票(ctx, number) || !Del顧客元帳ヘッダ(ctx, number))
        return false;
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
    ledger::LedgerRecompute recompute;
    for (const ledger::StoredSlip::Target& t : old.targets)
        for (const QDateTime& moment : t.moments) recompute.add(t.billTo, moment);
    recompute.add(billTo, at);
    if (!recompute.run(ctx)) return false;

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

bool NumberRefused(core::Context& ctx, const SalesSlip& slip) {
    ledger::StoredSlip stored;
    const auto refusal = refuseNumber(ctx, slip, stored);
    return refusal && *refusal != RegisterOutcome::Failed;
}

RegisterOutcome Entry売上伝票(core::Context& ctx, SalesSlip& slip) {
    // Lines read short would replace the stored slip by part of it.
    if (!slip.linesRead) {
        core::ShowReadFailed(ctx);
        return RegisterOutcome::Failed;
    }
    ledger::StoredSlip old;
    if (const auto refusal = refuseNumber(ctx, slip, old)) {
        if (*refusal == RegisterOutcome::Failed) core::ShowRegisterFailed(ctx);
        return *refusal;
    }
    const qint64 number = old.number;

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
