#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "analysis/periodtotals.h"
#include "analysis/salessums.h"

namespace rivo::db {
class Database;
}

namespace rivo::analysis {

// One group of a ranking: its name, its summed amount and (products) its summed quantity in
// hundredths, so quantities of two decimals add up exactly.
struct RankRow {
    QString name;
    std::optional<Money> amount;
    std::optional<std::int64_t> quantity;
};

// The grouped pass of the two rankings over the ledger and the writing of their tables.
class RankingRows {
public:
    // Sums per billing-target name (Null and empty names together), names in code-point order.
    static std::optional<QList<RankRow>> byBillTo(db::Database& data, const SalesSums& rows);
    // Per product name: the amounts of the rows whose amount is not 0 (a product without such
    // a row is left out) and, in the same pass, the quantities of the sales lines (kind 1),
    // zero-amount lines included. Names in code-point order.
    static std::optional<QList<RankRow>> byProduct(db::Database& data, const SalesSums& rows);

    // Stable orders: rows that compare equal keep the name order they arrive in.
    static void sortByAmount(QList<RankRow>& rows);    // descending, empty sums last
    static void sortByQuantity(QList<RankRow>& rows);  // descending, no quantity last

    struct Tables {
        QString sort;     // the unordered sums
        QString ranking;  // the ranking as shown
        QString nameField;
        bool quantities = false;
    };
    // Replaces both tables in one step: every row into the sort table, the first `limit` rows,
    // numbered from 1, into the ranking with their shares of the totals over every row.
    static ReadOutcome write(db::Database& work, const Tables& tables,
                             const QList<RankRow>& ordered, int limit);
    static bool clear(db::Database& work, const QString& table);
};

}  // namespace rivo::analysis
