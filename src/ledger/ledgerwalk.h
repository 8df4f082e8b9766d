#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::db {
class Database;
}

namespace rivo::ledger {

// The running balance walk, the one place balances are computed: rewrites `残高` of every
// ledger row of one billing target dated at or after `from`, in LedgerOrder, starting from
// the balance of the latest row before it. Every writer of the ledger (sales slip, payment
// slip, calendar slip, maintenance) calls it after its own writes. Balances are exact 64-bit
// money; a row whose balance already holds is left as stored. Stops at the first statement
// that fails and returns false, so the caller's transaction rolls back; an invalid `from` does
// nothing and succeeds.
[[nodiscard]] bool Calc残高(core::Context& ctx, const QString& billName, const QString& billGroup,
                            const QDateTime& from);

// Calc残高 for a step whose writes to the target all stand at or before `through`: the rows up
// to it are walked, and the rows after it, whose balances held before the step, are moved by
// one plain shift of their balances where that is exact (whole-yen rows of kinds the walk
// knows, each holding a balance, and a whole-yen move); otherwise the walk runs on over them.
[[nodiscard]] bool Calc残高Through(core::Context& ctx, const QString& billName,
                                   const QString& billGroup, const QDateTime& from,
                                   const QDateTime& through);

// The same walk for every billing target of the ledger: one pass over its rows in
// billing-target order reads them as WalkByReading does, and a target whose balances change is
// written as Calc残高 writes it. What Calc残高 from `from` for each target writes.
// `onTarget` is told each target's name as its walk begins. False at the first read or write
// that fails.
[[nodiscard]] bool WalkEveryTarget(core::Context& ctx, const QDateTime& from,
                                   const std::function<void(const QString&)>& onTarget = {});

// The two ways Calc残高 walks one target's rows dated from `from` (toDbDateTime) on, from the
// balance `start`; apart so that tests can hold them to each other.
enum class WalkOutcome { Walked, NotWalked, Failed };
// The usual way: one UPDATE of the target's rows. NotWalked, with nothing changed, when a row
// holds a value only the other way takes or the rows do not come in LedgerOrder.
[[nodiscard]] WalkOutcome WalkInPlace(db::Database& db, Money start, const QString& billName,
                                      const QString& billGroup, const QString& from);
// The fall-back: the rows read in LedgerOrder as SQL reads them as numbers, each changed
// balance written on its own.
[[nodiscard]] bool WalkByReading(db::Database& db, Money start, const QString& billName,
                                 const QString& billGroup, const QString& from);

}  // namespace rivo::ledger
