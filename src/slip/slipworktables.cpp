/*
 * Creates and resets the scratch tables of the slip screen in the work database. The table of
 * lines and its sorting copy share one column list, so a row of one fits the other. Creation can
 * be repeated, since existing tables are kept; clearing needs the tables to exist.
 */
#include "slip/slipworktables.h"

#include <QStringList>

#include "masters/productnames.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace rivo::slip {

namespace {

// 行番号 is numeric so the lines sort as numbers; money columns have NUMERIC affinity.
const QString kLineColumns = QStringLiteral(
    "(\"行番号\" INTEGER, \"商品名\" TEXT, \"商品区分\" TEXT, \"単位\" TEXT, \"数量\" NUMERIC, "
    "\"単価\" NUMERIC, \"金額\" NUMERIC, \"非課税\" INTEGER, \"ふりがな\" TEXT, "
    "\"クイック\" INTEGER)");

}  // namespace

bool EnsureSlipWorkTables(db::Database& workDb) {
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w売伝明細\" ") + kLineColumns,
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w売伝明細ソート\" ") + kLineColumns,
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w売伝商品区分\" (\"sname\" TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w売伝単位参照\" (\"sname\" TEXT)"),
    };
    bool ok = masters::EnsureProductNameTable(workDb);
    // exec stands before ok, so one failed statement does not keep the remaining tables from being
    // created.
    for (const QString& sql : statements) ok = workDb.exec(sql) && ok;
    return ok;
}

bool ClearSlipLines(db::Database& workDb) {
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w売伝明細\""))) return false;
    for (int line = 1; line <= kSlipLineRows; ++line) {
        // Columns not named here stay NULL: a blank line has no amount, rather than an amount of
        // 0.
        if (!workDb.exec(QStringLiteral("INSERT INTO \"w売伝明細\" (\"行番号\", \"非課税\") "
                                        "VALUES (?, 0)"),
                         {line}))
            return false;
    }
    return step.commit();
}

bool ClearSlipProductList(db::Database& workDb) {
    return workDb.exec(QStringLiteral("DELETE FROM \"w売伝商品\""));
}

}  // namespace rivo::slip
