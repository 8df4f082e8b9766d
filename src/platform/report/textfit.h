#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "platform/report/drawitem.h"
#include "platform/report/textlines.h"

namespace rivo::report {

// Fits printed text to its box, measured with the faces it prints in (the IPA faces, whose
// digits are wider than the original faces'). It keeps the fonts it has measured, so a run of
// many pages measures each font once.
class TextFit {
public:
    // A number as a field prints it: digits with thousands separators and decimals, a sign, a
    // yen mark, a closing "-", "円" or "%", blanks around it; one line.
    [[nodiscard]] static bool isNumber(const QString& text);

    // Fits a text item to its box: sets the size it prints at and where its lines break.
    // A number wider than its box less a point: the largest size up to its own at which it
    // fits that, so no digit is cut and it never runs into a number beside it (down to one
    // point). Any other text (raised to 6 points where its own is smaller): the largest size up
    // to its own, not under 6 points, at which it prints whole (TextLines::whole), trying in turn
    // each line of a block on one line of its own, breaks between words, and breaks inside words
    // where no word fits the box. What still does not print whole prints at 6 points, cut by its
    // box.
    void fit(DrawItem& item);
    // Whether the item prints whole at its own size and breaks.
    [[nodiscard]] bool fitsWhole(const DrawItem& item);
    // The item's lines as the page prints them.
    [[nodiscard]] TextLines lines(const DrawItem& item);

private:
    struct Measure {
        QFont font;
        QFontMetricsF metrics;
    };

    // The font of `style` at `twips` twentieths of a point.
    const Measure& measure(const FontStyle& style, int twips);
    // The largest size in twips from the style's own down to `smallest` at which `fits`
    // holds; nothing when it holds at none.
    [[nodiscard]] std::optional<int> largestFitting(const FontStyle& style,
                                                    const std::function<bool(const Measure&)>& fits,
                                                    int smallest);

    // A map, so a measure stays where it is while others are added.
    // Face, size in twips, bold, italic.
    using Key = std::tuple<QString, int, bool, bool>;
    std::map<Key, Measure> m_measures;
};

}  // namespace rivo::report
