/*
 * Puts name and group into ctx.CurrentCustomer as search keys before loading, so even a failed
 * search replaces those two fields.
 */
#include "calendar/calendarcustomers.h"

#include "core/context.h"
#include "core/customerinfo.h"

namespace rivo::calendar {

bool FindCalendarCustomer(core::Context& ctx, const QString& name, const QString& group) {
    ctx.CurrentCustomer.名称 = name;
    ctx.CurrentCustomer.グループ名 = group;
    core::LoadCustomer(ctx, core::CustomerKey::GroupAndName);
    return ctx.CurrentCustomer.Found;
}

}  // namespace rivo::calendar
