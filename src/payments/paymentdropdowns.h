#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::payments {

// Refills the three lists of the payment grid from the data database: the quick customers'
// names by reading (once per customer of that name), and the payment kinds and groups in slot
// order, empty slots included. A list whose refill fails keeps what it held.
[[nodiscard]] bool AddCmdin入金伝票(core::Context& ctx);

}  // namespace rivo::payments
