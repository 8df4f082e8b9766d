#pragma once

#include "ledgerlist/saleslistview.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledgerlist {

// Which period box the check left empty, for the screen to put the focus in.
enum class PeriodBox { None, Start, End };

struct [[nodiscard]] PeriodCheck {
    bool ok = false;
    PeriodBox missing = PeriodBox::None;
};

// Fills an empty period box with the current month (closing day 0 or 31) or the billing
// period that holds today; then insists on both dates, with the catalogue's
// "入力"/"必須入力なし" message naming the box still empty. A filled box is never changed.
PeriodCheck chk売上一覧(core::Context& ctx, SalesListView& view);

}  // namespace rivo::ledgerlist
