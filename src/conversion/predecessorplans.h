#pragma once

#include "conversion/takeoverplan.h"

namespace rivo::conversion {

class CustomerCodes;

// The two predecessor products whose files are taken over.
enum class Predecessor { Orm, Orma };

// What each step of a predecessor take-over reads and writes: our own fixed mapping of the
// old tables and fields onto the data file's.
TakeOverPlan settingsPlan(Predecessor p);
TakeOverPlan productPlan(Predecessor p);
TakeOverPlan codePlan();
TakeOverPlan customerPlan(Predecessor p);
TakeOverPlan headerPlan(Predecessor p);
// `codes` must outlive the plan's use: the old rows name their customer by number.
TakeOverPlan ledgerPlan(Predecessor p, const CustomerCodes& codes);
TakeOverPlan salesRecordPlan(const CustomerCodes& codes);

}  // namespace rivo::conversion
