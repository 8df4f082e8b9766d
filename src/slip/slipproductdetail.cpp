#include "slip/slipproductdetail.h"

#include "slip/salesslip.h"

namespace rivo::slip {

namespace {
QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
QString cellText(const QString& s) { return s.isEmpty() ? QString() : s; }
}  // namespace

masters::ProductDetail ProductDetailOfLine(const SlipLine& line) {
    masters::ProductDetail d;
    d.名称 = boxText(line.商品名);
    d.商品区分 = boxText(line.商品区分);
    d.単位 = boxText(line.単位);
    d.単価 = line.単価;
    d.ふりがな = boxText(line.ふりがな);
    d.非課税 = line.非課税;
    d.クイック = line.クイック;
    return d;
}

void CopyProductDetail(const masters::ProductDetail& d, SlipLine& line) {
    // An empty box becomes an empty cell, which the work table keeps as Null.
    line.商品名 = cellText(d.名称);
    line.商品区分 = cellText(d.商品区分);
    line.単位 = cellText(d.単位);
    line.単価 = d.単価;
    line.非課税 = d.非課税;
    line.クイック = d.クイック;
    line.ふりがな = cellText(d.ふりがな);
}

}  // namespace rivo::slip
