#pragma once

#include "slipprint/sliponscreen.h"

namespace rivo::slip {

class Uden;

// What the slip screen shows now, as the delivery-slip and invoice drivers read it: each box's
// text as displayed, and the values behind the date and number boxes.
slipprint::SlipOnScreen ShownSlip(const Uden& screen);

}  // namespace rivo::slip
