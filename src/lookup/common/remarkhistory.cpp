/*
 * Reads the remarks from ctx.DataDb, counting a missing Cnt as 0 and ordering equal counts by
 * text, so the order stays the same between calls.
 */
#include "lookup/common/remarkhistory.h"

#include "core/context.h"
#include "platform/db/query.h"

namespace rivo::lookup {

QStringList RemarkHistory(core::Context& ctx) {
    QStringList remarks;
    db::Query q =
        ctx.DataDb.query(QStringLiteral("SELECT \"sname\" FROM \"売伝備考\" WHERE \"sname\" <> '' "
                                        "ORDER BY COALESCE(\"Cnt\", 0) DESC, \"sname\""));
    while (q.next()) remarks << q.value(0).toString();
    return remarks;
}

}  // namespace rivo::lookup
