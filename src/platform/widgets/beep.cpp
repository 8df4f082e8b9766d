/*
 * Sounds the application beep and counts each call in a process-wide counter.
 */
#include "platform/widgets/beep.h"

#include <QApplication>

namespace rivo::widgets {

namespace {
int g_beeps = 0;
}

void beep() {
    ++g_beeps;
    QApplication::beep();
}

int beepCount() { return g_beeps; }

}  // namespace rivo::widgets
