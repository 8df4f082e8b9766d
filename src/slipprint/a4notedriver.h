#pragma once

namespace rivo::slipprint {

struct SlipOnScreen;
struct SlipPrinting;

// The blank-A4 delivery note: the whole slip in one run of the layout, which reads the
// screen's line table itself; every named line prints and counts, blank grid rows between
// them are passed over. A slip without a named line prints and shows nothing, as on the
// pre-printed forms. The printer dialog is always shown.
void ExecPrintA4(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);

}  // namespace rivo::slipprint
