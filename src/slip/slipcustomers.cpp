#include "slip/slipcustomers.h"

#include "core/context.h"

namespace rivo::slip {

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
