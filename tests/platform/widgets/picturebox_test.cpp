/*
 * Loads generated JPEG files into picture boxes and checks the box's size, the part of the picture
 * it shows and what a failed load leaves behind. A box sized to its picture changes size with each
 * successful load, while a fixed one keeps its size and cuts the picture off. Files live in a
 * temporary directory that is removed at the end of the test.
 */
#include "platform/widgets/picturebox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using rivo::widgets::PictureBox;

namespace {

// A JPEG whose top left quarter is red and the rest blue, so a cut from the top left shows.
QString writeJpeg(const QTemporaryDir& dir, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is saved.
    QPainter(&image).fillRect(QRect(QPoint(0, 0), size / 2), Qt::red);
    const QString path = dir.filePath(name);
    image.save(path, "JPG", 95);
    return path;
}

// JPEG is lossy, so colours are compared loosely: each channel may be off by up to 39, and 40
// already fails.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

}  // namespace

TEST(PictureBox, sized_to_its_picture_takes_each_pictures_size) {
    QTemporaryDir dir;
    PictureBox box(PictureBox::Sizing::ToPicture);
    box.resize(10, 10);
    ASSERT_TRUE(box.loadPicture(writeJpeg(dir, QStringLiteral("a.jpg"), {120, 80})));
    EXPECT_EQ(box.size(), QSize(120, 80));
    // The second picture is narrower and taller, so the box has to shrink in one direction and
    // grow in the other.
    ASSERT_TRUE(box.loadPicture(writeJpeg(dir, QStringLiteral("b.jpg"), {60, 90})));
    EXPECT_EQ(box.size(), QSize(60, 90));
}

TEST(PictureBox, fixed_keeps_its_size_and_shows_the_picture_from_its_top_left) {
    QTemporaryDir dir;
    PictureBox box(PictureBox::Sizing::Fixed);
    box.resize(100, 100);
    ASSERT_TRUE(box.loadPicture(writeJpeg(dir, QStringLiteral("big.jpg"), {400, 300})));
    EXPECT_EQ(box.size(), QSize(100, 100));
    // The red quarter is 200 x 150: the whole box lies inside it.
    const QImage shown = box.grab().toImage();
    EXPECT_TRUE(near(shown.pixelColor(2, 2), Qt::red));
    // This corner tells cutting from scaling: a picture scaled down to the box would have its red
    // end halfway, and this pixel would be blue.
    EXPECT_TRUE(near(shown.pixelColor(97, 97), Qt::red));
}

TEST(PictureBox, a_missing_or_unreadable_file_keeps_the_shown_picture) {
    QTemporaryDir dir;
    const QString good = writeJpeg(dir, QStringLiteral("good.jpg"), {50, 40});
    QFile corrupt(dir.filePath(QStringLiteral("corrupt.jpg")));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    // The file exists and opens but holds no picture, so the load has to fail at decoding.
    corrupt.write("\xFF\xD8\xFF\xE0 not really a picture");
    corrupt.close();

    // With no earlier picture to fall back on, a failed load must leave the box without one and at
    // the size it had.
    PictureBox fresh(PictureBox::Sizing::ToPicture);
    fresh.resize(30, 30);
    EXPECT_FALSE(fresh.loadPicture(corrupt.fileName()));
    EXPECT_FALSE(fresh.hasPicture());
    EXPECT_EQ(fresh.size(), QSize(30, 30));

    PictureBox box(PictureBox::Sizing::ToPicture);
    ASSERT_TRUE(box.loadPicture(good));
    const QImage before = box.picture();
    // Four ways to fail: no such file, undecodable content, no name at all and a directory. The
    // same box takes them in turn, so none may disturb it for the next.
    for (const QString& bad :
         {dir.filePath(QStringLiteral("missing.jpg")), corrupt.fileName(), QString(), dir.path()}) {
        EXPECT_FALSE(box.loadPicture(bad)) << bad.toStdString();
        EXPECT_EQ(box.picture(), before);
        EXPECT_EQ(box.size(), QSize(50, 40));
    }
}
