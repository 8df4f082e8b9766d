#pragma once

#include <QString>
#include <functional>

#include "maintenance/stepoutcome.h"

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// Called before each billing target is walked, with its name; the screen shows it and
// repaints.
using RecalcProgress = std::function<void(const QString& billName)>;

// Rewrites the running balance of every billing target of the ledger from 1990-01-01 on
// (earlier rows keep theirs, and the walk goes on from the latest of them), one walk per
// target in one pass over the ledger, in one transaction. Nothing goes through the work file,
// so the opening-balance page's lines are left alone. False, rolled back, at the first
// statement that fails.
[[nodiscard]] bool Recalc残高(core::Context& ctx, const RecalcProgress& progress = {});

// The button: asks, recalculates and reports ("残高の再計算を終わりました", or the shared
// failure message). `started` runs once the operator has said Yes.
StepOutcome ExecRecalc残高(core::Context& ctx, const RecalcProgress& progress,
                           const std::function<void()>& started = {});

}  // namespace rivo::maintenance
