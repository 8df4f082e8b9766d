/*
 * Looks a remark up by its exact text and either raises its count or adds a row; both ways share
 * the final update(), which does the writing.
 */
#include "core/codelists/countupremark.h"

#include "core/context.h"
#include "platform/db/recordset.h"

namespace rivo::core {

bool CountUpRemark(Context& ctx, const QString& remark) {
    const QString name = QStringLiteral("sname");
    const QString count = QStringLiteral("Cnt");
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, QStringLiteral("売伝備考"));
    if (!rs.ok()) return false;
    const bool known = rs.findFirst([&](const db::RecordSet& r) {
        const QVariant v = r.value(name);
        // A Null name is ruled out first, since its toString() is empty and would match an empty
        // remark.
        return v.isValid() && v.toString() == remark;
    });
    if (known) {
        const QVariant used = rs.value(count);
        rs.edit();
        rs.setValue(count, used.isValid() ? QVariant(used.toLongLong() + 1) : QVariant());
    } else {
        rs.addNew();
        rs.setValue(name, remark);
        rs.setValue(count, 1);
    }
    return rs.update();
}

}  // namespace rivo::core
