/*
 * Creates and empties the work tables behind the sales list. Both tables take their columns from
 * one SQL fragment, and emptying goes through creation first, so it also works on a new work
 * database.
 */
#include "layouts/lists/saleslisttable.h"

#include "platform/db/database.h"

namespace rivo::layouts {

namespace {

// Declared as the other list line tables of the work file declare them.
const QString kColumnsSql = QStringLiteral(
    "(\"日付\" VARCHAR(20), \"表示伝票番号\" LONG INTEGER, \"伝票番号\" LONG INTEGER, "
    "\"伝票区分\" SHORT INTEGER, \"行番号\" SHORT INTEGER, \"担当者\" VARCHAR(50), "
    "\"商品名\" VARCHAR(100), \"単位\" VARCHAR(20), \"数量\" DOUBLE REAL, \"単価\" DOUBLE REAL, "
    "\"金額\" CURRENCY NUMERIC, \"入金額\" CURRENCY NUMERIC, \"残高\" CURRENCY NUMERIC, "
    "\"伝票名\" VARCHAR(20), \"入力伝票\" VARCHAR(1))");

}  // namespace

// Names and order have to match kColumnsSql, so a column added to one belongs in the other too.
const QStringList& SalesListColumns() {
    static const QStringList columns = {
        QStringLiteral("日付"),     QStringLiteral("表示伝票番号"), QStringLiteral("伝票番号"),
        QStringLiteral("伝票区分"), QStringLiteral("行番号"),       QStringLiteral("担当者"),
        QStringLiteral("商品名"),   QStringLiteral("単位"),         QStringLiteral("数量"),
        QStringLiteral("単価"),     QStringLiteral("金額"),         QStringLiteral("入金額"),
        QStringLiteral("残高"),     QStringLiteral("伝票名"),       QStringLiteral("入力伝票")};
    return columns;
}

// A table that already exists keeps the columns it was made with, so a change to kColumnsSql does
// not reach it. Failure on the second table leaves the first in place.
bool EnsureSalesListTables(db::Database& workDb) {
    for (const QString& table : {kSalesListTable, kSalesListPrintTable})
        if (!workDb.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" ").arg(table) +
                         kColumnsSql))
            return false;
    return true;
}

bool ClearSalesList(db::Database& workDb) {
    return EnsureSalesListTables(workDb) &&
           workDb.exec(QStringLiteral("DELETE FROM \"%1\"").arg(kSalesListTable));
}

}  // namespace rivo::layouts
