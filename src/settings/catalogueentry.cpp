#include "settings/catalogueentry.h"

#include <array>

namespace rivo::settings {

namespace {

// In the order of their No; d710, e610, g610 and h610 keep their numbers though this program
// prints none of them.
constexpr std::array<const char16_t*, 19> kModels{
    u"d610", u"d620", u"d630", u"d640", u"d650", u"d710",  u"b610",  u"b620", u"b630", u"b640",
    u"b650", u"b710", u"b810", u"e610", u"g610", u"lc610", u"lc620", u"h610", u"q610"};

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

CatalogueEntry CatalogueEntry::of(const QVariant& kind, const QVariant& name,
                                  const QVariant& remark, const QVariant& no) {
    return {textOf(kind) + QStringLiteral("  ") + textOf(name) + QStringLiteral("\r\n") +
                textOf(remark),
            modelOf(no)};
}

QString CatalogueEntry::modelOf(const QVariant& no) {
    if (no.isNull()) return {};
    bool whole = false;
    const double value = no.toDouble(&whole);
    if (!whole || value != double(qint64(value)) || value < 1 || value > 2.0 * kModels.size())
        return {};
    return QString::fromUtf16(kModels[(qint64(value) - 1) / 2]);
}

QString CatalogueEntry::explanationText() {
    // No maker is named: the forms come from the shop's own supplier.
    return QStringLiteral("下表はこのプログラムで使える専用伝票のリストです。") +
           QStringLiteral("左端の欄に印の付いた伝票が、このプログラムで印刷できる伝票です。") +
           QStringLiteral(
               "明細行をダブルクリックすると伝票フォームが見れます。   "
               "伝票の規格、価格は変更される場合もあります。"
               "最新情報はお買い求めの販売店で確認して下さい。");
}

}  // namespace rivo::settings
