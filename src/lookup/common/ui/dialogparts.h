#pragma once

#include <QPoint>
#include <QString>
#include <functional>

#include "lookup/kana/kanaindex.h"

class QLabel;
class QObject;
class QWidget;

namespace rivo::widgets {
class ButtonArray;
class Frame3D;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::lookup {

// The pieces both lookup dialogs are built from, so the two keep one look. Places in twips.

// A raised 3-D frame.
widgets::Frame3D* lookupFrame(const QString& name, QWidget* parent, int x, int y, int w, int h);

// A caption beside a search field: ＭＳ Ｐゴシック 12 on the frames' grey.
QLabel* captionLabel(const QString& text, QWidget* parent, int x, int y, int w, int h);

widgets::PictureButton* commandButton(const QString& name, const QString& caption, QWidget* parent,
                                      int x, int y, int w, int h);

// The 50 buttons of the kana index in `frame`, the top-left corner of button i at `place(i)`;
// a click reports the button's index through the returned array, which `owner` keeps.
widgets::ButtonArray* kanaIndexButtons(KanaIndexKind kind, QWidget* frame, QObject* owner,
                                       const std::function<QPoint(int)>& place);

// Over the middle of the screen the dialog opens on.
void centerOnScreen(QWidget* dialog);

}  // namespace rivo::lookup
