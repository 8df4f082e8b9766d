#pragma once

#include "core/messages/told.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {
struct BillTo;
}

namespace rivo::slip {

using ledger::BillTo;
struct SalesSlip;

// The masters a registration brings up to date from the slip. Each stops at the first
// statement that fails and returns false, so the registration rolls back.

// Stores the slip's customer block in `顧客マスタ` under (名称, グループ名) with the billing
// target, when AutoEntryCustomer is on; fields the slip does not show are kept, and so are the
// boxes the operator left as they were filled (customerAsFilled).
[[nodiscard]] bool AutoEntry顧客マスタ(core::Context& ctx, const SalesSlip& slip,
                                       const BillTo& billTo);

// Stores every priced line's product in `商品マスタ` by its trimmed name, when
// AutoEntryProduct is on; the last line of a name wins.
[[nodiscard]] bool AutoEntry商品(core::Context& ctx, const SalesSlip& slip);

// Counts one more use of the slip's remark when it is already in `売伝備考`; a new remark is
// not added here.
[[nodiscard]] bool CountUp売伝備考(core::Context& ctx, const SalesSlip& slip);

// The remark-registration button: after asking, adds the slip's remark to `売伝備考` or counts
// it up, and reports completion (or that it could not). An empty remark does nothing. True
// when it was registered.
core::Told Entry売伝備考(core::Context& ctx, const SalesSlip& slip);

}  // namespace rivo::slip
