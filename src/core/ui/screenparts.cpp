/*
 * Factory helpers that create, name, style and place the controls of the screens, so that a
 * screen's constructor needs little more than a list of positions. The single-control helpers
 * return the new control for further settings, while the button row and the button block work from
 * tables and also store each button in the caller's own pointer. Two further helpers restyle
 * existing date boxes for the era setting. Controls belong to the parent they are given, in the
 * usual Qt way.
 */
#include "core/ui/screenparts.h"

#include <QLabel>
#include <algorithm>

#include "core/ui/screenstyle.h"
#include "platform/text/datetext.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::core {

using widgets::placeTwips;

namespace {

widgets::PictureButton* placedButton(QWidget* parent, const QString& name, const QString& caption,
                                     QStyle::StandardPixmap picture, double captionPoints, int left,
                                     int top, int width, int height) {
    widgets::PictureButton* b = menuButton(name, caption, picture, parent);
    // Replaces the 9-point caption font that menuButton has already set.
    b->setCaptionFont(widgets::layoutFont(widgets::kPGothic, captionPoints));
    placeTwips(b, left, top, width, height);
    return b;
}

}  // namespace

QLabel* panelCaption(QWidget* parent, const QString& name, const QString& caption, int left,
                     int top, int width) {
    // The label paints the panel colour behind its text, unlike the captions of the other
    // overload.
    QLabel* l = panelLabel(caption, parent, 12);
    l->setObjectName(name);
    placeTwips(l, left, top, width, 330);
    return l;
}

QLabel* panelCaption(QWidget* parent, const QString& caption, int left, int top, int width,
                     int height) {
    // No ground of its own: these captions also stand on tab pages of another colour.
    auto* l = new QLabel(caption, parent);
    l->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    widgets::setForeColor(l, LabelForeColor);
    placeTwips(l, left, top, width, height);
    return l;
}

void stylePrintDates(widgets::DateBox& issue, widgets::DateBox& receipt, const QString& era,
                     int westernReceiptWidth) {
    const text::DateBoxFormats formats = text::printDateBoxFormats(era);
    // The formats go in first, so that the width below is measured for a box already in its final
    // style.
    for (widgets::DateBox* box : {&issue, &receipt}) box->setFormats(formats);
    // Every date of an era is as long, and the names of the eras are alike.
    const QString longest = text::formatDate(QDate(2020, 12, 28), formats.display);
    // Only the receipt box may grow, and it never gets narrower than the width asked for. The
    // issue box keeps its size, so its place on the panel must already be wide enough.
    receipt.resize(std::max(widgets::px(westernReceiptWidth), receipt.widthToShow(longest)),
                   receipt.height());
}

void styleEntryDates(std::initializer_list<widgets::DateBox*> boxes, const QString& era) {
    const bool western = text::isWesternEra(era);
    const text::DateBoxFormats formats = text::dateBoxFormats(era);
    for (widgets::DateBox* box : boxes) {
        // An era date needs more room: 2340 twips against 1335 for a western one. The left edge
        // stays, so the box grows to the right and the layout must leave that space free.
        box->resize(widgets::px(western ? 1335 : 2340), box->height());
        box->setFormats(formats);
    }
}

// Without a parent the box belongs to nobody until placed() or setParent() gives it one.
widgets::NumberBox* numberBox(const QString& pattern, QWidget* parent) {
    auto* n = new widgets::NumberBox(parent);
    n->setDisplayPattern(pattern);
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return n;
}

// Hands the same combo back, so that the call can be wrapped round a `new` inside a placing call.
widgets::ComboBox* pickOnly(widgets::ComboBox* combo) {
    combo->setPickOnly(true);
    return combo;
}

widgets::Frame3D* panelFrame(QWidget* parent, const QString& name, int left, int top, int width,
                             int height, bool raised) {
    auto* f = new widgets::Frame3D(
        parent, raised ? widgets::Frame3D::Bevel::Raised : widgets::Frame3D::Bevel::Sunken);
    f->setObjectName(name);
    paintPanel(f);
    f->setTwipsGeometry(left, top, width, height);
    return f;
}

widgets::PictureButton* pictureButton(QWidget* parent, const QString& name, const QString& caption,
                                      const QString& tip, QStyle::StandardPixmap picture, int left,
                                      int top, int width, int height) {
    widgets::PictureButton* b =
        placedButton(parent, name, caption, picture, 9, left, top, width, height);
    b->setToolTip(tip);
    return b;
}

widgets::PictureButton* pictureButton(QWidget* parent, const QString& name, const QString& caption,
                                      QStyle::StandardPixmap picture, int left, int top, int width,
                                      int height) {
    return placedButton(parent, name, caption, picture, 9.75, left, top, width, height);
}

QWidget* keyedButtonRow(QWidget* row, const QList<KeyedButton>& buttons, int buttonWidth,
                        ButtonRowLook look) {
    const bool list = look == ButtonRowLook::List;
    const int left = list ? 60 : 45, buttonHeight = list ? 930 : 840;
    // The buttons start right under the legend, at 30 + 270 = 300 twips.
    constexpr int legendTop = 30, legendHeight = 270, buttonTop = legendTop + legendHeight;
    auto* legend = new QWidget(row);
    legend->setObjectName(QStringLiteral("Label37"));
    // The legend is as wide as all the buttons together and shares their left edge, which keeps
    // each key name over its button.
    placeTwips(legend, left, legendTop, buttonWidth * int(buttons.size()), legendHeight);
    for (int i = 0; i < buttons.size(); ++i) {
        // `member` is the address of the caller's pointer and must not be null; the new button is
        // written through it and then used from there.
        const KeyedButton& s = buttons[i];
        *s.member = placedButton(row, QString::fromUtf16(s.name), QString::fromUtf16(s.caption),
                                 s.picture, list ? 9 : 9.75, left + i * buttonWidth, buttonTop,
                                 buttonWidth, buttonHeight);
        (*s.member)->setToolTip(QString::fromUtf16(s.tip));
        const QString key = QString::fromUtf16(s.key);
        // The list look takes its colours from panelLabel. The master look uses a bare label,
        // which keeps the inherited palette, so only its font has to be set.
        QLabel* label = list ? panelLabel(key, legend, 9.75) : new QLabel(key, legend);
        if (!list) label->setFont(widgets::layoutFont(widgets::kPGothic, 9.75));
        label->setAlignment(Qt::AlignCenter);
        // Placed relative to the legend, so `left` is not added again. With a list row of 900-wide
        // buttons, the third key stands at 1800 in the legend and its button at 60 + 1800 = 1860
        // in the row.
        placeTwips(label, i * buttonWidth, 0, buttonWidth, legendHeight);
    }
    return legend;
}

// `columns` must be at least 1, since it divides the index. `step` runs from one left or top edge
// to the next, so it has to include the button's own size, or the buttons overlap.
QList<widgets::PictureButton*> buttonBlock(QWidget* parent, const QList<PlainButton>& buttons,
                                           const QRect& first, QPoint step, int columns) {
    QList<widgets::PictureButton*> made;
    for (int i = 0; i < buttons.size(); ++i) {
        const PlainButton& b = buttons[i];
        *b.member = menuButton(QString::fromUtf16(b.name), QString::fromUtf16(b.caption), b.picture,
                               parent);
        // With three columns, index 4 falls in column 1 of row 1: one step across and one step
        // down from `first`.
        placeTwips(*b.member, first.x() + (i % columns) * step.x(),
                   first.y() + (i / columns) * step.y(), first.width(), first.height());
        made.append(*b.member);
    }
    return made;
}

}  // namespace rivo::core
