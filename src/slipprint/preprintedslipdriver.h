#pragma once

#include "core/messages/showmsg.h"

namespace rivo::slipprint {

struct SlipOnScreen;
struct SlipPrinting;

// The drivers of the pre-printed delivery slips D610 to D650: the screen's named lines are
// split into pages of the form's size and each page is one run of one layout object, printed
// (the printer dialog before the first page only) or shown with the slip's other pages in one
// preview. A slip without
// a named line prints nothing. A cancelled printer dialog ends the print; a page whose work
// table cannot be refilled is not printed, the operator is told and the print ends.
void ExecPrintD610(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);
void ExecPrintD620(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);
void ExecPrintD630(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);
void ExecPrintD640(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);
void ExecPrintD650(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);

// Shown when a page's lines could not be written for printing.
inline constexpr const auto& kPageRefillFailedText = core::kPrintDataFailedText;

}  // namespace rivo::slipprint
