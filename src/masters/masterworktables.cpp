/*
 * Creates the scratch tables of the master screens in the work database, one CREATE TABLE IF NOT
 * EXISTS after another. It has to run before the customer list and its prints are filled, since
 * those statements expect their tables to be there.
 */
#include "masters/masterworktables.h"

#include <QStringList>

#include "platform/db/database.h"

namespace rivo::masters {

namespace {
// Shared by "w顧客一覧" and "w顧客一覧印刷", so that FillCustomerListPrint can copy rows between them with
// one field list.
const QString kCustomerListFields = QStringLiteral(
    "\"チェック\" INTEGER, \"グループ名\" TEXT, \"名称\" TEXT, \"ふりがな\" TEXT, "
    "\"郵便番号\" TEXT, \"住所1\" TEXT, \"住所2\" TEXT, \"電話番号\" TEXT, \"敬称\" TEXT");
}  // namespace

// A table that already exists is left as it is, so a column added to a statement here does not
// reach a work file that already has the table.
bool EnsureMasterWorkTables(db::Database& workDb) {
    // Yes/no fields are 1/0; money has NUMERIC affinity, as in the data file.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w商品マスタ\" (\"チェック\" INTEGER, "
                       "\"名称\" TEXT, \"商品区分\" TEXT, \"単位\" TEXT, \"単価\" NUMERIC, "
                       "\"ふりがな\" TEXT, \"非課税\" INTEGER, \"クイック\" INTEGER)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w商品マスタ単位\" (\"sname\" TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w商品マスタ区分\" (\"sname\" TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"wコードマスタ\" (\"code\" TEXT, "
                       "\"チェック\" INTEGER, \"sname\" TEXT)"),
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS \"w売伝備考\" (\"sname\" TEXT, \"Cnt\" INTEGER)"),
        // The customer list and the three tables its prints read.
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w顧客一覧\" (") + kCustomerListFields +
            QStringLiteral(")"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w顧客一覧印刷\" (") + kCustomerListFields +
            QStringLiteral(")"),
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS \"w顧客マスタ\" (\"名称\" TEXT, \"グループ名\" TEXT, "
            "\"ふりがな\" TEXT, \"印刷名称\" TEXT, \"敬称\" TEXT, \"顧客区分\" TEXT, "
            "\"郵便番号\" TEXT, \"住所1\" TEXT, \"住所2\" TEXT, \"電話番号\" TEXT, "
            "\"fax\" TEXT, \"Email\" TEXT, \"税区分\" TEXT, \"税端数\" TEXT, \"税処理\" TEXT, "
            "\"締日\" INTEGER, \"支払月\" TEXT, \"支払日\" INTEGER, \"請求先名\" TEXT, "
            "\"請求先グループ名\" TEXT, \"クイック\" INTEGER, \"備考\" TEXT, "
            "\"標準数量\" REAL, \"配達パターン\" TEXT, \"曜日指定\" TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"wタックシール印刷\" (\"郵便番号\" TEXT, "
                       "\"名称\" TEXT, \"住所1\" TEXT, \"住所2\" TEXT)"),
    };
    bool ok = true;
    // exec stands before ok on purpose: with the two swapped, the first failure would skip the
    // remaining statements. This way every table is tried, and one failure still makes the result
    // false.
    for (const QString& sql : statements) ok = workDb.exec(sql) && ok;
    return ok;
}

}  // namespace rivo::masters
