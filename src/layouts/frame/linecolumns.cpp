/*
 * Shifts the edges of the fields around the decimals columns so that neighbouring numbers on a
 * line stay readable. The decimals fields are the fixed points: they are read, never moved. A
 * missing field arrives as null and both helpers then do nothing.
 */
#include "layouts/frame/linecolumns.h"

#include <algorithm>

#include "platform/report/report.h"

namespace rivo::layouts {

namespace {

// Two points: "9" and "25" read as one number when closer.
constexpr double kColumnGap = 40;

// Moves the right edge leftward only, and never past the left edge. With the decimals at 510, a
// field from 100 to 500 ends at 470.
void endBefore(report::Control* whole, const report::Control* decimals) {
    if (!whole || !decimals) return;
    const double right = std::min(whole->box.right(), decimals->box.left() - kColumnGap);
    whole->box.setRight(std::max(whole->box.left(), right));
}

// A centred field narrows on both sides, keeping its centre; another only gives up its left.
void startAfter(report::Control* field, const report::Control* decimals) {
    if (!field || !decimals || field->box.left() < decimals->box.left()) return;
    const double shift = decimals->box.right() + kColumnGap - field->box.left();
    if (shift <= 0) return;
    QRectF& box = field->box;
    if (field->align == report::Align::Centre) {
        // Both sides give up the shift, hence twice its size: left 500, width 300 and shift 40
        // give width 220 from 540, still centred on 650.
        const double width = std::max(0.0, box.width() - 2 * shift);
        box = {box.center().x() - width / 2, box.top(), width, box.height()};
    } else {
        box.setLeft(std::min(box.right(), box.left() + shift));
    }
}

}  // namespace

void KeepLineColumnsApart(report::Report& layout) {
    const report::Control* quantityDecimals = layout.find(QStringLiteral("txt数量小数部"));
    const report::Control* priceDecimals = layout.find(QStringLiteral("txt単価小数部"));
    endBefore(layout.find(QStringLiteral("txt数量")), quantityDecimals);
    endBefore(layout.find(QStringLiteral("txt単価")), priceDecimals);
    startAfter(layout.find(QStringLiteral("txt単位")), quantityDecimals);
    startAfter(layout.find(QStringLiteral("txt金額")), priceDecimals);
}

}  // namespace rivo::layouts
