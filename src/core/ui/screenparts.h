#pragma once

#include <QList>
#include <QString>
#include <QStyle>

#include "platform/widgets/fonts.h"
#include "platform/widgets/twips.h"

class QLabel;
class QWidget;

namespace rivo::widgets {
class PictureButton;
}

namespace rivo::core {

// The pieces the list and slip screens are laid out from, placed in twips.

// A caption on a panel, 330 twips high.
QLabel* panelCaption(QWidget* parent, const QString& name, const QString& caption, int left,
                     int top, int width);

// An input box in the boxes' font, 360 twips high.
template <class W>
W* inputBox(W* w, const QString& name, int left, int top, int width) {
    w->setObjectName(name);
    w->setFont(widgets::layoutFont(widgets::kGothic, 11.25));
    widgets::placeTwips(w, left, top, width, 360);
    return w;
}

widgets::PictureButton* pictureButton(QWidget* parent, const QString& name, const QString& caption,
                                      const QString& tip, QStyle::StandardPixmap picture, int left,
                                      int top, int width, int height);

// One button of a screen's button row, its tooltip and the key spelled over it ("" for none).
struct KeyedButton {
    widgets::PictureButton** member;
    const char16_t* name;
    const char16_t* caption;
    const char16_t* tip;
    QStyle::StandardPixmap picture;
    const char16_t* key;
};

// The button row in `row`: the key legend `Label37` on top, each key name over its button,
// and the buttons of equal width below it. Returns the legend.
QWidget* keyedButtonRow(QWidget* row, const QList<KeyedButton>& buttons, int buttonWidth);

}  // namespace rivo::core
