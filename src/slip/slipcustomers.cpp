/*
 * Puts the typed name, and the group when one is given, into ctx.CurrentCustomer as the search
 * key, loads by it and returns the resulting Found flag.
 */
#include "slip/slipcustomers.h"

#include "core/context.h"

namespace rivo::slip {

bool FindSlipCustomer(core::Context& ctx, const QString& name, const QString& group) {
    ctx.CurrentCustomer.名称 = name;
    if (group.isEmpty()) {
        core::LoadCustomer(ctx, core::CustomerKey::Name);
    } else {
        ctx.CurrentCustomer.グループ名 = group;
        core::LoadCustomer(ctx, core::CustomerKey::GroupAndName);
    }
    return ctx.CurrentCustomer.Found;
}

}  // namespace rivo::slip
