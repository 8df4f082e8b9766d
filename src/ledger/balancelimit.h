#pragma once

#include <QDateTime>
#include <QList>

#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// A billing target whose balances were walked from `from` on by a step.
struct WalkedTarget {
    BillTo billTo;
    QDateTime from;
};

// After a step's balance walks, inside its transaction: whether every balance the walks wrote
// is within what an amount holds (core/totallimit.h). Beyond it the step must roll back: a
// balance past it is no amount the screens, the lists and the invoices can carry. Shows the
// refusal naming the first target past it and returns false; false without a word when the
// balances cannot be read (the caller reports the failed step).
[[nodiscard]] bool BalancesWithinLimit(core::Context& ctx, const QList<WalkedTarget>& targets);

}  // namespace rivo::ledger
