#pragma once

class QWidget;

namespace rivo::test {

// Shows a window and makes it the active one, so its keys reach the focused control; under a
// display server it must be on screen before it can be activated.
void bringForward(QWidget* window);

}  // namespace rivo::test
