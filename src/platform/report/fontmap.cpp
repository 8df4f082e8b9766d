#include "platform/report/fontmap.h"

#include <QFontDatabase>
#include <array>
#include <cmath>
#include <utility>

#include "platform/report/twips.h"

namespace rivo::report {

namespace {

const std::array<std::pair<QStringView, QStringView>, 4> kStandIns{{
    {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
    {u"ＭＳ 明朝", u"IPAMincho"},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},
}};

}  // namespace

QString printFace(const QString& designFace) {
    const QString face = designFace.trimmed();
    for (const auto& [design, standIn] : kStandIns)
        if (face == design) {
            const QString family = standIn.toString();
            return QFontDatabase::hasFamily(family) ? family : designFace;
        }
    return designFace;
}

QFont twipFont(const FontStyle& style, double scale) {
    QFont font(printFace(style.face));
    font.setPixelSize(std::max(1, int(std::lround(style.size * kTwipsPerPoint * scale))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

}  // namespace rivo::report
