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
// Text other than numbers shrinks no further: smaller, it no longer reads on paper.
constexpr int kSmallestTextTwips = 120;
// What a number leaves free of its box's width, in twips.
constexpr double kNumberMargin = 20;

int twipsOf(double size) { return std::max(1, int(std::lround(size * kTwipsPerPoint))); }

struct LaidOut {
    int lines = 0;
    double widest = 0;
};

// Lines as the page lays them out in a box `width` wide, and the widest of them.
LaidOut layOut(const QString& text, const QFont& font, double width, bool wordWrap) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    LaidOut out;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++out.lines;
        out.widest = std::max(out.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return out;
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
        // A number that filled its box would touch the number in the box beside it and read
        // as one with it: it keeps a point of its box free.
        const double room = item.box.width() - std::min(kNumberMargin, item.box.width() / 10);
        return largestFitting(
            item.font,
            [&item, room](const Measure& m) {
                return m.metrics.horizontalAdvance(item.text) <= room;
            },
            kSmallestTwips);
    }
    const QString block = withoutClosingBreaks(item.text);
    const auto whole = [&](const Measure& m) { return printsWhole(block, item, m); };
    return largestFitting(item.font, whole, kSmallestTextTwips);
}

bool TextFit::fitsWhole(const DrawItem& item) {
    if (item.kind != DrawItem::Kind::Text || item.text.isEmpty()) return true;
    return printsWhole(withoutClosingBreaks(item.text), item,
                       measure(item.font, twipsOf(item.font.size)));
}

// As the page prints it: wrapped within the box and every line inside it, or one line a little
// too wide that the page narrows (PagePainter).
bool TextFit::printsWhole(const QString& text, const DrawItem& item, const Measure& m) {
    const double width = item.box.width();
    const bool oneLine = !text.contains(QLatin1Char('\n'));
    if (oneLine && m.metrics.horizontalAdvance(text) <= width) return true;
    const double pitch = m.metrics.lineSpacing();
    // Every line whole inside the box: the page would cut a wrapped line's foot at the box's
    // bottom, or run it into the field below.
    const auto tallEnough = [&](int lines) {
        return lines <= 1 || lines * pitch <= item.box.height();
    };
    const LaidOut wrapped = layOut(text, m.font, width, item.wordWrap);
    if (wrapped.widest <= width && tallEnough(wrapped.lines)) return true;
    if (item.wordWrap && !oneLine) return false;
    const LaidOut unwrapped = layOut(text, m.font, width, false);
    return unwrapped.widest * kNarrowestSqueeze <= width && tallEnough(unwrapped.lines);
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
                               const std::function<bool(const Measure&)>& fits, int smallest) {
    const int own = twipsOf(style.size);
    if (own <= smallest || fits(measure(style, own))) return style.size;
    int low = smallest;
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
