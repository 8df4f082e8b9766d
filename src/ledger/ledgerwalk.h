#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// The running balance walk, the one place balances are computed: rewrites `残高` of every
// ledger row of one billing target dated at or after `from`, in LedgerOrder, starting from
// the balance of the latest row before it. Every writer of the ledger (sales slip, payment
// slip, calendar slip, maintenance) calls it after its own writes. Balances are exact 64-bit
// money. Stops at the first statement that fails and returns false, so the caller's
// transaction rolls back; an invalid `from` does nothing and succeeds.
[[nodiscard]] bool Calc残高(core::Context& ctx, const QString& billName, const QString& billGroup,
                            const QDateTime& from);

// The same walk for every billing target of the ledger at once, in one pass over the rows in
// billing-target order: what Calc残高 from `from` for each target would write. `onTarget` is
// told each target's name as its walk begins. False at the first read or write that fails.
[[nodiscard]] bool WalkEveryTarget(core::Context& ctx, const QDateTime& from,
                                   const std::function<void(const QString&)>& onTarget = {});

}  // namespace rivo::ledger
