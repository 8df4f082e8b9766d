#pragma once

#include <QList>
#include <QString>
#include <QStyle>

#include "platform/widgets/fonts.h"
#include "platform/widgets/twips.h"

class QLabel;
class QWidget;

namespace rivo::widgets {
class Frame3D;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::masters {

// The pieces the master screens are laid out from, placed in twips.

// A caption on a panel: ＭＳ Ｐゴシック 11.25 in the label colour.
QLabel* panelCaption(QWidget* parent, const QString& caption, int left, int top, int width,
                     int height = 330);
// A bevelled box in the panel colour.
widgets::Frame3D* panelFrame(QWidget* parent, const QString& name, int left, int top, int width,
                             int height, bool raised = false);
// A picture button with its caption.
widgets::PictureButton* pictureButton(QWidget* parent, const QString& name, const QString& caption,
                                      QStyle::StandardPixmap picture, int left, int top, int width,
                                      int height);

// An input control named `name` on `parent` in the input font.
template <class W>
W* placed(W* w, QWidget* parent, const QString& name, int left, int top, int width,
          int height = 330) {
    w->setParent(parent);
    w->setObjectName(name);
    w->setFont(widgets::layoutFont(widgets::kGothic, 9.75));
    widgets::placeTwips(w, left, top, width, height);
    return w;
}

// One button of a screen's button row and the key spelled over it ("" for none).
struct KeyedButton {
    widgets::PictureButton** member;
    const char16_t* name;
    const char16_t* caption;
    QStyle::StandardPixmap picture;
    const char16_t* key;
};

// The button row in `box`: the key legend `Label37` on top, each key name over its button,
// and the buttons of equal width below it.
QWidget* buttonRow(QWidget* box, const QList<KeyedButton>& buttons, int buttonWidth);

}  // namespace rivo::masters
