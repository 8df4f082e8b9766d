#pragma once

#include <optional>

#include "ledgerlist/saleslistview.h"
#include "ledgerlist/salesscope.h"
#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledgerlist {

struct PeriodSums;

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

// The totals of the view from the sums of its listed rows (`own`, read without regard to the
// list's product filter only where none is given) and the carry-over of a billing target.
// Without a customer, sales and slips cover every customer of the period, and under a product
// filter slips count unfiltered: those two are read apart. The tax is the ledger's own (see
// PeriodSums), and the balance is the ledger's at the period's end: carry-over + sales + outer
// tax − payments − discounts. Only `greyed` is set when a period box is empty or a read fails.
HeaderTotals HeaderOf(core::Context& ctx, const SalesListView& view, SalesScope scope,
                      const PeriodSums& own, Money carry);

// Only `greyed`, as the boxes stand when nothing could be summed.
HeaderTotals GreyedOnly(const SalesListView& view);

// The totals alone, read afresh from the ledger (Read売上一覧 gives them with the list).
HeaderTotals CalcHeader(core::Context& ctx, const SalesListView& view);

}  // namespace rivo::ledgerlist
