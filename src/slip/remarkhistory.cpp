/*
 * Reads the remarks in one query; a Null count ranks as 0, ties follow the text, and Null or empty
 * remarks drop out.
 */
#include "slip/remarkhistory.h"

#include "core/context.h"
#include "platform/db/query.h"

namespace rivo::slip {

QStringList SlipRemarkHistory(core::Context& ctx) {
    QStringList remarks;
    db::Query q =
        ctx.DataDb.query(QStringLiteral("SELECT \"sname\" FROM \"売伝備考\" WHERE \"sname\" <> '' "
                                        "ORDER BY COALESCE(\"Cnt\", 0) DESC, \"sname\""));
    while (q.next()) remarks << q.value(0).toString();
    return remarks;
}

}  // namespace rivo::slip
