/*
 * Applies the shared fonts and colours to labels, buttons and panels through the layoutFont,
 * setBackColor and setForeColor helpers and the Qt palette. Sizes and positions are left to the
 * caller.
 */
#include "core/ui/screenstyle.h"

#include <QLabel>
#include <QPalette>

#include "platform/widgets/fonts.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/standardicons.h"

namespace rivo::core {

QLabel* panelLabel(const QString& text, QWidget* parent, double pointSize) {
    auto* label = new QLabel(text, parent);
    label->setFont(widgets::layoutFont(widgets::kPGothic, pointSize));
    widgets::setBackColor(label, PanelBackColor);
    widgets::setForeColor(label, LabelForeColor);
    return label;
}

widgets::PictureButton* menuButton(const QString& name, const QString& caption,
                                   QStyle::StandardPixmap icon, QWidget* box) {
    auto* button = new widgets::PictureButton(caption, box);
    button->setObjectName(name);
    button->setPicture(widgets::standardIcon(icon));
    // A default only: callers with another look set the caption font again afterwards.
    button->setCaptionFont(widgets::layoutFont(widgets::kPGothic, 9));
    return button;
}

// Only the panel's own ground: the input boxes on it inherit the palette and keep their white
// (Base) ground.
void paintPanel(QWidget* panel) {
    QPalette p = panel->palette();
    // Changing a copy and setting it back keeps the panel's other palette roles.
    p.setColor(QPalette::Window, PanelBackColor);
    p.setColor(QPalette::Button, PanelBackColor);
    panel->setPalette(p);
    // Qt does not paint a plain child widget's own background unless this is set, so the Window
    // colour would not show.
    panel->setAutoFillBackground(true);
}

}  // namespace rivo::core
