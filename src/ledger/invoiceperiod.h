#pragma once

#include <QDate>
#include <optional>

#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// The days one invoice-period tax row (kind 15) of a billing target covers: from the day
// after the target's previous kind-15 row to the row's own date, whole days. The target's
// rows thus cut its lines into periods that never overlap, and a period keeps its row
// whatever closing day later periods follow.
struct InvoicePeriod {
    QDate start;  // invalid: the target has no earlier row, so the period reaches back to its first
                  // line
    QDate end;
};

// The period that holds `day` under the target's closing day (0 = month end): it starts the day
// after the target's latest kind-15 row dated before the day, and ends at the earlier of the
// day's closing date and the target's first row on or after the day. Rows already standing keep
// their dates, and a late sale after a closing-day change gets its own row at its closing date
// instead of changing a later row that was invoiced. nullopt when the read fails.
[[nodiscard]] std::optional<InvoicePeriod> FindInvoicePeriod(core::Context& ctx,
                                                             const BillTo& billTo, const QDate& day,
                                                             int closingDay);

}  // namespace rivo::ledger
