#pragma once

#include <QString>
#include <optional>

#include "analysis/periodtotals.h"
#include "analysis/salessums.h"

namespace rivo::db {
class Database;
}

namespace rivo::analysis {

// The grouped pass of the two rankings over the ledger and the writing of their tables, done by
// SQLite from the ledger into the work file: rows never pass through the program one by one.
class RankingRows {
public:
    struct Tables {
        QString sort;     // the unordered sums
        QString ranking;  // the ranking as shown
        QString nameField;
        // The ledger field the rows are grouped by (Null and empty names together).
        QString groupField;
        // Products: the amounts of the rows whose amount is not 0 (a product without such a row
        // is left out) and, in the same pass, the quantities of the sales lines (kind 1),
        // zero-amount lines included.
        bool quantities = false;
    };

    // Ties keep the names' code-point order.
    enum class Order {
        Amount,    // descending, empty sums last
        Quantity,  // descending, no quantity last
        Name,
    };

    // Replaces both tables in one step: every group of `rows` (none when nullopt) into the sort
    // table, the first `limit` of them, numbered from 1, into the ranking with their shares of
    // the totals over every group; both in the ranking's order. Not ok, the tables as they were,
    // when any statement fails.
    static ReadOutcome write(db::Database& data, db::Database& work, const Tables& tables,
                             const std::optional<SalesSums>& rows, Order order, int limit);
    [[nodiscard]] static bool clear(db::Database& work, const QString& table);
};

}  // namespace rivo::analysis
