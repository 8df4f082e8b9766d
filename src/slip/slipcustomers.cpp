#include "slip/slipcustomers.h"

#include "core/context.h"
#include "platform/db/query.h"

namespace rivo::slip {

namespace {

QStringList names(db::Query q) {
    QStringList out;
    while (q.next())
        if (q.value(0).isValid()) out << q.value(0).toString();
    return out;
}

}  // namespace

std::optional<QStringList> QuickCustomerNames(core::Context& ctx) {
    db::Query q =
        ctx.DataDb.query(QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" "
                                        "WHERE \"クイック\" <> 0 "
                                        "ORDER BY \"ふりがな\", rowid"));
    // A quick row whose name is Null still empties the list, but adds nothing to it.
    bool any = false;
    QStringList out;
    while (q.next()) {
        any = true;
        if (q.value(0).isValid()) out << q.value(0).toString();
    }
    if (!any) return std::nullopt;
    return out;
}

QStringList GroupCustomerNames(core::Context& ctx, const QString& group) {
    return names(ctx.DataDb.query(QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" "
                                                 "WHERE \"グループ名\" = ? "
                                                 "ORDER BY \"ふりがな\", rowid"),
                                  {group}));
}

bool FindSlipCustomer(core::Context& ctx, const QString& name, const QString& group) {
    ctx.CurrentCustomer.名称 = name;
    if (group.isEmpty()) {
        core::LoadCustomer(ctx, QStringLiteral("名称"));
    } else {
        ctx.CurrentCustomer.グループ名 = group;
        core::LoadCustomer(ctx, QStringLiteral("グループと名称"));
    }
    return ctx.CurrentCustomer.Found;
}

}  // namespace rivo::slip
