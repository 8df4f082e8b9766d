#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/types/money.h"

namespace rivo::db {
class Database;
}

namespace rivo::analysis {

// The ledger rows every analysis sums: sales lines, the outer tax of slips and the
// invoice-period tax rows (kinds 1, 5, 15) of a span of whole days, optionally narrowed by
// fields of the row. Amounts are summed in SQL over exact ten-thousandths, so a sum never
// passes a double; a sum over only Null amounts stays Null.
class SalesSums {
public:
    // Either bound may be open.
    std::optional<QDate> from;
    std::optional<QDate> to;
    // Fields of the ledger row that must equal a value (class, category, billing target).
    QList<QPair<QString, QString>> equals;

    // The WHERE clause (without the word) and its bound values.
    QString where(QVariantList& params) const;

    // SQL of an exact sum of `amountExpr` (default the row's amount) over ten-thousandths.
    static QString rawSum(const QString& condition = {});
    // The stored value of a raw sum column: Null gives nullopt.
    static std::optional<Money> moneyOf(const QVariant& rawSum);

    // Sums per day ("yyyy-mm-dd", prefix 10) or month ("yyyy-mm", prefix 7) of the span;
    // nullopt when the query fails.
    using Sums = QList<QPair<QString, std::optional<Money>>>;
    std::optional<Sums> byDatePrefix(db::Database& data, int prefix) const;

    // 100 × part ÷ total; Null when the total is 0.
    static QVariant share(Money part, Money total);
};

}  // namespace rivo::analysis
