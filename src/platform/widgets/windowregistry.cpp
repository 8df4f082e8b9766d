#include "platform/widgets/windowregistry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace rivo::widgets {

void WindowRegistry::add(const QString& name, QWidget* window) {
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    m_entries.append({name, window});
}

QWidget* WindowRegistry::show(const QString& name, const std::function<QWidget*()>& load,
                              bool normal) {
    if (QWidget* loaded = find(name)) {
        bringForward(loaded, normal);
        return loaded;
    }
    QWidget* window = load();
    if (!window) return nullptr;
    add(name, window);
    bringForward(window, normal);
    return window;
}

bool WindowRegistry::raise(const QString& name, bool normal) {
    QWidget* window = find(name);
    if (!window) return false;
    bringForward(window, normal);
    return true;
}

void WindowRegistry::bringForward(QWidget* window, bool normal) {
    if (normal)
        window->setWindowState(window->windowState() &
                               ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget* WindowRegistry::find(const QString& name) const {
    for (const Entry& e : m_entries)
        if (e.window && e.name == name) return e.window;
    return nullptr;
}

void WindowRegistry::prune() {
    m_entries.removeIf([](const Entry& e) { return e.window.isNull(); });
}

int WindowRegistry::loadedCount() const {
    int n = 0;
    for (const Entry& e : m_entries)
        if (e.window) ++n;
    return n;
}

QStringList WindowRegistry::loadedNames() const {
    QStringList names;
    for (const Entry& e : m_entries)
        if (e.window) names << e.name;
    return names;
}

void WindowRegistry::closeAllExcept(const QWidget* keep) {
    prune();
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (i >= m_entries.size()) continue;  // a closing window may close others
        QPointer<QWidget> window = m_entries[i].window;
        if (window && window != keep) window->close();
    }
    prune();
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            for (const Entry& e : m_entries)
                if (e.window == watched) Q_EMIT activated(e.name, e.window);
            break;
        // A close that the window accepts hides it next and deletes it later; it leaves
        // the list at the hide, so counts taken right after a close are already right.
        case QEvent::Close:
            m_closing.insert(watched);
            break;
        case QEvent::Hide:
            if (m_closing.remove(watched))
                m_entries.removeIf([watched](const Entry& e) { return e.window == watched; });
            break;
        case QEvent::Show:
            m_closing.remove(watched);
            break;
        default:
            break;
    }
    return false;
}

void centerWindow(QWidget* window, const QWidget* owner) {
    QRect area;
    if (owner)
        area = owner->frameGeometry();
    else if (QScreen* screen =
                 window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty()) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

}  // namespace rivo::widgets
