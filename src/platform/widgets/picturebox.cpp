#include "platform/widgets/picturebox.h"

#include <QImageReader>
#include <QPainter>

namespace rivo::widgets {

PictureBox::PictureBox(Sizing sizing, QWidget* parent) : QWidget(parent), m_sizing(sizing) {}

bool PictureBox::loadPicture(const QString& path) {
    if (path.isEmpty()) return false;
    QImageReader reader(path);
    // The content decides: a picture file with a misleading extension still shows.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) return false;
    m_picture = image;
    if (m_sizing == Sizing::ToPicture) resize(m_picture.size());
    update();
    return true;
}

QSize PictureBox::sizeHint() const {
    return m_sizing == Sizing::ToPicture && hasPicture() ? m_picture.size() : QWidget::sizeHint();
}

// Painted from the kept picture each time, so a covered box shows it again when uncovered.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (hasPicture()) painter.drawImage(QPoint(0, 0), m_picture);
}

}  // namespace rivo::widgets
