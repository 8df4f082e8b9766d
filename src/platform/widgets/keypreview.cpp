#include "platform/widgets/keypreview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <utility>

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

bool KeyPreview::isCellEditor(const QWidget* focus) {
    for (const QWidget* w = focus ? focus->parentWidget() : nullptr; w && !w->isWindow();
         w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w)) return true;
    return false;
}

bool KeyPreview::isOwnKey(QObject* watched) const {
    // Popups (open combo lists, calendars) take the keys while they are open.
    if (QApplication::activePopupWidget()) return false;
    if (watched == m_window->windowHandle()) return true;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != m_window) return false;
    // A key that the focused control passes up to its parents arrives here again.
    QWidget* focus = QApplication::focusWidget();
    return focus ? target == focus : target == m_window;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || event == m_delivering || !isOwnKey(watched))
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const auto it = m_actions.constFind(key);
    if (it == m_actions.constEnd()) return false;
    // Esc in a grid's open cell editor ends that edit only.
    if (key == Qt::Key_Escape && isCellEditor(QApplication::focusWidget())) return false;
    bool atWindow = !watched->isWidgetType();
    QPointer<QObject> receiver = watched;
    const QPointer<QWidget> meantFor = QApplication::focusWidget();
    const QPointer<KeyPreview> self = this;
    const auto action = it.value();  // the action may change the map
    action();
    // A key from the window system goes on to the control it was meant for, as a key sent
    // straight to that control does, not to a box the action moved the focus to (F4's lookup
    // leaves the focus in the customer combo, whose list F4 would open).
    if (atWindow && meantFor && meantFor != QApplication::focusWidget()) {
        receiver = meantFor.data();
        atWindow = false;
    }
    // The key goes on from here, so that this delivery ends with it; a window or control
    // that the action has closed for good gets nothing.
    if (self && receiver) self->deliver(receiver, event, atWindow);
    return true;
}

void KeyPreview::deliver(QObject* receiver, QEvent* event, bool atWindow) {
    const QPointer<KeyPreview> self = this;
    const QEvent* outer = std::exchange(m_delivering, event);
    // At the window the key is routed afresh, to what holds the focus now.
    QCoreApplication::sendEvent(receiver, event);
    if (self) m_delivering = outer;
    // Delivered in full, parents included: the delivery this one stands in for stops here.
    if (!atWindow) event->accept();
}

}  // namespace rivo::widgets
