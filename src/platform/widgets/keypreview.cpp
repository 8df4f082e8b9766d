#include "platform/widgets/keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace rivo::widgets {

KeyPreview::KeyPreview(QWidget* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    if (qApp) qApp->removeEventFilter(this);
}

void KeyPreview::map(int key, std::function<void()> action) {
    m_actions.insert(key, std::move(action));
}

void KeyPreview::unmap(int key) { m_actions.remove(key); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    // A key that the focused control passes up to its parents arrives here again; only its
    // first delivery counts. Popups (open combo lists, calendars) are windows of their own.
    if (!target || target->window() != m_window) return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus ? target != focus : target != m_window) return false;
    const auto it = m_actions.constFind(static_cast<QKeyEvent*>(event)->key());
    if (it == m_actions.constEnd()) return false;
    const auto action = it.value();  // the action may change the map
    action();
    return false;
}

}  // namespace rivo::widgets
