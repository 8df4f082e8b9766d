#pragma once

#include <QImage>
#include <QWidget>

namespace rivo::widgets {

// A box that shows a picture read from a file. Sized to its picture, the box takes the size
// of each picture it loads; fixed, it keeps its own size and shows the picture from its top
// left corner, cut at its edges. A file that is missing or cannot be read changes nothing:
// the box keeps the picture it showed.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Sizing { ToPicture, Fixed };

    explicit PictureBox(Sizing sizing, QWidget* parent = nullptr);

    // False, with the shown picture kept, when the file could not be read as a picture.
    bool loadPicture(const QString& path);
    [[nodiscard]] bool hasPicture() const { return !m_picture.isNull(); }
    const QImage& picture() const { return m_picture; }
    Sizing sizing() const { return m_sizing; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Sizing m_sizing;
    QImage m_picture;
};

}  // namespace rivo::widgets
