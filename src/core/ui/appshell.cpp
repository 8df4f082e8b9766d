#include "core/ui/appshell.h"

#include "core/context.h"
#include "core/ui/screenwindow.h"
#include "core/workfile.h"

namespace rivo::core {

AppShell::AppShell(Context& context, widgets::InputMethod& inputMethod)
    : ctx(context), ime(inputMethod) {}

void AppShell::addScreen(const QString& name, ScreenFactory load) {
    m_factories.insert(name, std::move(load));
}

QWidget* AppShell::showScreen(const QString& name, bool normal) {
    const auto it = m_factories.constFind(name);
    if (it == m_factories.constEnd() && !windows.isLoaded(name)) return nullptr;
    // A work file lost since its last use is made again before the screen fills its tables;
    // one that cannot be made leaves the screen's own reads to tell.
    if (WorkFileLost(ctx)) (void)RebuildWorkFile(ctx);
    return windows.show(
        name, [this, &name] { return m_factories.value(name)(*this); }, normal);
}

void AppShell::showMainMenu() { windows.raise(QString::fromUtf16(kMainMenuName), false); }

void AppShell::storedSlipsChanged(StoredSlipsChange why) {
    for (const QString& name : windows.loadedNames())
        if (auto* screen = qobject_cast<ScreenWindow*>(windows.find(name)))
            screen->storedSlipsChanged(why);
}

}  // namespace rivo::core
