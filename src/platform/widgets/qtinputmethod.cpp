/*
 * Turns the input method on or off for one widget.
 */
#include "platform/widgets/qtinputmethod.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

namespace rivo::widgets {

void QtInputMethod::setOpen(QWidget* window, bool open) {
    if (!window) return;
    window->setAttribute(Qt::WA_InputMethodEnabled, open);
    window->setInputMethodHints(open ? Qt::ImhNone : Qt::ImhPreferLatin | Qt::ImhPreferNumbers);
    // Only the focus widget is queried at once; another is queried when it gains the focus.
    if (window->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

}  // namespace rivo::widgets
