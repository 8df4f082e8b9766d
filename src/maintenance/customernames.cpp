/*
 * Reads the customer names in one query, sorted by reading and, for equal readings, by table
 * order; a Null name becomes an empty entry.
 */
#include "maintenance/customernames.h"

#include "core/context.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace rivo::maintenance {

QStringList AddCmd顧客名(core::Context& ctx) {
    QStringList names;
    db::Query q = ctx.DataDb.query(QStringLiteral(
        "SELECT IFNULL(\"名称\", '') FROM \"顧客マスタ\" ORDER BY \"ふりがな\", rowid"));
    while (q.next()) names << q.value(0).toString();
    return names;
}

}  // namespace rivo::maintenance
