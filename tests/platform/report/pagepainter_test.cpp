#include "platform/report/pagepainter.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/report/fontmap.h"
#include "support/printcheck.h"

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
// over two; a longer text wraps between its words, and inside a word only where the fitting
// allows it. printedLines reports what the page draws.
TEST(PagePainter, a_word_a_little_too_wide_stays_on_one_line_and_a_long_text_wraps_between_words) {
    DrawItem item;
    item.font = {QStringLiteral("ＭＳ Ｐ明朝"), 12};
    const auto naturalOf = [&item](const QString& text) {
        return QFontMetricsF(twipFont(item.font)).horizontalAdvance(text);
    };
    item.text = QStringLiteral("ケース");
    item.box = QRectF(0, 0, naturalOf(item.text) * 0.9, 600);
    const QList<QRectF> unit = PagePainter::printedLines(item);
    ASSERT_EQ(unit.size(), 1);
    EXPECT_LE(unit[0].right(), item.box.right() + 0.5);
    item.box.setWidth(naturalOf(item.text) * 0.6);
    EXPECT_EQ(PagePainter::printedLines(item).size(), 1) << "one word is never broken";
    item.breaks = LineBreaks::Anywhere;
    EXPECT_EQ(PagePainter::printedLines(item).size(), 2);

    item.text = QStringLiteral("北浜中央クリニック");
    item.breaks = LineBreaks::Words;
    item.box.setWidth(naturalOf(QStringLiteral("北浜中央クリ")));
    const QList<QRectF> lines = PagePainter::printedLines(item);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_NEAR(lines[0].width(), naturalOf(QStringLiteral("北浜中央")), 1);
    EXPECT_NEAR(lines[1].width(), naturalOf(QStringLiteral("クリニック")), 1);
}

// The page prints the lines the layout made on every device: a block whose widest line is as
// wide as its box prints each line whole inside the box at the printer dialog's resolution and
// at a coarse printer's, whose fonts set the glyphs a little wider or narrower (the check reads
// every glyph back from the PDFs).
TEST(PagePainter, a_block_prints_its_lines_whole_inside_its_box_at_every_resolution) {
    DrawItem item;
    // At 10 points both devices set the long line wider than the twip-sized font.
    item.font = {QStringLiteral("ＭＳ Ｐ明朝"), 10};
    const QStringList lines{QStringLiteral("〒541-0041"),
                            QStringLiteral("大阪府大阪市中央区北浜三丁目5番29号 北浜中央ビル12階"),
                            QStringLiteral("TEL 06-6222-3333  FAX 06-6222-4444"),
                            QStringLiteral("取引銀行 みずほ銀行 北浜中央支店 普通 1234567"),
                            QStringLiteral("　　　　 三井住友銀行 大阪本店営業部 当座 7654321"),
                            QStringLiteral("　　　　 りそな銀行 船場支店 普通 2468024")};
    item.text = lines.join(QLatin1Char('\n'));
    const QFontMetricsF metrics(twipFont(item.font));
    item.box = QRectF(3000, 2000, metrics.horizontalAdvance(lines[1]), 6 * metrics.lineSpacing());
    item.source = QStringLiteral("block");
    Document doc;
    doc.addPage().items << item;
    EXPECT_EQ(rivo::test::printFaults(doc, rivo::test::a4Portrait(), QStringLiteral("block")),
              QStringList());
}

}  // namespace
