/*
 * Keeps a table from widget and key to a target widget and, as event filter of the source widgets,
 * turns a matching key press into a focus move.
 */
#include "settings/ui/keyroutes.h"

#include <QKeyEvent>
#include <QWidget>

namespace rivo::settings {

void KeyRoutes::route(QWidget* from, int key, QWidget* to) {
    if (!from || !to) return;
    if (!m_routes.contains(from)) from->installEventFilter(this);
    m_routes[from].insert(key, to);
}

void KeyRoutes::chain(QWidget* from, QWidget* next, QWidget* previous) {
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Down)})
        route(from, key, next);
    route(from, Qt::Key_Up, previous);
}

bool KeyRoutes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the number pad carries the keypad modifier, so that one is allowed; with Shift,
    // Ctrl or Alt the key stays with the box.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    // An unknown key or a target deleted since then gives a null pointer, and the event goes on as
    // usual.
    const QPointer<QWidget> to = m_routes.value(watched).value(key->key());
    if (!to) return false;
    to->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace rivo::settings
