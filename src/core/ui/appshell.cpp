#include "core/ui/appshell.h"

namespace rivo::core {

AppShell::AppShell(Context& context, widgets::InputMethod& inputMethod)
    : ctx(context), ime(inputMethod) {}

void AppShell::addScreen(const QString& name, ScreenFactory load) {
    m_factories.insert(name, std::move(load));
}

QWidget* AppShell::showScreen(const QString& name, bool normal) {
    const auto it = m_factories.constFind(name);
    if (it == m_factories.constEnd() && !windows.isLoaded(name)) return nullptr;
    return windows.show(
        name, [this, &name] { return m_factories.value(name)(*this); }, normal);
}

void AppShell::showMainMenu() { windows.raise(QString::fromUtf16(kMainMenuName), false); }

}  // namespace rivo::core
