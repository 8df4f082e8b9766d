#pragma once

#include "conversion/takeoverspec.h"

namespace rivo::conversion {

// What each step of the previous version's take-over reads and writes: its tables carry the
// names of ours, with a few fields renamed and the quick-list flag kept as a text.
TakeOverSpec previousSettingsSpec();
TakeOverSpec previousCustomerSpec();
TakeOverSpec previousProductSpec();
TakeOverSpec previousCodeSpec();
TakeOverSpec previousHeaderSpec();
TakeOverSpec previousLedgerSpec();
TakeOverSpec previousRemarkSpec();

}  // namespace rivo::conversion
