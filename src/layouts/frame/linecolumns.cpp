#include "layouts/frame/linecolumns.h"

#include <algorithm>

#include "platform/report/report.h"

namespace rivo::layouts {

namespace {

// Two points: "9" and "25" read as one number when closer.
constexpr double kColumnGap = 40;

void endBefore(report::Control* whole, const report::Control* decimals) {
    if (!whole || !decimals) return;
    const double right = std::min(whole->box.right(), decimals->box.left() - kColumnGap);
    whole->box.setRight(std::max(whole->box.left(), right));
}

void startAfter(report::Control* unit, const report::Control* decimals) {
    if (!unit || !decimals || unit->box.left() < decimals->box.left()) return;
    const double shift = decimals->box.right() + kColumnGap - unit->box.left();
    if (shift <= 0) return;
    const double width = std::max(0.0, unit->box.width() - 2 * shift);
    unit->box = {unit->box.center().x() - width / 2, unit->box.top(), width, unit->box.height()};
}

}  // namespace

void KeepLineColumnsApart(report::Report& layout) {
    report::Control* quantityDecimals = layout.find(QStringLiteral("txt数量小数部"));
    endBefore(layout.find(QStringLiteral("txt数量")), quantityDecimals);
    endBefore(layout.find(QStringLiteral("txt単価")), layout.find(QStringLiteral("txt単価小数部")));
    startAfter(layout.find(QStringLiteral("txt単位")), quantityDecimals);
}

}  // namespace rivo::layouts
