#pragma once

#include "maintenance/stepoutcome.h"

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// Puts back the hints shipped in the work database (the main-menu memo included), after
// asking: every row of the data database's "OrmHint" is replaced by the work database's
// rows, read through an attach of the work file, in one transaction; a work file without
// the table leaves the stored hints as they were.
StepOutcome RestoreHints(core::Context& ctx);

}  // namespace rivo::maintenance
