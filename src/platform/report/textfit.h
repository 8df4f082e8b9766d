#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <functional>
#include <map>
#include <tuple>

#include "platform/report/drawitem.h"

namespace rivo::report {

// Fits printed text to its box, measured with the faces it prints in (the IPA faces, whose
// digits are wider than the original faces'). It keeps the fonts it has measured, so a run of
// many pages measures each font once.
class TextFit {
public:
    // A number as a field prints it: digits with thousands separators and decimals, a sign, a
    // yen mark, a closing "-", "円" or "%", blanks around it; one line.
    [[nodiscard]] static bool isNumber(const QString& text);

    // The font size a text item prints at. A number wider than its box less a point: the
    // largest size up to its own at which it fits that, so no digit is cut and it never runs
    // into a number beside it (down to one point). Any other
    // text that would not print whole in its box (a line wider than the box, more lines than
    // it holds; wrapped lines count, a closing line break does not): the largest size up to
    // its own at which it does, but not under 6 points; past that the page cuts it.
    double fittedSize(const DrawItem& item);
    // Whether the item prints whole at its own size.
    [[nodiscard]] bool fitsWhole(const DrawItem& item);

private:
    struct Measure {
        QFont font;
        QFontMetricsF metrics;
    };

    // The font of `style` at `twips` twentieths of a point.
    const Measure& measure(const FontStyle& style, int twips);
    double largestFitting(const FontStyle& style, const std::function<bool(const Measure&)>& fits,
                          int smallest);
    [[nodiscard]] static bool printsWhole(const QString& text, const DrawItem& item,
                                          const Measure& m);

    // A map, so a measure stays where it is while others are added.
    // Face, size in twips, bold, italic.
    using Key = std::tuple<QString, int, bool, bool>;
    std::map<Key, Measure> m_measures;
};

}  // namespace rivo::report
