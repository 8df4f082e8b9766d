#pragma once

#include "conversion/takeoverplan.h"

namespace rivo::conversion {

// What each step of the previous version's take-over reads and writes: its tables carry the
// names of ours, with a few fields renamed and the quick-list flag kept as a text.
TakeOverPlan previousSettingsPlan();
TakeOverPlan previousCustomerPlan();
TakeOverPlan previousProductPlan();
TakeOverPlan previousCodePlan();
TakeOverPlan previousHeaderPlan();
TakeOverPlan previousLedgerPlan();
TakeOverPlan previousRemarkPlan();

}  // namespace rivo::conversion
