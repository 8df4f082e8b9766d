#pragma once

namespace rivo::slipprint {

struct SlipOnScreen;
struct SlipPrinting;

// Prints the slip on the screen on the paper of the screen's paper combo (the slip-paper
// setting when the combo is empty): D-610 to D-650 on their pre-printed forms, any other
// text, "A4白紙" among them, as the blank-A4 delivery note.
void Exec納品書印刷(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate,
                    bool Preview);

}  // namespace rivo::slipprint
