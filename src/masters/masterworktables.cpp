#include "masters/masterworktables.h"

#include <QStringList>

#include "platform/db/database.h"

namespace rivo::masters {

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
    };
    bool ok = true;
    for (const QString& sql : statements) ok = workDb.exec(sql) && ok;
    return ok;
}

}  // namespace rivo::masters
