#pragma once

#include "core/messages/told.h"
#include "printsettings/common/printformprofile.h"
#include "printsettings/common/shownvalue.h"

namespace rivo::core {
class Context;
}

namespace rivo::printsettings {

// The register step: asks, writes the row from what the controls show and reports. The
// completion notice follows only a row that was stored; a failed write says that nothing
// changed. True when the row was written.
core::Told EntryPrintForm(core::Context& ctx, const PrintFormProfile& profile,
                          const ShownValues& shown);

// The register button: the register step, then the form's cache slot reloaded whatever the
// answer, so the next print uses what is stored.
core::Told RegisterPrintForm(core::Context& ctx, const PrintFormProfile& profile,
                             const ShownValues& shown);

}  // namespace rivo::printsettings
