#pragma once

#include "core/context.h"
#include "slipprint/sliponscreen.h"

namespace rivo::test {

// A sales slip on screen whose every box is at its longest, in the Japanese era: a company with
// long names and three banks, a customer whose name and addresses fill their boxes, amounts in
// the millions, and 25 grid lines with long names, fractions, four-character units and negative
// lines. The slip's grid table must exist.
void FillLongSlip(core::Context& ctx, slipprint::SlipOnScreen& screen);

}  // namespace rivo::test
