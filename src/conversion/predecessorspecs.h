#pragma once

#include "conversion/takeoverspec.h"

namespace rivo::conversion {

class CustomerCodes;

// The two predecessor products whose files are taken over.
enum class Predecessor { Orm, Orma };

// What each step of a predecessor take-over reads and writes: our own fixed mapping of the
// old tables and fields onto the data file's.
TakeOverSpec settingsSpec(Predecessor p);
TakeOverSpec productSpec(Predecessor p);
TakeOverSpec codeSpec();
TakeOverSpec customerSpec(Predecessor p);
TakeOverSpec headerSpec(Predecessor p);
// `codes` must outlive the spec's use: the old rows name their customer by number.
TakeOverSpec ledgerSpec(Predecessor p, const CustomerCodes& codes);
TakeOverSpec salesRecordSpec(const CustomerCodes& codes);

}  // namespace rivo::conversion
