#pragma once

#include <QString>
#include <functional>

#include "maintenance/stepoutcome.h"

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// Called with the name of each customer and product as it is handled (the empty text for
// one without a class).
using ClassProgress = std::function<void(const QString& name)>;

// Copies the current class of every customer and product into the stored slips, in table
// order (where two share a key, the later one's class stands): a customer's class into the
// headers of its name (any group) and into the ledger rows billed to its name and group; a
// product's class into the ledger rows of its name. A Null class changes nothing. One
// transaction; false, rolled back, at the first statement that fails.
[[nodiscard]] bool ExecAdd区分(core::Context& ctx, const ClassProgress& progress = {});

// The button: asks, propagates and reports ("変更が終了しました", or the shared failure
// message). `started` runs once the operator has said Yes.
StepOutcome RunAdd区分(core::Context& ctx, const ClassProgress& progress,
                       const std::function<void()>& started = {});

}  // namespace rivo::maintenance
