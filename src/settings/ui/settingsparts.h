#pragma once

#include <QString>
#include <QWidget>

#include "platform/widgets/twips.h"

class QLabel;

namespace rivo::settings {

// A control of a settings screen, named and placed in twips.
template <class W>
W* placed(W* w, QWidget* parent, const QString& name, int left, int top, int width,
          int height = 360) {
    w->setParent(parent);
    w->setObjectName(name);
    widgets::placeTwips(w, left, top, width, height);
    return w;
}

// A label on the panel colour, ＭＳ Ｐゴシック at `pointSize`, placed in twips.
QLabel* captionAt(QWidget* parent, const QString& text, int left, int top, int width,
                  double pointSize = 12, int height = 360);

}  // namespace rivo::settings
