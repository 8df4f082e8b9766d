#include "invoicing/ui/calendarscreendoor.h"

#include <QWidget>

#include "core/ui/appshell.h"

namespace rivo::invoicing {

namespace {

const QString kCalInput = QStringLiteral("CalInput");

}  // namespace

bool CalendarScreenDoor::isOpen() const { return m_shell.windows.isLoaded(kCalInput); }

void CalendarScreenDoor::openAndClose() {
    QWidget* screen = m_shell.showScreen(kCalInput);
    if (!screen) return;
    // Unloaded at once, so the next slip's opening loads it afresh.
    delete screen;
}

}  // namespace rivo::invoicing
