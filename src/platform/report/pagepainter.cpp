#include "platform/report/pagepainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "platform/report/fontmap.h"
#include "platform/report/textlines.h"

namespace rivo::report {

namespace {

// A design weight of 1 is one screen pixel, 15 twips.
QPen linePen(const DrawItem& item) {
    QPen pen(item.color);
    pen.setWidthF(item.lineWeight * 15.0);
    return pen;
}

}  // namespace

void PagePainter::paint(QPainter& painter, const Page& page) {
    for (const DrawItem& item : page.items) {
        painter.save();
        switch (item.kind) {
            case DrawItem::Kind::Text:
                drawText(painter, item);
                break;
            case DrawItem::Kind::Line:
                painter.setPen(linePen(item));
                painter.drawLine(item.box.topLeft(), item.box.bottomRight());
                break;
            case DrawItem::Kind::Rect:
                painter.setPen(linePen(item));
                painter.drawRect(item.box);
                break;
            case DrawItem::Kind::RoundRect:
                painter.setPen(linePen(item));
                painter.drawRoundedRect(item.box, item.radius, item.radius);
                break;
            case DrawItem::Kind::Picture:
                if (!item.picture.isNull()) painter.drawImage(item.box, item.picture);
                break;
        }
        painter.restore();
    }
}

// Text is drawn line by line as the twip layout broke it (layOutLines), each line with a font
// sized for the device: a font that the painter scales down loses the synthetic bold of faces
// without a bold cut (the IPA faces), so the preview showed bold titles plain. A device font
// sets glyphs a little wider or narrower than the twip-sized one; a line it sets wider than
// the layout gave it is narrowed back, so no printer's resolution makes a line spill out of
// its box. The lines keep the pitch of the twip-sized font, since a small device font rounds
// its line height up and would push the last line out of its box.
void PagePainter::drawText(QPainter& painter, const DrawItem& item) {
    const TextFont& font = textFont(item.font, painter.worldTransform().m22(), painter.device());
    const TextLines lines = layOutLines(item, font.twipMetrics);
    const QTransform toDevice = painter.worldTransform();
    painter.resetTransform();
    painter.setClipRect(toDevice.mapRect(textClip(item.box, lines.pitch)));
    painter.setPen(item.color);
    const double scale = toDevice.m11();
    for (int i = 0; i < lines.shown; ++i) {
        const TextLine& line = lines.lines[i];
        if (line.length == 0) continue;
        QTextLayout layout(lines.lineText(i), font.font);
        layout.setTextOption(QTextOption(Qt::AlignLeft));
        layout.beginLayout();
        QTextLine drawn = layout.createLine();
        drawn.setPosition(QPointF(0, 0));
        layout.endLayout();
        const double natural = drawn.naturalTextWidth();
        const double room = line.width * lines.squeeze * scale;
        const double narrowing = natural > room && natural > 0 ? room / natural : 1.0;
        const double width = natural * narrowing;
        const double boxWidth = item.box.width() * scale;
        double left = 0;
        if (width < boxWidth && item.align != Align::Left)
            left = item.align == Align::Right ? boxWidth - width : (boxWidth - width) / 2;
        painter.save();
        painter.translate(toDevice.map(item.box.topLeft() + QPointF(0, i * lines.pitch)) +
                          QPointF(left, 0));
        painter.scale(narrowing, 1.0);
        layout.draw(&painter, QPointF(0, 0));
        painter.restore();
    }
}

QList<QRectF> PagePainter::printedLines(const DrawItem& item, Extent extent) {
    QList<QRectF> out;
    if (item.kind != DrawItem::Kind::Text || item.text.isEmpty()) return out;
    const QFontMetricsF metrics(twipFont(item.font));
    const TextLines lines = layOutLines(item, metrics);
    const QRectF clip = textClip(item.box, lines.pitch);
    const auto add = [&](int i, double from, double to) {
        const QRectF drawn(item.box.left() + lines.lineLeft(i, item) + from * lines.squeeze,
                           item.box.top() + i * lines.pitch, (to - from) * lines.squeeze,
                           lines.lineHeight);
        const QRectF shown = drawn.intersected(clip);
        if (!shown.isEmpty()) out.append(shown);
    };
    for (int i = 0; i < lines.shown; ++i) {
        const TextLine& line = lines.lines[i];
        if (line.width <= 0) continue;
        if (extent == Extent::Lines) {
            add(i, 0, line.width);
            continue;
        }
        const QString text = lines.lineText(i);
        for (int c = 0; c < text.size();) {
            if (text.at(c).isSpace()) {
                ++c;
                continue;
            }
            int stop = c;
            while (stop < text.size() && !text.at(stop).isSpace()) ++stop;
            add(i, metrics.horizontalAdvance(text.left(c)),
                metrics.horizontalAdvance(text.left(stop)));
            c = stop;
        }
    }
    return out;
}

const PagePainter::TextFont& PagePainter::textFont(const FontStyle& style, double scale,
                                                   const QPaintDevice* device) {
    const int dpi = device ? device->logicalDpiY() : 0;
    const Key key{style.face, style.size, style.bold, style.italic, scale, dpi};
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        const QFont sized = twipFont(style, scale);
        // What QTextLayout does with a device given, done once here.
        TextFont made{device ? QFont(sized, device) : sized, QFontMetricsF(twipFont(style))};
        it = m_fonts.emplace(key, std::move(made)).first;
    }
    return it->second;
}

void paintPage(QPainter& painter, const Page& page) { PagePainter().paint(painter, page); }

bool paintPages(QPagedPaintDevice& device, const Document& pages, int dotsPerInch) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double scale = twipScale(dotsPerInch);
    PagePainter painted;
    for (int p = 0; p < pages.pageCount(); ++p) {
        if (p > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        painted.paint(painter, pages.page(p));
        painter.restore();
    }
    return painter.end();
}

}  // namespace rivo::report
