/*
 * Paints a form's picture over the whole widget and then draws the guide items on top in list
 * order, so a later item covers an earlier one. The constructor loads the picture once; the items'
 * boxes stay in twips and are turned into pixels at each paint. The picture stretches with the
 * widget but the marks do not, so the two line up only at the size the twips were measured for.
 */
#include "printsettings/common/ui/sheetguide.h"

#include <QFileInfo>
#include <QPainter>

#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/twips.h"

namespace rivo::printsettings {

SheetGuide::SheetGuide(const QString& picturePath, const QList<GuideItem>& items, QWidget* parent)
    : QWidget(parent), m_items(items) {
    // A missing or unreadable file leaves the image null, which paintEvent takes as "draw the
    // marks only".
    if (QFileInfo::exists(picturePath)) m_picture.load(picturePath);
}

QColor SheetGuide::ground() const { return m_ground.value_or(palette().color(QPalette::Base)); }

void SheetGuide::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ground());
    if (!m_picture.isNull()) p.drawImage(rect(), m_picture);
    for (const GuideItem& item : m_items) {
        const QRect box = widgets::twipsRect(item.box.left(), item.box.top(), item.box.width(),
                                             item.box.height());
        p.setFont(widgets::layoutFont(widgets::kPGothic, item.pointSize));
        switch (item.kind) {
            case GuideItem::Kind::Label:
                if (item.back) p.fillRect(box, QColor(widgets::fromBgr(*item.back)));
                p.setPen(Qt::black);
                p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, item.text);
                break;
            case GuideItem::Kind::Frame:
                // A frame is filled even without its own colour, so the picture never shows
                // through behind its caption.
                p.fillRect(box, item.back ? QColor(widgets::fromBgr(*item.back))
                                          : palette().color(QPalette::Base));
                p.setPen(QPen(Qt::blue, 1));
                // A 1-pixel outline reaches one pixel past the rectangle's width and height, so it
                // is drawn one smaller to stay inside the filled box.
                p.drawRect(box.adjusted(0, 0, -1, -1));
                p.drawText(box, Qt::AlignCenter, item.text);
                break;
            case GuideItem::Kind::Line:
                p.setPen(QPen(item.color ? QColor(widgets::fromBgr(*item.color)) : Qt::red, 1));
                // A box taller than wide is a vertical mark.
                if (item.box.height() > item.box.width())
                    p.drawLine(box.topLeft(), box.bottomLeft());
                else
                    p.drawLine(box.topLeft(), box.topRight());
                break;
            case GuideItem::Kind::CutLine:
                p.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
                p.drawLine(box.left(), box.top(), box.right(), box.top());
                // The text takes the pen's colour, so the grey dotted pen must be replaced first.
                p.setPen(Qt::black);
                p.drawText(box.translated(0, 2), Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip,
                           item.text);
                break;
            case GuideItem::Kind::Mark: {
                // On its own patch of paper, so the sheet's rules do not run through it.
                QFont font = p.font();
                // Bold comes before measuring, since bold text is wider; the next item sets its
                // own font again.
                font.setBold(true);
                p.setFont(font);
                const QRect text = p.fontMetrics().boundingRect(
                    box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, item.text);
                p.fillRect(text.adjusted(-1, 0, 1, 0), palette().color(QPalette::Base));
                p.setPen(Qt::red);
                p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, item.text);
                break;
            }
        }
    }
}

}  // namespace rivo::printsettings
