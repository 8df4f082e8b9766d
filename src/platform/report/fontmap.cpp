#include "platform/report/fontmap.h"

#include <QFontDatabase>
#include <QGuiApplication>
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

// Whether stand-in `n` is installed. Each hasFamily() asks fontconfig to resolve the name
// (tens of µs), and every text item drawn maps its face, so the answers are kept for the
// run. Without an application the database is empty: asked again, not kept.
bool standInInstalled(size_t n) {
    if (!qGuiApp) return QFontDatabase::hasFamily(kStandIns[n].second.toString());
    static const std::array<bool, kStandIns.size()> installed = [] {
        std::array<bool, kStandIns.size()> found{};
        for (size_t i = 0; i < kStandIns.size(); ++i)
            found[i] = QFontDatabase::hasFamily(kStandIns[i].second.toString());
        return found;
    }();
    return installed[n];
}

}  // namespace

QString printFace(const QString& designFace) {
    const QString face = designFace.trimmed();
    for (size_t n = 0; n < kStandIns.size(); ++n)
        if (face == kStandIns[n].first)
            return standInInstalled(n) ? kStandIns[n].second.toString() : designFace;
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
