#include "platform/widgets/windowregistry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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
    place(name, window);
    bringForward(window, normal);
    return window;
}

bool WindowRegistry::raise(const QString& name, bool normal) {
    QWidget* window = find(name);
    if (!window) return false;
    bringForward(window, normal);
    return true;
}

void WindowRegistry::place(const QString& name, QWidget* window) const {
    const QWidget* home = m_entries.isEmpty() ? nullptr : m_entries.first().window.data();
    if (!home || home == window) return;
    QScreen* screen = home->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Before its first show a window's frame is not known yet; the home window's is the best
    // guess of what the window manager adds.
    const QMargins margins(home->geometry().left() - home->frameGeometry().left(),
                           home->geometry().top() - home->frameGeometry().top(),
                           home->frameGeometry().right() - home->geometry().right(),
                           home->frameGeometry().bottom() - home->geometry().bottom());
    QRect frame(QPoint(), window->size().grownBy(margins));
    const auto last = m_lastPlaces.constFind(name);
    if (last != m_lastPlaces.constEnd())
        frame.moveTopLeft(*last);
    else if (window->testAttribute(Qt::WA_Moved) && area.contains(window->pos()))
        frame.moveTopLeft(window->pos());
    else
        frame.moveCenter(area.center());
    // Whole on the screen: pushed back in from the right and bottom edges, then from the left
    // and top, so that a window larger than the screen keeps its title bar reachable.
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    window->move(frame.topLeft());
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
            for (const Entry& e : m_entries)
                if (e.window == watched) m_lastPlaces.insert(e.name, e.window->pos());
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
