#include "platform/report/textfit.h"

#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "platform/report/fontmap.h"
#include "platform/report/twips.h"

namespace rivo::report {

namespace {

// Sizes are tried in the twips a twip-sized font is made of (a twentieth of a point).
constexpr int kSmallestTwips = 20;

int twipsOf(double size) { return std::max(1, int(std::lround(size * kTwipsPerPoint))); }

// Lines as the page lays them out in a box `width` wide.
int laidOutLines(const QString& text, const QFont& font, double width, bool wordWrap) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++count;
    }
    layout.endLayout();
    return count;
}

QString withoutClosingBreaks(QString text) {
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

}  // namespace

bool TextFit::isNumber(const QString& text) {
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("[ 　]*[¥￥\\\\]?[-+−△▲]?[¥￥\\\\]?[0-9０-９][0-9０-９,，]*"
                       "([.．][0-9０-９]*)?[-－円%％]?[ 　]*")));
    return number.match(text).hasMatch();
}

double TextFit::fittedSize(const DrawItem& item) {
    if (item.kind != DrawItem::Kind::Text || item.text.isEmpty()) return item.font.size;
    if (isNumber(item.text)) {
        return largestFitting(item.font, [&item](const Measure& m) {
            return m.metrics.horizontalAdvance(item.text) <= item.box.width();
        });
    }
    const QString block = withoutClosingBreaks(item.text);
    if (!block.contains(QLatin1Char('\n'))) return item.font.size;
    return largestFitting(item.font, [&](const Measure& m) {
        const int lines = laidOutLines(block, m.font, item.box.width(), item.wordWrap);
        return lines * m.metrics.lineSpacing() <= item.box.height();
    });
}

const TextFit::Measure& TextFit::measure(const FontStyle& style, int twips) {
    const Key key{style.face, twips, style.bold, style.italic};
    auto it = m_measures.find(key);
    if (it == m_measures.end()) {
        FontStyle sized = style;
        sized.size = twips / kTwipsPerPoint;
        const QFont font = twipFont(sized);
        it = m_measures.emplace(key, Measure{font, QFontMetricsF(font)}).first;
    }
    return it->second;
}

// Fitting shrinks steadily with the size, so halving the range of sizes finds the largest.
double TextFit::largestFitting(const FontStyle& style,
                               const std::function<bool(const Measure&)>& fits) {
    const int own = twipsOf(style.size);
    if (own <= kSmallestTwips || fits(measure(style, own))) return style.size;
    int low = kSmallestTwips;
    int high = own - 1;
    if (!fits(measure(style, low))) return low / kTwipsPerPoint;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (fits(measure(style, mid)))
            low = mid;
        else
            high = mid - 1;
    }
    return low / kTwipsPerPoint;
}

}  // namespace rivo::report
