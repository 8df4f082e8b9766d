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
