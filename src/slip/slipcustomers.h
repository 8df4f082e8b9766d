#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::slip {

// Loads ctx.CurrentCustomer for the name typed: with a group shown, only that group's
// customer; without one, the first customer of that name in any group. True when found.
[[nodiscard]] bool FindSlipCustomer(core::Context& ctx, const QString& name, const QString& group);

}  // namespace rivo::slip
