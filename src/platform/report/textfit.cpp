#include "platform/report/textfit.h"

#include <QRegularExpression>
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

// The size a fitting gives: the style's own where it fits at that (or is no larger than the
// smallest), else the size found, else the smallest.
double sizeOf(const FontStyle& own, std::optional<int> twips, int smallest) {
    const int ownTwips = twipsOf(own.size);
    if (ownTwips <= smallest || twips == ownTwips) return own.size;
    return twips.value_or(smallest) / kTwipsPerPoint;
}

}  // namespace

bool TextFit::isNumber(const QString& text) {
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("[ 　]*[¥￥\\\\]?[-+−△▲]?[¥￥\\\\]?[0-9０-９][0-9０-９,，]*"
                       "([.．][0-9０-９]*)?[-－円%％]?[ 　]*")));
    return number.match(text).hasMatch();
}

void TextFit::fit(DrawItem& item) {
    if (item.kind != DrawItem::Kind::Text || item.text.isEmpty()) return;
    if (isNumber(item.text)) {
        const FontStyle own = item.font;
        // A number that filled its box would touch the number in the box beside it and read
        // as one with it: it keeps a point of its box free.
        const double room = item.box.width() - std::min(kNumberMargin, item.box.width() / 10);
        const auto fits = [&item, room](const Measure& m) {
            return m.metrics.horizontalAdvance(item.text) <= room;
        };
        item.breaks = LineBreaks::Words;
        item.font.size = sizeOf(own, largestFitting(own, fits, kSmallestTwips), kSmallestTwips);
        return;
    }
    // Smaller than 6 points, text no longer reads on paper: a layout's smaller size (a long
    // product name sized by its character count) prints at 6 points, narrowed or wrapped.
    item.font.size = std::max(item.font.size, kSmallestTextTwips / kTwipsPerPoint);
    const FontStyle own = item.font;
    // A block's lines (an address, a bank) read best each on a line of its own: smaller before
    // any of them wraps. A word is broken only where even the smallest size cannot hold it.
    QString text = item.text;
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    const bool block = text.contains(QLatin1Char('\n'));
    QList<LineBreaks> rules;
    if (!item.wordWrap)
        rules = {LineBreaks::Own};
    else if (block)
        rules = {LineBreaks::Own, LineBreaks::Words, LineBreaks::Anywhere};
    else
        rules = {LineBreaks::Words, LineBreaks::Anywhere};
    for (LineBreaks rule : rules) {
        item.breaks = rule;
        const auto whole = [&item](const Measure& m) { return layOutLines(item, m.metrics).whole; };
        if (const auto twips = largestFitting(own, whole, kSmallestTextTwips)) {
            item.font.size = sizeOf(own, twips, kSmallestTextTwips);
            return;
        }
    }
    item.font.size = sizeOf(own, std::nullopt, kSmallestTextTwips);
}

bool TextFit::fitsWhole(const DrawItem& item) {
    if (item.kind != DrawItem::Kind::Text || item.text.isEmpty()) return true;
    return lines(item).whole;
}

TextLines TextFit::lines(const DrawItem& item) {
    return layOutLines(item, measure(item.font, twipsOf(item.font.size)).metrics);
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

// Fitting shrinks steadily with the size, so halving the range of sizes finds the largest. A
// style at or under the smallest size is tried at its own size alone.
std::optional<int> TextFit::largestFitting(const FontStyle& style,
                                           const std::function<bool(const Measure&)>& fits,
                                           int smallest) {
    const int own = twipsOf(style.size);
    if (fits(measure(style, own))) return own;
    if (own <= smallest || !fits(measure(style, smallest))) return std::nullopt;
    int low = smallest;
    int high = own - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (fits(measure(style, mid)))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

}  // namespace rivo::report
