#pragma once

#include <optional>

#include "ledgerlist/saleslistview.h"
#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledgerlist {

// The eight totals above the sales list. A box the run does not cover stays empty (nullopt):
// every total but sales and slips under a product filter; carry-over, payments and discounts
// of a customer billed elsewhere.
struct HeaderTotals {
    std::optional<Money> 繰越;
    std::optional<Money> 売上計;
    std::optional<Money> 税計;
    std::optional<Money> 売上合計;
    std::optional<Money> 入金額;
    std::optional<Money> 入金値引;
    std::optional<Money> 残高;
    std::optional<qint64> 伝票枚数;
    // "消費税相当額" (size 10) when only inner tax is shown; "税　計" (size 11) otherwise.
    bool taxEquivalentCaption = false;
    // Carry-over and balance on grey: the customer or a period box is empty.
    bool greyed = false;
};

// Computes the totals afresh from the ledger for the view's customer, group, product and
// period. The tax sums count what the balance walk counts, so that for a billing target the
// balance equals the ledger's balance at the period's end.
HeaderTotals CalcHeader(core::Context& ctx, const SalesListView& view);

}  // namespace rivo::ledgerlist
