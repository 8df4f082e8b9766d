/*
 * Recolours a widget through a modified copy of its palette.
 */
#include "platform/widgets/colors.h"

#include <QPalette>

namespace rivo::widgets {

void setBackColor(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    // Widgets differ in which role they paint their background from, so all three get the colour.
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    w->setPalette(p);
}

}  // namespace rivo::widgets
