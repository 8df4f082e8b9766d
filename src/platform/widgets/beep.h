#pragma once

namespace rivo::widgets {

// The system beep that refused input and length guards sound.
void beep();
// How many beeps this run has sounded; tests read it to see that a guard spoke up.
int beepCount();

}  // namespace rivo::widgets
