#include "platform/report/pagepainter.h"

#include <QPainter>
#include <QPen>

#include "platform/report/fontmap.h"

namespace rivo::report {

namespace {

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

void paintPage(QPainter& painter, const Page& page) {
    for (const DrawItem& item : page.items) {
        painter.save();
        switch (item.kind) {
            case DrawItem::Kind::Text: {
                // Text goes out in device units: a font that the painter scales down loses
                // the synthetic bold of faces without a bold cut (the IPA faces), so the
                // preview would show bold titles plain.
                const QTransform toDevice = painter.worldTransform();
                const QRectF box = toDevice.mapRect(item.box);
                painter.resetTransform();
                painter.setClipRect(box);
                painter.setFont(twipFont(item.font, toDevice.m22()));
                painter.setPen(item.color);
                painter.drawText(
                    box,
                    alignFlags(item.align) | Qt::AlignTop | (item.wordWrap ? Qt::TextWordWrap : 0),
                    item.text);
                break;
            }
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

}  // namespace rivo::report
