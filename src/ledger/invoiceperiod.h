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

// What brings a period to be computed: lines a slip posted, or lines removed.
struct LineChange {
    bool removed = false;
    // The slip whose lines were posted: its lines are new, every other line is stored. None:
    // every line counts as stored.
    std::optional<qint64> postedSlip;
};

// The period that holds `day` under the target's closing day (0 = month end). It starts the day
// after the target's latest kind-15 row dated before the day. Removed lines leave the period of
// the target's first row on or after the day: a deletion never cuts a period. Posted lines end
// theirs at the day's closing date where no row comes first, and before a row at a date of
// their own only where CutsBefore allows it; otherwise they join that row's period. nullopt
// when the read fails.
[[nodiscard]] std::optional<InvoicePeriod> FindInvoicePeriod(core::Context& ctx,
                                                             const BillTo& billTo, const QDate& day,
                                                             int closingDay,
                                                             const LineChange& change = {});

// Whether a period from `start` may end at `cut`, a closing date before the target's kind-15
// row at `row`, whose period would then start the day after. Yes where the row stands at a
// closing date of `closingDay`: its period follows that closing day, and so does the cut, as
// any order of entry gives it. Otherwise the row was computed under an earlier closing day and
// its invoice holds its lines; it is cut only where no stored line lies between `start` and
// `cut`. nullopt when the read fails.
[[nodiscard]] std::optional<bool> CutsBefore(core::Context& ctx, const BillTo& billTo,
                                             const QDate& start, const QDate& cut, const QDate& row,
                                             int closingDay, std::optional<qint64> postedSlip);

// The period computed after `done`, whose row now stands or not: a standing row's successor
// starts the day after it, and a period left without a row hands its lines on. It ends at the
// closing date of the first line after `done`, or the next kind-15 row where that comes first
// or the cut is not allowed (CutsBefore). None where no line and no row follow.
struct FollowingPeriod {
    bool ok = false;
    std::optional<InvoicePeriod> period;
};
[[nodiscard]] FollowingPeriod PeriodAfter(core::Context& ctx, const BillTo& billTo,
                                          const InvoicePeriod& done, bool rowStands, int closingDay,
                                          std::optional<qint64> postedSlip);

}  // namespace rivo::ledger
