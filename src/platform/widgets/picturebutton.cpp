#include "platform/widgets/picturebutton.h"

#include <QFontMetrics>

namespace rivo::widgets {

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
    m_back = palette().color(QPalette::Button);
    m_captionFont = font();
}

void PictureButton::setPicture(const QIcon& icon) {
    setIcon(icon);
    setIconSize(QSize(24, 24));
}

void PictureButton::setCaptionFont(const QFont& font) {
    m_captionFont = font;
    fitCaption();
}

void PictureButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    fitCaption();
}

void PictureButton::fitCaption() {
    constexpr double kSmallest = 6;
    constexpr int kPadding = 6;
    QFont font = m_captionFont;
    while (font.pointSizeF() > kSmallest &&
           QFontMetrics(font).horizontalAdvance(text()) > width() - kPadding)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    setFont(font);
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
