#include "core/ui/screenstyle.h"

#include <QLabel>
#include <QPalette>

#include "platform/widgets/fonts.h"

namespace rivo::core {

QLabel* panelLabel(const QString& text, QWidget* parent, double pointSize) {
    auto* label = new QLabel(text, parent);
    label->setFont(widgets::layoutFont(widgets::kPGothic, pointSize));
    widgets::setBackColor(label, PanelBackColor);
    widgets::setForeColor(label, LabelForeColor);
    return label;
}

// Only the panel's own ground: the input boxes on it inherit the palette and keep their white
// (Base) ground.
void paintPanel(QWidget* panel) {
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, PanelBackColor);
    p.setColor(QPalette::Button, PanelBackColor);
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

}  // namespace rivo::core
