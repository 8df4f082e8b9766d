/*
 * Builds the ledger conditions and exact sums that the sales analyses share. Amounts are added as
 * integers of ten-thousandths of a yen and become Money only afterwards.
 */
#include "analysis/salessums.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"

namespace rivo::analysis {

// Appends its values in placeholder order, so values for earlier placeholders must already be in
// params.
QString SalesSums::where(QVariantList& params) const {
    QString sql = QStringLiteral("\"伝票区分\" IN (1, 5, 15)");
    if (from) {
        sql += QStringLiteral(" AND \"日付\" >= ?");
        params << toDbDateTime(*from, QTime(0, 0, 0));
    }
    if (to) {
        sql += QStringLiteral(" AND \"日付\" <= ?");
        // The bound is inclusive, so the last day counts up to 23:59:59.
        params << toDbDateTime(*to, QTime(23, 59, 59));
    }
    for (const auto& [field, value] : equals) {
        sql += QStringLiteral(" AND \"%1\" = ?").arg(field);
        params << value;
    }
    return sql;
}

QString SalesSums::rawSum(const QString& condition) {
    // Rounding each row first keeps the sum exact: 12.5 becomes 125000.
    const QString raw = QStringLiteral("CAST(ROUND(\"金額\" * 10000) AS INTEGER)");
    if (condition.isEmpty()) return QStringLiteral("SUM(") + raw + QStringLiteral(")");
    return QStringLiteral("SUM(CASE WHEN ") + condition + QStringLiteral(" THEN ") + raw +
           QStringLiteral(" END)");
}

std::optional<Money> SalesSums::moneyOf(const QVariant& rawSum) {
    // SUM over no values is Null, which stays distinct from a sum of 0.
    if (!rawSum.isValid() || rawSum.isNull()) return std::nullopt;
    return Money::fromRaw(rawSum.toLongLong());
}

std::optional<SalesSums::Sums> SalesSums::byDatePrefix(db::Database& data, int prefix) const {
    QVariantList params;
    const QString sql =
        QStringLiteral("SELECT substr(\"日付\", 1, %1), %2 FROM \"顧客元帳\" WHERE ")
            .arg(prefix)
            .arg(rawSum()) +
        where(params) + QStringLiteral(" GROUP BY 1");
    db::Query q = data.query(sql, params);
    // A failed query gives nullopt, a period without rows an empty list.
    if (!q.ok()) return std::nullopt;
    Sums sums;
    while (q.next()) sums.append({q.value(0).toString(), moneyOf(q.value(1))});
    return sums;
}

QVariant SalesSums::share(Money part, Money total) {
    if (total.isZero()) return QVariant();
    // As doubles, 250 of 1,000 yen gives 25.0 without integer division.
    return 100.0 * double(part.raw()) / double(total.raw());
}

}  // namespace rivo::analysis
