/*
 * Paints a bordered box in the chosen colour and reports left double-clicks.
 */
#include "platform/widgets/colorswatch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "platform/widgets/colors.h"

namespace rivo::widgets {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {}

void ColorSwatch::setColorNumber(int bgr) {
    m_number = bgr;
    update();
}

// Masking drops the high byte, so -1 shows as white and 255 as pure red.
QColor ColorSwatch::shownColor() const {
    // The colour is taken as its three low bytes, as the layouts draw it.
    if (m_number) return QColor(fromBgr(std::uint32_t(*m_number) & 0xFFFFFF));
    return palette().color(QPalette::Base);
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), shownColor());
    p.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel beyond its rectangle's size; the reduction keeps the
    // right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

}  // namespace rivo::widgets
