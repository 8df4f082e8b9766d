#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <tuple>

#include "platform/report/document.h"

class QPainter;
class QPagedPaintDevice;

namespace rivo::report {

// Draws laid-out pages. The painter's coordinates must be twips from the paper's top-left
// corner (scale the painter to the device first); preview, printer and PDF all draw through
// here, so they show the same page. It keeps the fonts it has drawn with, so a run of many
// pages drawn by one PagePainter makes each font once.
class PagePainter {
public:
    void paint(QPainter& painter, const Page& page);

    enum class Extent { Lines, Words };
    // Where the lines of a text item print, in twips: each line's glyphs (or each run of them
    // between blanks) as laid out, narrowed or cut as drawn, inside the clip of its box. Empty
    // for anything but text.
    static QList<QRectF> printedLines(const DrawItem& item, Extent extent = Extent::Lines);

private:
    struct TextFont {
        // Sized and resolved for the device the text is laid out on.
        QFont font;
        // The twip-sized font's metrics, which the lines are laid out with.
        QFontMetricsF twipMetrics;
    };

    void drawText(QPainter& painter, const DrawItem& item);
    const TextFont& textFont(const FontStyle& style, double scale, const QPaintDevice* device);

    // Face, size, bold, italic, painter scale, device resolution.
    using Key = std::tuple<QString, double, bool, bool, double, int>;
    std::map<Key, TextFont> m_fonts;
};

// Draws one page with fonts of its own (a single page, as the preview shows it).
void paintPage(QPainter& painter, const Page& page);

// Paints every page, a sheet each, onto a printer or PDF writer drawn for `dotsPerInch`. False
// when the device cannot be opened (a file that cannot be written), a sheet cannot be begun or
// the job cannot be ended.
[[nodiscard]] bool paintPages(QPagedPaintDevice& device, const Document& pages, int dotsPerInch);

// The painter scale that maps twips onto a device of `dotsPerInch`.
inline double twipScale(double dotsPerInch) { return dotsPerInch / 1440.0; }

}  // namespace rivo::report
