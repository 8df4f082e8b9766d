#include "platform/report/textlines.h"

#include <algorithm>

#include "platform/text/wordbreaks.h"

namespace rivo::report {

namespace {

// Widths within this of the box fit it: a narrowed line is as wide as its box, give or take
// the rounding of the division.
constexpr double kTolerance = 0.01;

// Breaks one paragraph of the text (from, to) into lines no wider than `width` where `rule`
// allows, each line as long as it can be. A word wider than the box stays whole on a line of its
// own, too wide; only Anywhere breaks inside it.
class Wrapper {
public:
    Wrapper(const QString& text, const QFontMetricsF& metrics, double width)
        : m_text(text), m_metrics(metrics), m_width(width) {}

    int trimmedEnd(int from, int to) const {
        while (to > from && m_text.at(to - 1).isSpace()) --to;
        return to;
    }
    double widthOf(int from, int to) const {
        to = trimmedEnd(from, to);
        return to > from ? m_metrics.horizontalAdvance(m_text.mid(from, to - from)) : 0.0;
    }
    TextLine line(int from, int to, bool wrapped) const {
        return {from, trimmedEnd(from, to) - from, widthOf(from, to), wrapped};
    }

    void wrap(int from, int to, LineBreaks rule, QList<TextLine>& out) const {
        QList<int> words;
        bool wordsFound = false;
        int start = from;
        for (;;) {
            if (rule == LineBreaks::Own || widthOf(start, to) <= m_width) {
                out.append(line(start, to, false));
                return;
            }
            if (!wordsFound) {
                for (int b : text::wordBreaks(m_text.mid(from, to - from))) words.append(from + b);
                wordsFound = true;
            }
            int end = -1;
            int atBlank = -1;
            int beyond = -1;
            for (int b : words) {
                if (b <= start) continue;
                const double width = widthOf(start, b);
                if (width > m_width) {
                    beyond = b;
                    break;
                }
                end = b;
                if (m_text.at(b - 1).isSpace() && width >= m_width / 2) atBlank = b;
            }
            // A blank parts a name's pieces (a corporation and its clinic): the line ends there
            // rather than at a later word, where that fills at least half the line.
            if (atBlank >= 0) end = atBlank;
            if (end < 0 && rule == LineBreaks::Anywhere) end = lastCharacterFitting(start, to);
            if (end < 0) end = beyond;
            if (end < 0) {
                out.append(line(start, to, false));
                return;
            }
            out.append(line(start, end, true));
            start = end;
            while (start < to && m_text.at(start).isSpace()) ++start;
            if (start >= to) return;
        }
    }

private:
    // The furthest place inside a word at which the line still fits, at least one character
    // on: never between the halves of a surrogate pair or before a combining mark.
    int lastCharacterFitting(int start, int to) const {
        const auto boundary = [this](int at) {
            const QChar c = m_text.at(at);
            return !c.isLowSurrogate() && !c.isMark();
        };
        int end = start + 1;
        while (end < to && !boundary(end)) ++end;
        for (int next = end + 1; next < to; ++next) {
            if (!boundary(next)) continue;
            if (widthOf(start, next) > m_width) break;
            end = next;
        }
        return end < to ? end : -1;
    }

    const QString& m_text;
    const QFontMetricsF& m_metrics;
    double m_width;
};

}  // namespace

double TextLines::lineLeft(int i, const DrawItem& item) const {
    const double room = item.box.width() - lines[i].width * squeeze;
    if (room <= 0) return 0;
    switch (item.align) {
        case Align::Left:
            return 0;
        case Align::Centre:
            return room / 2;
        case Align::Right:
            return room;
    }
    return 0;
}

TextLines layOutLines(const DrawItem& item, const QFontMetricsF& metrics) {
    TextLines out;
    out.text = item.text;
    while (out.text.endsWith(QLatin1Char('\n'))) out.text.chop(1);
    out.pitch = metrics.lineSpacing();
    out.lineHeight = metrics.height();
    if (out.text.isEmpty()) {
        out.whole = true;
        return out;
    }
    const double width = item.box.width();
    const double height = item.box.height();
    const LineBreaks rule = item.wordWrap ? item.breaks : LineBreaks::Own;
    const Wrapper wrapper(out.text, metrics, width);
    const bool block = out.text.contains(QLatin1Char('\n'));
    if (!block) {
        const double natural = wrapper.widthOf(0, int(out.text.size()));
        if (natural > width && natural * item.narrowest <= width) {
            out.lines.append(wrapper.line(0, int(out.text.size()), false));
            out.squeeze = width / natural;
        } else {
            wrapper.wrap(0, int(out.text.size()), rule, out.lines);
        }
    } else {
        int from = 0;
        for (;;) {
            const int to = int(out.text.indexOf(QLatin1Char('\n'), from));
            wrapper.wrap(from, to < 0 ? int(out.text.size()) : to, rule, out.lines);
            if (to < 0) break;
            from = to + 1;
        }
        // A block of its own lines is narrowed as one; lines it wraps never are.
        if (!item.wordWrap) {
            double widest = 0;
            for (const TextLine& l : out.lines) widest = std::max(widest, l.width);
            if (widest > width && widest * item.narrowest <= width) out.squeeze = width / widest;
        }
    }
    const int count = int(out.lines.size());
    while (out.shown < count && out.shown * out.pitch < height &&
           (out.shown == 0 || out.shown * out.pitch + out.pitch / 2 <= height))
        ++out.shown;
    out.whole = out.shown == count && (count <= 1 || count * out.pitch <= height + kTolerance);
    for (const TextLine& l : out.lines)
        if (l.width * out.squeeze > width + kTolerance) out.whole = false;
    return out;
}

QRectF textClip(const QRectF& box, double pitch) {
    const double shortfall = pitch - box.height();
    const bool oneLineBox = box.height() < 2 * pitch;
    return oneLineBox && shortfall > 0 ? box.adjusted(0, -shortfall / 2, 0, shortfall) : box;
}

}  // namespace rivo::report
