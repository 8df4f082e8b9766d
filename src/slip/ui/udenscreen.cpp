/*
 * Creates the sales-slip screen and turns its four request signals into calls of the shell's
 * navigation, so the screen itself need not know how screens are switched.
 */
#include "slip/ui/udenscreen.h"

#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "slip/ui/uden.h"

namespace rivo::slip {

QWidget* LoadUden(core::AppShell& shell, SlipLookups& lookups) {
    auto* screen = new Uden(shell.ctx, lookups);
    // With the screen as context object, the connections end when it is destroyed. The shell is
    // captured by reference and must outlive the screen.
    QObject::connect(screen, &Uden::menuRequested, screen,
                     [&shell, screen] { core::GoToMenu(shell, screen); });
    QObject::connect(screen, &Uden::backRequested, screen,
                     [&shell, screen] { core::GoBack(shell, screen); });
    QObject::connect(screen, &Uden::closeRequested, screen,
                     [&shell, screen] { core::CloseScreen(shell, screen); });
    QObject::connect(screen, &Uden::hintRequested, screen, [&shell, screen](const QString& name) {
        core::ShowHint(shell, screen, name);
    });
    return screen;
}

}  // namespace rivo::slip
