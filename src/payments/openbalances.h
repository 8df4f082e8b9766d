#pragma once

#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::payments {

// Replaces the slip's lines by one proposed payment per billing target whose open balance
// (that of its latest ledger row holding one, LatestRowOrder, whatever its date) is other than
// 0, negative ones included, in order of the target's name and group: the whole balance as the
// amount, the target's name as the customer and the group of the customer on that row. The
// blank target takes the customer and group of its latest row naming one, and is left out
// when none does. Returns
// how many were proposed; nullopt when the ledger could not be read (the lines are then
// empty).
std::optional<int> Read残高(core::Context& ctx);

}  // namespace rivo::payments
