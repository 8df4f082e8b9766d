/*
 * Turns places on an A4 sheet into twips inside the sample picture and appends guide items there.
 * Nearly all positions pass through sheetPoint; sizes of labels, marks and gaps are fixed twips
 * added afterwards, so they do not scale with the picture. Places are worked out at the moment of
 * the call, so the profile's pictureWidth and pictureHeight must be final, and the height not
 * zero, before any mark is added.
 */
#include "printsettings/slips/guideparts.h"

#include <algorithm>

namespace rivo::printsettings::slips {

namespace {

using Kind = GuideItem::Kind;

constexpr double kSheetWidthMm = 210, kSheetHeightMm = 297;
constexpr double kPixelsPerMm = 3, kFramePixels = 14;
constexpr int kMarkHeight = 240, kMarkWidth = 480, kEdgeLine = 330;
constexpr double kMarkPoints = 9.75;

// The picture's pixels along a side of the sheet of `mm`.
double picturePixels(double mm) { return int(mm * kPixelsPerMm) + 2 * kFramePixels; }

// The sheet's edge is not the picture's edge: fraction 0 across the width gives 14 / 658, about
// 0.021, and 0.5 gives exactly the middle.
double pictureFraction(double fraction, double mm) {
    return (kFramePixels + fraction * mm * kPixelsPerMm) / picturePixels(mm);
}

void add(PrintFormProfile& p, Kind kind, QRect box, const QString& text = {},
         double points = kMarkPoints) {
    p.guide.append({kind, box, text, points});
}

// Twips of the picture's height as a fraction of the sheet's.
double sheetHeightOf(const PrintFormProfile& p, int twips) {
    return double(twips) / p.pictureHeight * picturePixels(kSheetHeightMm) /
           (kSheetHeightMm * kPixelsPerMm);
}

// A framed caption takes a part's 0.075, kept readable on the small parts and neat on A4.
int frameHeight(const PrintFormProfile& p, double partHeight) {
    const double twips = partHeight * kSheetHeightMm * kPixelsPerMm /
                         picturePixels(kSheetHeightMm) * p.pictureHeight;
    // Parts under 2200 twips get the lower bound of 165, parts of 3400 or more the upper bound of
    // 255.
    return std::clamp(int(twips * 0.075), 165, 255);
}

}  // namespace

QPoint sheetPoint(const PrintFormProfile& p, double x, double y) {
    return {int(pictureFraction(x, kSheetWidthMm) * p.pictureWidth),
            int(pictureFraction(y, kSheetHeightMm) * p.pictureHeight)};
}

void addTitleLabel(PrintFormProfile& p, double x, double y, const QString& title) {
    const QPoint at = sheetPoint(p, x, y);
    add(p, Kind::Label, {at.x(), at.y() - kMarkHeight / 2, 1080, kMarkHeight}, title, 9);
}

void addCopyGuide(PrintFormProfile& p, double top, double height, const QString& title,
                  const QString& shift, const QString& frameOffset) {
    // The title band is the part's top tenth, which the drawn blocks leave free.
    const double band = top + height * 0.05;
    if (!title.isEmpty()) addTitleLabel(p, 0.05, band, title);
    if (!shift.isEmpty()) {
        const QPoint t = sheetPoint(p, 0.05, band);
        // The label is 1080 wide, so the upright line stands 30 beyond it and the shift's mark 45
        // beyond the line, which is 15 thick.
        add(p, Kind::Line, {t.x() + 1110, t.y() - kMarkHeight / 2, 15, kMarkHeight});
        add(p, Kind::Mark, {t.x() + 1170, t.y() - kMarkHeight / 2, kMarkWidth, kMarkHeight}, shift);
    }
    // Returning here is right only while the frame offset is the last mark; anything added below
    // would be lost for parts without one.
    if (frameOffset.isEmpty()) return;
    const QPoint edge = sheetPoint(p, 0.64, top);
    add(p, Kind::Line, {edge.x(), edge.y(), kEdgeLine, 15});
    add(p, Kind::Mark, {edge.x() + kEdgeLine + 30, edge.y() + 15, kMarkWidth, kMarkHeight},
        frameOffset);
}

void addSheetMarks(PrintFormProfile& p, double tmX, double lmY, bool lmUnderLine) {
    const QPoint tm = sheetPoint(p, tmX, 0);
    add(p, Kind::Line, {tm.x(), tm.y(), kEdgeLine, 15});
    add(p, Kind::Mark, {tm.x() + kEdgeLine + 30, tm.y() + 15, kMarkWidth, kMarkHeight},
        QStringLiteral("TM"));
    const QPoint lm = sheetPoint(p, 0, lmY);
    // Under the line the mark clears its thickness of 15; above it the mark rises by its full
    // height.
    const int markTop = lmUnderLine ? lm.y() + 15 : lm.y() - kMarkHeight;
    add(p, Kind::Mark, {lm.x() + 30, markTop, kMarkWidth, kMarkHeight}, QStringLiteral("LM"));
    // Starts at the picture's edge, not the sheet's, so it crosses the frame and ends 330 inside
    // the sheet.
    add(p, Kind::Line, {0, lm.y(), lm.x() + kEdgeLine, 15});
}

void addCutLine(PrintFormProfile& p, double y, const QString& caption) {
    const QPoint left = sheetPoint(p, 0, y), right = sheetPoint(p, 1, y);
    add(p, Kind::CutLine, {left.x(), left.y(), right.x() - left.x() - 60, kMarkHeight}, caption,
        8.25);
}

void addFrame(PrintFormProfile& p, double x, double right, double y, double partHeight,
              const QString& caption) {
    const QPoint at = sheetPoint(p, x, y);
    const int h = frameHeight(p, partHeight);
    // Captions lower than 225, which means parts under about 3000 twips, take the smaller type.
    add(p, Kind::Frame, {at.x(), at.y(), sheetPoint(p, right, y).x() - at.x(), h}, caption,
        h < 225 ? 7.5 : 9);
}

void addFramePair(PrintFormProfile& p, double x, double right, double y, double partHeight,
                  const QString& first, const QString& second) {
    addFrame(p, x, right, y, partHeight, first);
    // addFrame expects a fraction of the sheet, so the first frame's height and a gap of 30 twips
    // are converted before they are added to `y`.
    addFrame(p, x, right, y + sheetHeightOf(p, frameHeight(p, partHeight) + 30), partHeight,
             second);
}

void addHeaderFrames(PrintFormProfile& p, double top, double height, const QString& suffix) {
    // The customer block spans a part's 0.14 to 0.32, the company block 0.21 to 0.32.
    addFramePair(p, 0.07, 0.45, top + height * 0.155, height, QStringLiteral("顧客情報") + suffix,
                 QStringLiteral("顧客名") + suffix);
    addFramePair(p, 0.61, 0.94, top + height * 0.20, height, QStringLiteral("自社名") + suffix,
                 QStringLiteral("自社情報") + suffix);
}

}  // namespace rivo::printsettings::slips
