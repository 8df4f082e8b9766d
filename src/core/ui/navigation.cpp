/*
 * Moves the operator between screens with the help of a stack of screen names held by the
 * AppShell. Leaving a screen for another one or for the menu pushes its name; going back pops one
 * entry, and a pop that yields no name leads to the main menu. Back and close first let the screen
 * ask about its entries, before the stack or a window is touched.
 */
#include "core/ui/navigation.h"

#include <QWidget>

#include "core/ui/appshell.h"
#include "core/ui/screenwindow.h"
#include "platform/widgets/inputmethod.h"

namespace rivo::core {

bool StackForm(AppShell& shell, const QString& op, QWidget* screen) {
    if (op == QStringLiteral("PUSH")) {
        // A null screen goes on the stack as an empty name, which the POP branch then treats like
        // a missing entry.
        shell.formStack.push(screen ? screen->objectName() : QString());
        return true;
    }
    if (op == QStringLiteral("POP")) {
        if (shell.formStack.pop().isEmpty()) {
            shell.showMainMenu();
            return false;
        }
        // The screen shown is the one passed in, never the one the stack named.
        if (screen) {
            screen->setWindowState(screen->windowState() &
                                   ~(Qt::WindowMinimized | Qt::WindowMaximized));
            screen->show();
            screen->raise();
        }
        return true;
    }
    return true;
}

namespace {

// A screen holding unregistered entries asks before anything moves.
bool mayClose(QWidget* screen) {
    // The cast gives null for a null pointer or a window that is not a ScreenWindow, and such a
    // window is not asked.
    auto* entry = qobject_cast<ScreenWindow*>(screen);
    return !entry || entry->confirmClose();
}

}  // namespace

void GoBack(AppShell& shell, QWidget* screen) {
    // Asked ahead of the pop, so that a No leaves the stack as it was.
    if (!mayClose(screen)) return;
    if (!StackForm(shell, QStringLiteral("POP"), screen)) return;
    if (shell.windows.loadedCount() < 2) shell.showMainMenu();
    screen->close();
}

void GoToMenu(AppShell& shell, QWidget* screen) {
    StackForm(shell, QStringLiteral("PUSH"), screen);
    shell.showMainMenu();
}

void CloseScreen(AppShell& shell, QWidget* screen) {
    if (!mayClose(screen)) return;
    if (shell.windows.loadedCount() < 2) shell.showMainMenu();
    screen->close();
}

QWidget* OpenScreen(AppShell& shell, QWidget* from, const QString& target) {
    StackForm(shell, QStringLiteral("PUSH"), from);
    return shell.showScreen(target, true);
}

void ShowHint(AppShell& shell, QWidget* screen, const QString& buttonName) {
    // The context is stored before the hint window is shown, so it is in place by the time that
    // window loads.
    shell.hint.HintFormName = screen->objectName();
    shell.hint.HintCtlName = buttonName;
    shell.hint.HintFormTitle = screen->windowTitle();
    shell.showScreen(QString::fromUtf16(kHintName), false);
}

void CloseHintWindow(AppShell& shell) {
    if (QWidget* hint = shell.windows.find(QString::fromUtf16(kHintName))) hint->close();
}

void SetImeOpen(AppShell& shell, QWidget* window, bool open) { shell.ime.setOpen(window, open); }

}  // namespace rivo::core
