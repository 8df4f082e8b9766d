#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

#include "platform/report/drawitem.h"

namespace rivo::report {

// One printed line of a text item: its characters (trailing blanks left out) and their width
// in twips at the item's size.
struct TextLine {
    int start = 0;
    int length = 0;
    double width = 0;
    // Ends where the text was wrapped, not at a line break of its own.
    bool wrapped = false;
};

// How a text item prints in its box, laid out once in twips with the twip-sized font.
// Fitting, the page on every device (preview, PDF, printers of any resolution) and the print
// checks use this one layout, so no device wraps a line where the fitting did not.
struct TextLines {
    // The item's text without its closing line breaks; lines index into it.
    QString text;
    QList<TextLine> lines;
    // From one line's top to the next, and the height of a line's glyphs.
    double pitch = 0;
    double lineHeight = 0;
    // The narrowing of every line: a line at most a fifth too wide is narrowed onto its box.
    double squeeze = 1.0;
    // The lines that show in the box, from the first: a further line shows only when at least
    // its upper half fits (a sliver of a line reads as a stray stroke).
    int shown = 0;
    // Every line shows whole: inside the box's width and, when there are several, its height.
    bool whole = false;

    QString lineText(int i) const { return text.mid(lines[i].start, lines[i].length); }
    // The line's left edge from the box's left, by the item's alignment; a line wider than
    // the box starts at its left edge, so a cut leaves the start readable.
    double lineLeft(int i, const DrawItem& item) const;
};

// Lays the item's text out at its font size with `metrics` (the twip-sized font of
// item.font), breaking lines as item.breaks allows when item.wordWrap is set. A single line of
// its own a little too wide (at most a fifth) is narrowed rather than wrapped: a wrap would
// leave a short word alone on a line.
[[nodiscard]] TextLines layOutLines(const DrawItem& item, const QFontMetricsF& metrics);

// The box that clips a text: a box lower than its line (a bracketed caption of 12 points in
// 212 twips) would cut the glyphs top and bottom, so a lone line gets its full height.
[[nodiscard]] QRectF textClip(const QRectF& box, double pitch);

}  // namespace rivo::report
