#include "platform/widgets/picturebutton.h"

namespace rivo::widgets {

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
    m_back = palette().color(QPalette::Button);
}

void PictureButton::setPicture(const QIcon& icon) {
    setIcon(icon);
    setIconSize(QSize(24, 24));
}

void PictureButton::setBackColor(const QColor& color) {
    m_back = color;
    QPalette p = palette();
    p.setColor(QPalette::Button, color);
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
    // Style sheets win over palettes on some styles; the colour must show either way.
    setStyleSheet(QStringLiteral("QToolButton { background-color: %1; }").arg(color.name()));
}

}  // namespace rivo::widgets
