#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStyle>
#include <initializer_list>

#include "platform/widgets/fonts.h"
#include "platform/widgets/twips.h"

class QLabel;
class QWidget;

namespace rivo::widgets {
class ComboBox;
class DateBox;
class Frame3D;
class NumberBox;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::core {

// The pieces the screens are laid out from, placed in twips. The screens come in two looks:
// the list screens (named captions at 12 points, input boxes at 11.25 and 360 twips high,
// buttons with a tooltip and 9-point captions) and the master and slip screens (captions at
// 11.25, input boxes at 9.75 and 330 twips high, buttons with 9.75-point captions).

// List screens: a named caption, 330 twips high.
QLabel* panelCaption(QWidget* parent, const QString& name, const QString& caption, int left,
                     int top, int width);
// Master and slip screens: a caption ＭＳ Ｐゴシック 11.25 in the label colour.
QLabel* panelCaption(QWidget* parent, const QString& caption, int left, int top, int width,
                     int height = 330);

// List screens: an input box in the boxes' font, 360 twips high (the sales list's boxes are
// 9.75 points).
template <class W>
W* inputBox(W* w, const QString& name, int left, int top, int width, double points = 11.25) {
    w->setObjectName(name);
    w->setFont(widgets::layoutFont(widgets::kGothic, points));
    widgets::placeTwips(w, left, top, width, 360);
    return w;
}

// Master and slip screens: an input control named `name` on `parent` in the input font.
template <class W>
W* placed(W* w, QWidget* parent, const QString& name, int left, int top, int width,
          int height = 330) {
    w->setParent(parent);
    w->setObjectName(name);
    w->setFont(widgets::layoutFont(widgets::kGothic, 9.75));
    widgets::placeTwips(w, left, top, width, height);
    return w;
}

// A new number box that shows its value right-aligned in `pattern`, to be placed.
widgets::NumberBox* numberBox(const QString& pattern, QWidget* parent = nullptr);
// `combo` made to take its text from its list only.
widgets::ComboBox* pickOnly(widgets::ComboBox* combo);

// The issue and receipt date boxes of an invoice print panel in the era setting's style
// (text::printDateBoxFormats): an era date shows with its era's name. The receipt box is
// `westernReceiptWidth` twips wide, or wider where that does not show its date whole.
void stylePrintDates(widgets::DateBox& issue, widgets::DateBox& receipt, const QString& era,
                     int westernReceiptWidth);

// The date boxes of an entry screen (the sales slip, the calendar) in the era setting's style:
// its patterns, and a width that shows a western or an era date.
void styleEntryDates(std::initializer_list<widgets::DateBox*> boxes, const QString& era);

// A bevelled box in the panel colour.
widgets::Frame3D* panelFrame(QWidget* parent, const QString& name, int left, int top, int width,
                             int height, bool raised = false);

// List screens: a picture button with its caption and tooltip.
widgets::PictureButton* pictureButton(QWidget* parent, const QString& name, const QString& caption,
                                      const QString& tip, QStyle::StandardPixmap picture, int left,
                                      int top, int width, int height);
// Master and slip screens: a picture button with its caption.
widgets::PictureButton* pictureButton(QWidget* parent, const QString& name, const QString& caption,
                                      QStyle::StandardPixmap picture, int left, int top, int width,
                                      int height);

// One button of a screen's button row, its tooltip and the key spelled over it ("" for none).
struct KeyedButton {
    widgets::PictureButton** member;
    const char16_t* name;
    const char16_t* caption;
    const char16_t* tip;
    QStyle::StandardPixmap picture;
    const char16_t* key;
};

// The button row of a list screen: buttons 930 twips high from 60 twips in, key names in the
// label colour. That of a master or slip screen: buttons 840 twips high from 45 twips in, key
// names in the panel's text colour.
enum class ButtonRowLook { List, Master };

// The button row in `row`: the key legend `Label37` on top, each key name over its button,
// and the buttons of equal width below it. Returns the legend.
QWidget* keyedButtonRow(QWidget* row, const QList<KeyedButton>& buttons, int buttonWidth,
                        ButtonRowLook look = ButtonRowLook::List);

// One button of a block without key names or tooltips.
struct PlainButton {
    widgets::PictureButton** member;
    const char16_t* name;
    const char16_t* caption;
    QStyle::StandardPixmap picture;
};

// Menu buttons on `parent`, `columns` to a row: the first in `first` (twips), each next one
// `step` twips across, and each next row `step` twips down. Returns them in order.
QList<widgets::PictureButton*> buttonBlock(QWidget* parent, const QList<PlainButton>& buttons,
                                           const QRect& first, QPoint step, int columns);

}  // namespace rivo::core
