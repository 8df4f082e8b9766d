#pragma once

#include "ledgerlist/salesheader.h"
#include "ledgerlist/saleslistview.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledgerlist {

struct [[nodiscard]] SalesListRead {
    bool ok = false;  // false when the ledger could not be read or the rows not stored
    int counted = 0;  // ledger rows listed (heading rows not counted)
    // The header's totals, summed in the same pass (only `greyed` when the read failed).
    HeaderTotals totals;
};

// Rebuilds `w売上一覧` from the view: the ledger rows of its scope and period (and product,
// when one is given) in the chosen order, shaped for display: dates and slip numbers only
// where they change, payments negative, the billing balance on every row, and in the
// per-delivery-place orders a running total from the period's carry-over and, for a billing
// target, a heading row before each delivery customer. The rows are read once, and the header's
// totals summed as they go by; the table is emptied and written in one transaction, so it never
// holds half a list, and each row's rowid is its place in the list.
SalesListRead Read売上一覧(core::Context& ctx, const SalesListView& view);

}  // namespace rivo::ledgerlist
