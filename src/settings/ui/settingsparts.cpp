/*
 * Makes a caption for the settings screens: a panel label, left-aligned and vertically centred,
 * with its position and size converted from twips.
 */
#include "settings/ui/settingsparts.h"

#include <QLabel>

#include "core/ui/screenstyle.h"

namespace rivo::settings {

QLabel* captionAt(QWidget* parent, const QString& text, int left, int top, int width,
                  double pointSize, int height) {
    QLabel* label = core::panelLabel(text, parent, pointSize);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    widgets::placeTwips(label, left, top, width, height);
    return label;
}

}  // namespace rivo::settings
