/*
 * Turns a sheet design into pictures at two sizes and arranges the small ones into a background.
 * Both sizes go the same way: millimetres are scaled to a pixel rectangle, footOf and partsOf
 * divide it, and drawBlocks places the blocks by their fractions. The large picture adds headings,
 * stubs and captions through drawPart, while the small one shows bare blocks on the top copy only.
 * The helpers share one painter and mostly leave their pen and font set, so each sets what it
 * needs before drawing.
 */
#include "settings/tools/sheetpictures/sheetpainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "settings/tools/sheetpictures/sheetdesign.h"

namespace rivo::sheets {

namespace {

// Also fills the tractor holes, so that the desk seems to show through the paper.
const QColor kDesk{0xd8, 0xdc, 0xdc};
const QColor kInk{0x30, 0x40, 0x70};
const QColor kRule{0xa8, 0xb4, 0xcc};
const QColor kCut{0xc0, 0x30, 0x30};
// Carbonless copies are told apart by their tint.
const QColor kCopyTints[] = {Qt::white, QColor(0xfd, 0xe8, 0xee), QColor(0xe6, 0xf0, 0xfd),
                             QColor(0xfd, 0xfa, 0xdc)};
// At this scale an A4 sheet is 630 x 891 pixels.
constexpr double kLargeScale = 3.0;  // pixels per millimetre
// Pixels around the sheet, the same in both picture sizes.
constexpr int kMargin = 14;
constexpr double kTractorStripMm = 12.7;

// The size is in pixels, so text keeps its proportion to the drawing whatever resolution the image
// reports. Fractions are cut off: 13.9 gives 13.
QFont face(double pixels, bool bold = false) {
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(int(pixels));
    f.setBold(bold);
    return f;
}

// Puts the dash before the first digit: "D610" gives "D-610" and "LC610" gives "LC-610".
QString dashedCode(const QString& code) {
    int digits = 0;
    while (digits < code.size() && !code[digits].isDigit()) ++digits;
    return code.left(digits) + u'-' + code.mid(digits);
}

// How the operator knows the form: "D-610", or "A4白紙" for the plain pages.
QString formLabel(const SheetDesign& d) {
    return d.blankPaper ? QStringLiteral("A4白紙") : dashedCode(d.code);
}

// Maps a block's fractions to pixels. In a part at (14, 14) of 630 x 297, the box {0.04, 0.14,
// 0.46, 0.18} starts at (39.2, 55.6) and measures 289.8 x 53.5.
QRectF inside(const QRectF& area, const QRectF& fraction) {
    return {area.left() + fraction.left() * area.width(),
            area.top() + fraction.top() * area.height(), fraction.width() * area.width(),
            fraction.height() * area.height()};
}

// Saves and restores the painter, so the caller's pen survives the dashed red one.
void cutLine(QPainter& p, QPointF from, QPointF to) {
    p.save();
    p.setPen(QPen(kCut, 1.2, Qt::DashLine));
    p.drawLine(from, to);
    p.restore();
}

void drawBlocks(QPainter& p, const QRectF& area, const QList<SheetBlock>& blocks, bool captions,
                bool printedByProgram) {
    for (const SheetBlock& block : blocks) {
        const QRectF box = inside(area, block.box);
        // Set again for each block, because the frame and the caption of the block before changed
        // the pen.
        p.setPen(QPen(kRule, 1));
        for (int i = 1; i <= block.rules; ++i) {
            // Dividing by rules + 1 spaces the rules evenly and keeps them off the frame: four
            // rules in a 500 pixel box stand at 100, 200, 300 and 400.
            const double x = box.left() + box.width() * i / (block.rules + 1);
            p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        }
        for (int i = 1; i <= block.lines; ++i) {
            const double y = box.top() + box.height() * i / (block.lines + 1);
            p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        }
        // The frame comes after the rules and so covers their ends.
        p.setPen(QPen(kInk, 1.3, printedByProgram ? Qt::DotLine : Qt::SolidLine));
        p.drawRect(box);
        if (!captions) continue;
        p.setPen(kInk);
        // A quarter of the block's height, held between 9 and 13 pixels so that flat blocks stay
        // readable and tall ones do not shout.
        p.setFont(face(std::clamp(box.height() / 4, 9.0, 13.0)));
        // A nearly opaque white patch keeps the rules from running through the caption. It is one
        // text line high, so wrapped lines lie outside it.
        p.fillRect(QRectF(box.left() + 1, box.top() + 1,
                          p.fontMetrics().horizontalAdvance(block.caption) + 6,
                          p.fontMetrics().height() + 2),
                   QColor(255, 255, 255, 220));
        p.drawText(box.adjusted(4, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   block.caption);
    }
}

// The rectangle is taken by value because the stub shortens it here; the caller still needs the
// full part for its cut lines.
void drawPart(QPainter& p, QRectF part, const SheetDesign& d, const QString& title) {
    if (d.stubWidth > 0) {
        const QRectF stub(part.left(), part.top(), part.width() * d.stubWidth, part.height());
        p.setPen(kInk);
        p.setFont(face(14, true));
        p.drawText(stub.adjusted(0, 6, 0, 0), Qt::AlignHCenter | Qt::AlignTop, d.stubCaption);
        drawBlocks(p, stub, d.stubBlocks, true, d.blankPaper);
        cutLine(p, stub.topRight(), stub.bottomRight());
        // Moves the left edge and keeps the right one, so the title and the blocks below use only
        // the width beside the stub. This must follow the drawing of the stub.
        part.setLeft(stub.right());
    }
    // Needed again, as the stub's blocks may have left another pen and font.
    p.setPen(kInk);
    // The copy's title stands in the top tenth, which the blocks leave free.
    p.setFont(face(std::clamp(part.height() / 14, 13.0, 22.0), true));
    p.drawText(QRectF(part.left(), part.top() + 2, part.width(), part.height() * 0.10),
               Qt::AlignCenter, title);
    drawBlocks(p, part, d.blocks, true, d.blankPaper);
}

// Part titles win over the copies once there is at least one. A design with neither gets an empty
// heading, since value() returns a default string outside the list.
QString partTitle(const SheetDesign& d, int part) {
    return d.partTitles.isEmpty() ? d.copies.value(0) : d.partTitles.value(part);
}

// The stub cut off under the parts, or an empty rectangle.
QRectF footOf(const QRectF& sheet, const SheetDesign& d) {
    // With a foot height of 0 the rectangle has no height, which callers test with isEmpty and
    // partsOf subtracts without a special case.
    const double h = sheet.height() * d.footHeight;
    return QRectF(sheet.left(), sheet.bottom() - h, sheet.width(), h);
}

void drawTractorStrips(QPainter& p, const QRectF& sheet, double scale) {
    // The strip is the spacing of the holes as well: at the large scale 12.7 x 3 = 38.1 pixels,
    // with the first hole half a strip below the top edge.
    const double strip = kTractorStripMm * scale;
    const double radius = 2 * scale;
    p.setPen(QPen(kRule, 1));
    p.setBrush(kDesk);
    for (const double x : {sheet.left() + strip / 2, sheet.right() - strip / 2})
        for (double y = sheet.top() + strip / 2; y < sheet.bottom(); y += strip)
            p.drawEllipse(QPointF(x, y), radius, radius);
    // Without this, the frames drawn later with drawRect would be filled with the desk colour and
    // hide their rules.
    p.setBrush(Qt::NoBrush);
    cutLine(p, {sheet.left() + strip, sheet.top()}, {sheet.left() + strip, sheet.bottom()});
    cutLine(p, {sheet.right() - strip, sheet.top()}, {sheet.right() - strip, sheet.bottom()});
}

// The sheet's area inside its tractor strips, cut into its parts.
QList<QRectF> partsOf(const QRectF& sheet, const SheetDesign& d, double scale) {
    const double strip = d.tractorHoles ? kTractorStripMm * scale : 0;
    const QRectF body = sheet.adjusted(strip, 0, -strip, -footOf(sheet, d).height());
    QList<QRectF> parts;
    // For D620 at the large scale the sheet is 891 pixels high and the foot 374.2, so each of the
    // two parts is 258.4 high.
    const double w = body.width() / d.across, h = body.height() / d.down;
    // Row by row, left to right. The cut lines rely on this order when they compare a part with
    // the one before it.
    for (int r = 0; r < d.down; ++r)
        for (int c = 0; c < d.across; ++c)
            parts.append(QRectF(body.left() + c * w, body.top() + r * h, w, h));
    return parts;
}

// Joins the traits that apply: D620 gives "2枚複写・1枚2面", LC610 "単票・連続用紙". Blank paper returns early
// with a fixed text.
QString makeUp(const SheetDesign& d) {
    if (d.blankPaper) return QStringLiteral("罫線ごと印刷");
    QStringList words;
    words << (d.copies.size() > 1 ? QStringLiteral("%1枚複写").arg(d.copies.size())
                                  : QStringLiteral("単票"));
    if (d.across * d.down > 1) words << QStringLiteral("1枚%1面").arg(d.across * d.down);
    if (d.tractorHoles) words << QStringLiteral("連続用紙");
    return words.join(QStringLiteral("・"));
}

}  // namespace

QImage SheetPainter::large(const SheetDesign& d) {
    const QSizeF sheetPx = d.sizeMm * kLargeScale;
    // The sheet's size is cut to whole pixels and a margin added on each side: A4 gives 658 x 919.
    QImage image(QSize(int(sheetPx.width()) + 2 * kMargin, int(sheetPx.height()) + 2 * kMargin),
                 QImage::Format_RGB32);
    image.fill(kDesk);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(QPointF(kMargin, kMargin), sheetPx);
    // A shadow three pixels down and right; the white sheet painted next leaves just its edge
    // visible.
    p.fillRect(sheet.translated(3, 3), QColor(0xb0, 0xb4, 0xb4));
    p.fillRect(sheet, Qt::white);
    p.setPen(QPen(kInk, 1.5));
    p.drawRect(sheet);
    if (d.tractorHoles) drawTractorStrips(p, sheet, kLargeScale);
    const QList<QRectF> parts = partsOf(sheet, d, kLargeScale);
    for (int i = 0; i < parts.size(); ++i) drawPart(p, parts[i], d, partTitle(d, i));
    // The foot is no member of the parts list, so its caption, blocks and cut line are drawn here.
    if (const QRectF foot = footOf(sheet, d); !foot.isEmpty()) {
        p.setPen(kInk);
        p.setFont(face(16, true));
        p.drawText(foot.adjusted(0, 6, 0, 0), Qt::AlignHCenter | Qt::AlignTop, d.footCaption);
        drawBlocks(p, foot, d.footBlocks, true, d.blankPaper);
        cutLine(p, foot.topLeft(), foot.topRight());
    }
    // Starts at the second part, since a cut lies between two neighbours. A part further right
    // than the one before it gets a line down its left side, any other a line along its top.
    for (int i = 1; i < parts.size(); ++i) {
        const QRectF& part = parts[i];
        if (part.left() > parts[i - 1].left())
            cutLine(p, part.topLeft(), part.bottomLeft());
        else
            cutLine(p, part.topLeft(), part.topRight());
    }
    // Drawn last, so the label and the make-up stand over whatever reaches the bottom right
    // corner.
    p.setPen(kInk);
    p.setFont(face(12));
    p.drawText(sheet.adjusted(0, 0, -8, -4), Qt::AlignRight | Qt::AlignBottom,
               formLabel(d) + QStringLiteral("  ") + makeUp(d));
    return image;
}

QImage SheetPainter::small(const SheetDesign& d) {
    // The tighter of the two limits decides, so the sheet fits 190 x 230 pixels undistorted.
    // Portrait A4 is bound by height (230 / 297 = 0.774, about 163 wide), landscape A4 by width
    // (190 / 297 = 0.640, about 134 high).
    const double scale = std::min(190 / d.sizeMm.width(), 230 / d.sizeMm.height());
    const QSizeF sheetPx = d.sizeMm * scale;
    // At least one sheet is drawn even when a design lists no copies.
    const int copies = std::max<int>(1, d.copies.size());
    const int step = 9;
    const int captionHeight = 64;
    // Each further copy adds one step both ways: D640 with three copies is 162 + 28 + 18 = 208
    // pixels wide.
    QImage image(QSize(int(sheetPx.width()) + 2 * kMargin + step * (copies - 1),
                       int(sheetPx.height()) + 2 * kMargin + step * (copies - 1) + captionHeight),
                 QImage::Format_RGB32);
    image.fill(kDesk);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The bottom copy first, so the top one lies over the others.
    for (int i = copies - 1; i >= 0; --i) {
        const QRectF sheet(QPointF(kMargin + i * step, kMargin + i * step), sheetPx);
        // The index wraps after four tints, so a fifth copy would be white again.
        p.fillRect(sheet, d.blankPaper ? QColor(Qt::white) : kCopyTints[i % 4]);
        p.setPen(QPen(kInk, 1));
        p.drawRect(sheet);
        // The lower copies show only a narrow edge, so the detail goes on the top one alone.
        if (i == 0) {
            const QList<QRectF> parts = partsOf(sheet, d, scale);
            for (const QRectF& part : parts) drawBlocks(p, part, d.blocks, false, d.blankPaper);
            if (const QRectF foot = footOf(sheet, d); !foot.isEmpty()) {
                drawBlocks(p, foot, d.footBlocks, false, d.blankPaper);
                cutLine(p, foot.topLeft(), foot.topRight());
            }
            for (int n = 1; n < parts.size(); ++n)
                cutLine(p, parts[n].topLeft(),
                        parts[n].left() > parts[n - 1].left() ? parts[n].bottomLeft()
                                                              : parts[n].topRight());
            if (d.tractorHoles) drawTractorStrips(p, sheet, scale);
        }
    }
    // The band at the foot of the image; the lowest copy ends one margin above it.
    const QRectF caption(kMargin, image.height() - captionHeight, image.width() - 2 * kMargin,
                         captionHeight);
    p.setFont(face(15, true));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignTop, formLabel(d) + u' ' + d.title);
    p.setFont(face(12));
    QString makeUpLines = makeUp(d);
    // A single copy has nothing to tell apart, so its name is not listed.
    if (d.copies.size() > 1) makeUpLines += u'\n' + d.copies.join(QStringLiteral("・"));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, makeUpLines);
    return image;
}

QImage SheetPainter::catalogueBackground(const QList<SheetDesign>& designs) {
    QImage image(QSize(960, 480), QImage::Format_RGB32);
    image.fill(kDesk);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Faint enough that the list and its explanation read over it.
    p.setOpacity(0.18);
    // The position of the next picture; gaps and outer margins are 12 pixels.
    int x = 12, y = 12, rowHeight = 0;
    for (const SheetDesign& d : designs) {
        // All pictures become 140 pixels high, so rows begin at y = 12, 164 and 316. A fourth at
        // 468 would pass the 480 pixel edge.
        const QImage sheet = small(d).scaledToHeight(140, Qt::SmoothTransformation);
        if (x + sheet.width() > image.width()) {
            x = 12;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        // Stops instead of skipping: the later pictures are just as high and would not fit either.
        if (y + sheet.height() > image.height()) break;
        p.drawImage(x, y, sheet);
        x += sheet.width() + 12;
        rowHeight = std::max(rowHeight, sheet.height());
    }
    return image;
}

}  // namespace rivo::sheets
