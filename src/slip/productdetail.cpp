/*
 * Moves product fields between a slip line, the detail panel and the product master. Text changes
 * form on the way: the panel and the master get "" for no text, while a line cell gets a null
 * string.
 */
#include "slip/productdetail.h"

#include "core/context.h"
#include "platform/db/recordset.h"
#include "slip/salesslip.h"

namespace rivo::slip {

namespace {
QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
// Null and "" both come out as null, so a line cell that held "" is null after a trip through the
// panel.
QString cellText(const QString& s) { return s.isEmpty() ? QString() : s; }
}  // namespace

ProductDetail ProductDetail::fromLine(const SlipLine& line) {
    ProductDetail d;
    d.名称 = boxText(line.商品名);
    d.商品区分 = boxText(line.商品区分);
    d.単位 = boxText(line.単位);
    d.単価 = line.単価;
    d.ふりがな = boxText(line.ふりがな);
    d.非課税 = line.非課税;
    d.クイック = line.クイック;
    return d;
}

void ProductDetail::copyTo(SlipLine& line) const {
    // An empty box becomes an empty cell, which the work table keeps as Null.
    line.商品名 = cellText(名称);
    line.商品区分 = cellText(商品区分);
    line.単位 = cellText(単位);
    line.単価 = 単価;
    line.非課税 = 非課税;
    line.クイック = クイック;
    line.ふりがな = cellText(ふりがな);
}

bool Entry商品詳細(core::Context& ctx, const ProductDetail& d) {
    // Only a completely empty name is skipped, and counts as success; a name of blanks is written
    // under exactly that text.
    if (d.名称.isEmpty()) return true;
    return db::upsertRow(ctx.DataDb, QStringLiteral("商品マスタ"),
                         {{QStringLiteral("名称"), d.名称}},
                         {{QStringLiteral("名称"), d.名称},
                          {QStringLiteral("商品区分"), boxText(d.商品区分)},
                          {QStringLiteral("単位"), boxText(d.単位)},
                          {QStringLiteral("単価"), d.単価.value_or(Money()).toVariant()},
                          {QStringLiteral("非課税"), d.非課税 ? 1 : 0},
                          {QStringLiteral("クイック"), d.クイック ? 1 : 0},
                          {QStringLiteral("ふりがな"), boxText(d.ふりがな)}});
}

}  // namespace rivo::slip
