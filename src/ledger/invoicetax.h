#pragma once

#include <QDateTime>
#include <QString>

#include "core/roundamount.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// The invoice-period tax row (kind 15) of one billing target: the consumption tax of the
// billing period's "請求書" lines, held in one row at the closing date and InvoiceTaxRowTime.
//
// The period is the billing period of core::CalcBillingPeriod that holds the slip's day,
// from its first day at 00:00:00 to its closing day at 23:59:59, so every line lies in
// exactly one period. Only lines whose 非課税 is stored as no are taxable (a Null flag is
// taxed nowhere). Outer-tax and inner-tax lines are summed apart and taxed at the rate
// of the slip's day; other kind-15 rows inside the period (left under another closing day)
// are removed, and the row is deleted when both taxes round to 0. Called by every writer of
// the ledger before the balance walk, which must start no later than `earliestChange` (the
// earliest moment of a kind-15 row written or removed) when asked for. Stops at the first
// statement that fails and returns false, so the caller's step rolls back.
[[nodiscard]] bool Calc消費税(core::Context& ctx, const QString& billName, const QString& billGroup,
                              const QDateTime& slipMoment, int closingDay,
                              core::RoundingMode rounding, QDateTime* earliestChange = nullptr);

}  // namespace rivo::ledger
