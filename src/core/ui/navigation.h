#pragma once

#include <QString>

class QWidget;

namespace rivo::core {

class AppShell;

// The navigation conventions every screen follows, written once.

// "PUSH": records that `screen` is being left; True. "POP": takes the top entry off; when
// there was none the main menu comes forward and the result is False, otherwise `screen`
// is brought forward and the result is True. Any other op changes nothing: True.
bool StackForm(AppShell& shell, const QString& op, QWidget* screen);

// Back button: pops; on True closes the screen (showing the menu first when it is the only
// other window left), on False leaves it open behind the menu.
void GoBack(AppShell& shell, QWidget* screen);
// Menu button: pushes the screen and brings the menu forward; the screen stays open.
void GoToMenu(AppShell& shell, QWidget* screen);
// Close button: the stack is not touched; the menu comes forward when it would be the
// only window left, then the screen closes (running its own closing steps).
void CloseScreen(AppShell& shell, QWidget* screen);
// Opens another screen from `from`: pushes `from`, then shows the target normal.
QWidget* OpenScreen(AppShell& shell, QWidget* from, const QString& target);

// Hint button: records which screen and button asked, then shows the hint window (only
// brought forward when it is open already, keeping its first context).
void ShowHint(AppShell& shell, QWidget* screen, const QString& buttonName);

// Closes the hint window when it is open (screens that close it with themselves).
void CloseHintWindow(AppShell& shell);

// Opens or closes the input method of one window or grid.
void SetImeOpen(AppShell& shell, QWidget* window, bool open);

}  // namespace rivo::core
