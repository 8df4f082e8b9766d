#include "platform/widgets/picturebutton.h"

#include <QEvent>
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

void PictureButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    // A font set from outside is the caption's font; the fitted size is ours.
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_captionFont = font();
        fitCaption();
    }
}

void PictureButton::fitCaption() {
    constexpr double kSmallest = 6;
    constexpr int kPadding = 6;
    QFont font = m_captionFont;
    while (font.pointSizeF() > kSmallest &&
           QFontMetrics(font).horizontalAdvance(text()) > width() - kPadding)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    m_fitting = true;
    setFont(font);
    m_fitting = false;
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
