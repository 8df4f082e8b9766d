#include "platform/widgets/picturebutton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QImage>

namespace rivo::widgets {

namespace {

const QSize kPictureSize(24, 24);

// The picture of a disabled button: light grey and half transparent. The style's own
// disabled picture keeps dark line drawings dark, and a button out of use must look it.
QPixmap greyed(const QPixmap& picture) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 160 + qGray(line[x]) * 95 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    QPixmap faded = QPixmap::fromImage(image);
    faded.setDevicePixelRatio(picture.devicePixelRatio());
    return faded;
}

}  // namespace

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
    m_back = palette().color(QPalette::Button);
    m_captionFont = font();
}

void PictureButton::setPicture(const QIcon& icon) {
    // Drawn at the one size the button shows: a style's icon may hold a dozen sizes, each
    // rendered and greyed when the screen opens. The same icon (the style's, shared) is drawn
    // and greyed once per program, not for every button of every screen.
    static QHash<qint64, QIcon> drawn;
    auto it = drawn.constFind(icon.cacheKey());
    if (it == drawn.constEnd()) {
        const QPixmap normal = icon.pixmap(kPictureSize);
        QIcon picture;
        picture.addPixmap(normal, QIcon::Normal);
        picture.addPixmap(greyed(normal), QIcon::Disabled);
        it = drawn.insert(icon.cacheKey(), picture);
    }
    setIcon(*it);
    setIconSize(kPictureSize);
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
