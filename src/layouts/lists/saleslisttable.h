#pragma once

#include <QString>
#include <QStringList>

namespace rivo::db {
class Database;
}

namespace rivo::layouts {

// The sales list's work tables in the work database: `w売上一覧`, which the query fills and
// the grid, the prints and the invoices read in the order the rows were added, and its print
// copy `w売上一覧印刷` with the same columns.
inline const QString kSalesListTable = QStringLiteral("w売上一覧");
inline const QString kSalesListPrintTable = QStringLiteral("w売上一覧印刷");

// The columns of both tables, in their order.
const QStringList& SalesListColumns();

// Creates whichever of the two tables is missing; false when it cannot.
[[nodiscard]] bool EnsureSalesListTables(db::Database& workDb);
// Deletes every row of `w売上一覧`.
[[nodiscard]] bool ClearSalesList(db::Database& workDb);

}  // namespace rivo::layouts
