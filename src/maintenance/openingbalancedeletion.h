#pragma once

#include "maintenance/stepoutcome.h"

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// Deletes the marked lines of the opening-balance page, without asking: the opening-balance
// rows of each marked name (in every group) leave the ledger, and each line's own target and
// every target whose opening row went are walked again from their first row, in one
// transaction. The marked lines leave the page only once the ledger step is committed; a
// failed step is reported and leaves both as they were. Done also when nothing was marked.
StepOutcome LineDelete(core::Context& ctx);

}  // namespace rivo::maintenance
