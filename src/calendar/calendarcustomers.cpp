#include "calendar/calendarcustomers.h"

#include "core/context.h"
#include "core/customerinfo.h"
#include "platform/db/query.h"

namespace rivo::calendar {

std::optional<QStringList> QuickUngroupedCustomerNames(core::Context& ctx) {
    db::Query q =
        ctx.DataDb.query(QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" "
                                        "WHERE \"クイック\" <> 0 AND \"グループ名\" = '' "
                                        "ORDER BY \"ふりがな\", rowid"));
    bool any = false;
    QStringList out;
    while (q.next()) {
        any = true;
        if (q.value(0).isValid()) out << q.value(0).toString();
    }
    if (!any) return std::nullopt;
    return out;
}

QStringList CalendarGroupCustomerNames(core::Context& ctx, const QString& group) {
    db::Query q = ctx.DataDb.query(QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" "
                                                  "WHERE \"グループ名\" = ? "
                                                  "ORDER BY \"ふりがな\", rowid"),
                                   {group});
    QStringList out;
    while (q.next())
        if (q.value(0).isValid()) out << q.value(0).toString();
    return out;
}

bool FindCalendarCustomer(core::Context& ctx, const QString& name, const QString& group) {
    ctx.CurrentCustomer.名称 = name;
    ctx.CurrentCustomer.グループ名 = group;
    core::LoadCustomer(ctx, QStringLiteral("グループと名称"));
    return ctx.CurrentCustomer.Found;
}

}  // namespace rivo::calendar
