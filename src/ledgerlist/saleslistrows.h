#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

#include "ledgerlist/saleslistview.h"
#include "ledgerlist/salesscope.h"
#include "ledgerlist/salessums.h"

namespace rivo::db {
class Database;
}
namespace rivo::text {
class DateTextCache;
}

namespace rivo::ledgerlist {

struct ListShape;
class SalesListWriter;

// Which ledger rows the list shows: a condition on `顧客元帳` with its bound values.
struct ListedRows {
    QString condition;
    QVariantList params;
};

// The rows of the view's scope and period (and product, when one is given). An empty period
// box binds Null and lists nothing.
ListedRows ListedRowsOf(const SalesListView& view, SalesScope scope);

// What one pass over the listed rows gathered.
struct ListedPass {
    int counted = 0;  // ledger rows listed (heading rows not counted)
    PeriodSums sums;  // over every row read, the ones the list leaves out included
};

// Reads the rows of `listed` from `ledger` (the ledger table as `db` names it) once, summing
// each into the header's sums and, given a writer, shaping it into the list in `shape`'s order:
// the date and the slip number show only where they change from the row before (a change
// between sales and payment rows shows the date again; payment rows leave the slip number to
// compare as it was), and `shape`'s running total and headings; the date texts come from
// `dates`. Nullopt when the read failed.
[[nodiscard]] std::optional<ListedPass> ReadListedRows(db::Database& db, const QString& ledger,
                                                       const ListedRows& listed,
                                                       const ListShape& shape,
                                                       text::DateTextCache& dates,
                                                       SalesListWriter* writer);

}  // namespace rivo::ledgerlist
