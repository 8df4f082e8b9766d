#pragma once

#include "conversion/sliprenumbering.h"
#include "conversion/takeoverplan.h"

namespace rivo::conversion {

// What each step of the previous version's take-over reads and writes: its tables carry the
// names of ours, with a few fields renamed and the quick-list flag kept as a text.
TakeOverPlan previousSettingsPlan();
TakeOverPlan previousCustomerPlan();
TakeOverPlan previousProductPlan();
TakeOverPlan previousCodePlan();
// With `numbers` that give any slip a new number, the headers and lines write the numbers it
// gives (converted in C++); `numbers` outlives the plan.
TakeOverPlan previousHeaderPlan(const SlipRenumbering* numbers = nullptr);
TakeOverPlan previousLedgerPlan(const SlipRenumbering* numbers = nullptr);
TakeOverPlan previousRemarkPlan();

}  // namespace rivo::conversion
