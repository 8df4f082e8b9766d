#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

namespace rivo::report {

enum class Align { Left, Centre, Right };

// A font as the layout names it: the design face (mapped to an installed face only when
// drawn), its size in points and its weight.
struct FontStyle {
    QString face;
    double size = 9.0;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// A line of text at most this much too wide for its box is narrowed onto it rather than cut;
// narrower glyphs would no longer read well. Fitting and painting both follow it.
inline constexpr double kNarrowestSqueeze = 0.8;

// Where the page breaks a line of a text that wraps, besides the text's own line breaks.
enum class LineBreaks {
    Own,       // nowhere else: each line of a block stays one line
    Words,     // between words (text::wordBreaks)
    Anywhere,  // between any two characters, where no word fits the box's width
};

// One thing drawn on a laid-out page. Boxes are in twips from the paper's top-left corner.
struct DrawItem {
    enum class Kind { Text, Line, Rect, RoundRect, Picture };

    Kind kind = Kind::Text;
    QRectF box;
    // Text: the printed text, line breaks as "\n"; clipped to the box. Its font size is the
    // one it prints at, already fitted to the box (TextFit).
    QString text;
    FontStyle font;
    Align align = Align::Left;
    bool wordWrap = true;
    // Where a wrapping text breaks its lines; the fitting chooses it with the size.
    LineBreaks breaks = LineBreaks::Words;
    // Texts of one group print at one size on a page: the smallest any of them fits at.
    QString sizeGroup;
    // The narrowest a line of it may be set, as a share of its natural width (kNarrowestSqueeze
    // unless its control allows more).
    double narrowest = kNarrowestSqueeze;
    QColor color = Qt::black;
    // Line from box.topLeft() to box.bottomRight(); lines and shape borders in pixels of
    // weight (1 to 3), as the designs give them.
    double lineWeight = 1.0;
    // Corner radius of a rounded rectangle, twips.
    double radius = 0.0;
    QImage picture;
    // The name of the control that drew it, so tests can find items by name.
    QString source;
};

}  // namespace rivo::report
