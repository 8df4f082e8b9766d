/*
 * Adds a value to a code list by filling an existing row whose name is NULL, once a count shows
 * the value is new to that kind.
 */
#include "slip/codelistentry.h"

#include "core/context.h"
#include "platform/db/query.h"

namespace rivo::slip {

bool enterCodeValue(core::Context& ctx, const QString& kind, const QString& value) {
    if (value.isNull()) return true;
    auto& db = ctx.DataDb;
    const auto known = db.scalar(
        QStringLiteral(
            "SELECT count(*) FROM \"コードマスタ\" WHERE \"kcode\" = ? AND \"sname\" = ?"),
        {kind, value});
    if (!known) return false;
    if (known->toInt() > 0) return true;
    // Without a free row the subquery gives NULL, which matches no rowid, so the statement
    // succeeds and changes nothing.
    return db.exec(
        QStringLiteral("UPDATE \"コードマスタ\" SET \"sname\" = ? WHERE rowid = (SELECT "
                       "rowid FROM \"コードマスタ\" WHERE \"kcode\" = ? AND \"sname\" IS "
                       "NULL ORDER BY \"code\" LIMIT 1)"),
        {value, kind});
}

}  // namespace rivo::slip
