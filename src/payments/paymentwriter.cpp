#include "payments/paymentwriter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "payments/paymentline.h"
#include "platform/db/rowreader.h"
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

bool PaymentWriter::removeTargets(const QList<ledger::BillTo>& targets) {
    // One statement for the slip's targets, named as a bound JSON list of [name, group].
    QJsonArray keys;
    for (const ledger::BillTo& t : targets)
        keys.append(QJsonArray{keyText(t.name), keyText(t.group)});
    return m_ctx.DataDb.exec(
        QStringLiteral("DELETE FROM \"顧客元帳\" WHERE ") + kOfDate +
            QStringLiteral(" AND (\"請求先名\", \"請求先グループ名\") IN (SELECT "
                           "json_extract(value, '$[0]'), json_extract(value, '$[1]') FROM "
                           "json_each(?))"),
        {m_at, QString::fromUtf8(QJsonDocument(keys).toJson(QJsonDocument::Compact))});
}

std::optional<QList<ledger::BillTo>> PaymentWriter::removeAll() {
    // The targets come back from the rows as they go, without reading the date first.
    db::RowReader q(m_ctx.DataDb,
                    QStringLiteral("DELETE FROM \"顧客元帳\" WHERE ") + kOfDate +
                        QStringLiteral(" RETURNING \"請求先名\", \"請求先グループ名\""),
                    {m_at});
    QList<ledger::BillTo> found;
    while (q.next()) {
        const ledger::BillTo t{q.value(0).toString(), keyText(q.value(1).toString())};
        if (!found.contains(t)) found.append(t);
    }
    if (!q.ok()) return std::nullopt;
    return found;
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

std::optional<int> PaymentWriter::nextLineNumber() {
    const auto top = m_ctx.DataDb.scalar(
        QStringLiteral("SELECT COALESCE(MAX(\"行番号\") + 1, 0) FROM \"顧客元帳\" WHERE ") +
            kOfDate,
        {m_at});
    if (!top) return std::nullopt;
    return top->toInt();
}

}  // namespace rivo::payments
