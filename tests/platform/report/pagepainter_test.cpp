#include "platform/report/pagepainter.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/report/fontmap.h"

using namespace rivo::report;

namespace {

// Draws `text` in a box `widthShare` of its natural width, at a tenth of a pixel per twip, and
// gives the ink columns of the first glyph (up to the first empty column) and of the whole.
std::pair<int, int> inkOf(const QString& text, double widthShare, bool wordWrap) {
    DrawItem item;
    item.text = text;
    item.font = {QStringLiteral("ＭＳ Ｐ明朝"), 36};
    item.wordWrap = wordWrap;
    const double natural = QFontMetricsF(twipFont(item.font)).horizontalAdvance(text);
    item.box = QRectF(100, 100, natural * widthShare, 900);
    Page page;
    page.items << item;
    QImage image(int(natural / 10) + 40, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(0.1, 0.1);
    paintPage(painter, page);
    painter.end();
    int first = -1, firstEnd = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y) ink = qGray(image.pixel(x, y)) < 128;
        if (ink && first < 0) first = x;
        if (!ink && first >= 0 && firstEnd < 0) firstEnd = x;
        if (ink) last = x;
    }
    return {firstEnd - first, last - first};
}

TEST(PagePainter, a_text_a_little_too_wide_is_narrowed_to_its_box_and_a_far_longer_one_cut) {
    for (bool wordWrap : {false, true}) {
        SCOPED_TRACE(wordWrap ? "word wrap" : "one line");
        const auto [glyph, whole] = inkOf(QStringLiteral("05/20"), 1.2, wordWrap);
        const auto [narrowGlyph, narrowWhole] = inkOf(QStringLiteral("05/20"), 0.9, wordWrap);
        EXPECT_NEAR(narrowGlyph, glyph * 0.9, 2) << "the first glyph is narrowed too";
        EXPECT_NEAR(narrowWhole, whole * 0.9, 3) << "and the last is not cut off";
        const auto [cutGlyph, cutWhole] = inkOf(QStringLiteral("05/20"), 0.6, wordWrap);
        EXPECT_EQ(cutGlyph, glyph) << "far too long: drawn at its size, cut by the box";
        EXPECT_LT(cutWhole, whole * 0.65);
    }
}

// The rows of ink of `text` drawn at 12 points in a box `height` twips high.
int inkRows(const QString& text, double height, bool wordWrap = true) {
    DrawItem item;
    item.text = text;
    item.font = {QStringLiteral("ＭＳ Ｐ明朝"), 12};
    item.wordWrap = wordWrap;
    item.box = QRectF(100, 300, 2000, height);
    Page page;
    page.items << item;
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(0.1, 0.1);
    paintPage(painter, page);
    painter.end();
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
        rows += ink;
    }
    return rows;
}

TEST(PagePainter, a_lone_line_in_a_low_box_shows_whole_and_no_sliver_of_a_next_line) {
    EXPECT_EQ(inkRows(QStringLiteral("[発行日]"), 212), inkRows(QStringLiteral("[発行日]"), 600));
    // A second line that would show less than its upper half is left out.
    EXPECT_EQ(inkRows(QStringLiteral("[発行日]\n[請求]"), 320),
              inkRows(QStringLiteral("[発行日]"), 320));
}

// A short word a little too wide for a box of two lines is narrowed onto one line, never broken
// over two; a far longer text still wraps. printedLines reports what the page draws.
TEST(PagePainter, a_word_a_little_too_wide_stays_on_one_line_and_a_long_text_wraps) {
    DrawItem item;
    item.font = {QStringLiteral("ＭＳ Ｐ明朝"), 12};
    item.text = QStringLiteral("ケース");
    const double natural = QFontMetricsF(twipFont(item.font)).horizontalAdvance(item.text);
    item.box = QRectF(0, 0, natural * 0.9, 600);
    const QList<QRectF> unit = PagePainter::printedLines(item);
    ASSERT_EQ(unit.size(), 1);
    EXPECT_LE(unit[0].right(), item.box.right() + 0.5);
    item.box.setWidth(natural * 0.6);
    EXPECT_EQ(PagePainter::printedLines(item).size(), 2);
}

}  // namespace
