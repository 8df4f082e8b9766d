#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/roundamount.h"
#include "ledger/billto.h"
#include "ledger/invoiceperiod.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// The invoice-period tax row (kind 15) of one billing target: the consumption tax of one
// invoice period's (invoiceperiod.h) "請求書" lines, held in one row at the period's last day
// and InvoiceTaxRowTime.
//
// Only lines whose 非課税 is stored as no are taxable (a Null flag is taxed nowhere). Each line
// is taxed at the rate in force on its own date: outer-tax and inner-tax lines are summed per
// rate, each sum taxed and rounded once, and the row holds the totals, so the tax of a period
// never depends on which of its slips was touched last. Other kind-15 rows inside the period
// (a duplicate, a row at another time of day) are removed, and the row is deleted when both
// taxes round to 0. Where the row came or went, the periods after it change, and the step
// carries on through them (PeriodAfter) until a row that stood still stands: a new row ends the
// period after it, and a period left without a row hands its lines on, so every taxable line
// lies in exactly one period whatever the order the slips were entered in. `postedSlip` names
// the slip whose lines are new, for the cuts before rows of an earlier closing day.
//
// Called by every writer of the ledger before the balance walk, which must start no later than
// `earliestChange` (the earliest moment of a kind-15 row written or removed) when asked for.
// Stops at the first statement that fails and returns false, so the caller's step rolls back;
// so does a period whose taxable sum is beyond what an amount holds (core/totallimit.h), after
// saying which total it is.
[[nodiscard]] bool TaxInvoicePeriod(core::Context& ctx, const BillTo& billTo, InvoicePeriod period,
                                    int closingDay, core::RoundingMode rounding,
                                    QDateTime* earliestChange = nullptr,
                                    std::optional<qint64> postedSlip = std::nullopt);

// Both steps for the period that holds the slip's day under `closingDay` (the billing target's
// own, see BillingTerms).
[[nodiscard]] bool Calc消費税(core::Context& ctx, const QString& billName, const QString& billGroup,
                              const QDateTime& slipMoment, int closingDay,
                              core::RoundingMode rounding, QDateTime* earliestChange = nullptr);

}  // namespace rivo::ledger
