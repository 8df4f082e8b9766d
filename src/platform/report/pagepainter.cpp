#include "platform/report/pagepainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "platform/report/fontmap.h"

namespace rivo::report {

namespace {

double widestLine(const QTextLayout& layout) {
    double widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    return widest;
}

// A design weight of 1 is one screen pixel, 15 twips.
QPen linePen(const DrawItem& item) {
    QPen pen(item.color);
    pen.setWidthF(item.lineWeight * 15.0);
    return pen;
}

int alignFlags(Align a) {
    switch (a) {
        case Align::Left:
            return Qt::AlignLeft;
        case Align::Centre:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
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

// Lays `text` out in `box` as it prints; returns the horizontal squeeze of its lines (1 when
// they keep their width).
double PagePainter::layOutText(QTextLayout& layout, const DrawItem& item, const QRectF& box,
                               double pitch) {
    const QString& text = layout.text();
    QTextOption option(Qt::Alignment(alignFlags(item.align)));
    option.setWrapMode(item.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const auto layOut = [&layout, &box, pitch](double width) {
        layout.beginLayout();
        // A further line shows only when at least its upper half fits: a sliver of a wrapped
        // word under a one-line box reads as a stray stroke.
        for (int n = 0;
             n * pitch < box.height() && (n == 0 || n * pitch + pitch / 2 <= box.height()); ++n) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            line.setPosition(QPointF(0, n * pitch));
        }
        layout.endLayout();
    };
    layOut(box.width());
    // The stand-in faces set some characters (digits among them) a little wider than the faces
    // the forms were drawn for, so a date or amount that filled its box would lose its last
    // character: a line a little too wide is narrowed to fit; a far longer one is cut.
    const bool oneLineBox = box.height() < 2 * pitch;
    // A wrapped text in a box of one line shows only its first line: cut as well.
    const bool cut = layout.lineCount() > 0 &&
                     (widestLine(layout) > box.width() ||
                      (item.wordWrap && oneLineBox && layout.lineAt(0).textLength() < text.size()));
    // A single line a little too wide is narrowed onto its line rather than wrapped: a wrap
    // would break a short word ("ケー" over "ス").
    const bool wrapped = text.contains(QChar::LineSeparator) ? false : layout.lineCount() > 1;
    if ((!cut && !wrapped) || (item.wordWrap && text.contains(QChar::LineSeparator))) return 1.0;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layOut(box.width());
    const double widest = widestLine(layout);
    if (widest > box.width() && box.width() >= widest * kNarrowestSqueeze) {
        layOut(widest);
        return box.width() / widest;
    }
    if (item.wordWrap && widest > box.width()) {
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layOut(box.width());
    }
    return 1.0;
}

// A box lower than its line (a bracketed caption of 12 points in 212 twips) would cut the
// glyphs top and bottom: the clip gives a lone line its full height.
QRectF PagePainter::clipOf(const QRectF& box, double pitch) {
    const double shortfall = pitch - box.height();
    const bool oneLineBox = box.height() < 2 * pitch;
    return oneLineBox && shortfall > 0 ? box.adjusted(0, -shortfall / 2, 0, shortfall) : box;
}

QString PagePainter::lineText(const DrawItem& item) {
    QString text = item.text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Text is laid out in device units with a font sized for the device: a font that the painter
// scales down loses the synthetic bold of faces without a bold cut (the IPA faces), so the
// preview showed bold titles plain. The lines keep the pitch of the twip-sized font, since a
// small device font rounds its line height up and would push the last line out of its box.
void PagePainter::drawText(QPainter& painter, const DrawItem& item) {
    const QTransform toDevice = painter.worldTransform();
    const double scale = toDevice.m22();
    const QRectF box = toDevice.mapRect(item.box);
    const TextFont& font = textFont(item.font, scale, painter.device());

    QTextLayout layout(lineText(item), font.font);
    // Kept glyphs are drawn as laid out; without them drawing shapes the text a second time.
    layout.setCacheEnabled(true);
    const double squeeze = layOutText(layout, item, box, font.pitch);

    painter.resetTransform();
    painter.setClipRect(clipOf(box, font.pitch));
    painter.setPen(item.color);
    if (squeeze == 1.0) {
        layout.draw(&painter, box.topLeft());
        return;
    }
    painter.translate(box.topLeft());
    painter.scale(squeeze, 1.0);
    layout.draw(&painter, QPointF(0, 0));
}

QList<QRectF> PagePainter::printedLines(const DrawItem& item, Extent extent) {
    QList<QRectF> lines;
    if (item.kind != DrawItem::Kind::Text || item.text.isEmpty()) return lines;
    const QFont font = twipFont(item.font);
    const double pitch = QFontMetricsF(font).lineSpacing();
    QTextLayout layout(lineText(item), font);
    const double squeeze = layOutText(layout, item, item.box, pitch);
    const QRectF clip = clipOf(item.box, pitch);
    const QString& text = layout.text();
    const auto add = [&](const QTextLine& line, double from, double to) {
        const QRectF drawn(item.box.left() + from * squeeze, item.box.top() + line.y(),
                           (to - from) * squeeze, line.height());
        const QRectF shown = drawn.intersected(clip);
        if (!shown.isEmpty()) lines.append(shown);
    };
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.textLength() == 0 || line.naturalTextWidth() <= 0) continue;
        if (extent == Extent::Lines) {
            const QRectF natural = line.naturalTextRect();
            add(line, natural.left(), natural.right());
            continue;
        }
        const int end = line.textStart() + line.textLength();
        for (int c = line.textStart(); c < end;) {
            if (text.at(c).isSpace()) {
                ++c;
                continue;
            }
            int stop = c;
            while (stop < end && !text.at(stop).isSpace()) ++stop;
            add(line, line.cursorToX(c), line.cursorToX(stop));
            c = stop;
        }
    }
    return lines;
}

const PagePainter::TextFont& PagePainter::textFont(const FontStyle& style, double scale,
                                                   const QPaintDevice* device) {
    const int dpi = device ? device->logicalDpiY() : 0;
    const Key key{style.face, style.size, style.bold, style.italic, scale, dpi};
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        const QFont sized = twipFont(style, scale);
        // What QTextLayout does with a device given, done once here.
        TextFont made{device ? QFont(sized, device) : sized,
                      QFontMetricsF(twipFont(style)).lineSpacing() * scale};
        it = m_fonts.emplace(key, std::move(made)).first;
    }
    return it->second;
}

void paintPage(QPainter& painter, const Page& page) { PagePainter().paint(painter, page); }

}  // namespace rivo::report
