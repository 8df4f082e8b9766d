#include "payments/paymentwriter.h"

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "payments/paymentline.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/types/dbdatetime.h"

namespace rivo::payments {

namespace {

using core::LedgerRowKind;

// The date's own payment rows; a slip's payment (kind 7) at the same moment is not one. Found
// through the date: the slip number is shared by every payment row of every date, so its
// index (the unary plus keeps the planner off it) would read them all.
const QString kOfDate =
    QStringLiteral("+\"伝票番号\" = 9999999 AND \"日付\" = ? AND \"伝票区分\" IN (21, 23)");

QString keyText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

PaymentWriter::PaymentWriter(core::Context& ctx, const QDate& date)
    : m_ctx(ctx), m_moment(PaymentMoment(date)), m_at(toDbDateTime(m_moment)) {
    static_assert(core::PaymentSlipNumber == 9999999);
}

bool PaymentWriter::removeTarget(const ledger::BillTo& target) {
    db::Statement remove(m_ctx.DataDb,
                         QStringLiteral("DELETE FROM \"顧客元帳\" WHERE ") + kOfDate +
                             QStringLiteral(" AND \"請求先名\" = ? AND \"請求先グループ名\" = ?"));
    return remove.exec({m_at, keyText(target.name), keyText(target.group)});
}

bool PaymentWriter::removeAll() {
    return m_ctx.DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE ") + kOfDate, {m_at});
}

bool PaymentWriter::insert(const PaymentLine& line, const ledger::BillTo& target, int lineNo) {
    db::Statement insert(
        m_ctx.DataDb,
        QStringLiteral("INSERT INTO \"顧客元帳\" (\"伝票番号\", \"日付\", \"伝票区分\", "
                       "\"行番号\", \"請求先名\", \"請求先グループ名\", \"顧客名\", "
                       "\"グループ名\", \"商品名\", \"入金額\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?)"));
    const LedgerRowKind kind =
        line.discount() ? LedgerRowKind::PaymentDiscountRow : LedgerRowKind::PaymentRow;
    return insert.exec({core::PaymentSlipNumber, m_at, int(kind), lineNo, keyText(target.name),
                        keyText(target.group), line.名称.isNull() ? QVariant() : line.名称,
                        keyText(line.グループ名), line.金種.isNull() ? QVariant() : line.金種,
                        line.入金額 ? line.入金額->toVariant() : QVariant()});
}

std::optional<QList<ledger::BillTo>> PaymentWriter::targets() {
    db::Query q = m_ctx.DataDb.query(
        QStringLiteral("SELECT DISTINCT \"請求先名\", \"請求先グループ名\" FROM \"顧客元帳\" "
                       "WHERE ") +
            kOfDate,
        {m_at});
    if (!q.ok()) return std::nullopt;
    QList<ledger::BillTo> found;
    while (q.next()) found.append({q.value(0).toString(), keyText(q.value(1).toString())});
    return found;
}

std::optional<int> PaymentWriter::nextLineNumber() {
    const auto top = m_ctx.DataDb.scalar(
        QStringLiteral("SELECT COALESCE(MAX(\"行番号\") + 1, 0) FROM \"顧客元帳\" WHERE ") +
            kOfDate,
        {m_at});
    if (!top) return std::nullopt;
    return top->toInt();
}

}  // namespace rivo::payments
