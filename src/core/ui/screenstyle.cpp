#include "core/ui/screenstyle.h"

#include <QLabel>

#include "platform/widgets/fonts.h"

namespace rivo::core {

QLabel* panelLabel(const QString& text, QWidget* parent, double pointSize) {
    auto* label = new QLabel(text, parent);
    label->setFont(widgets::layoutFont(widgets::kPGothic, pointSize));
    widgets::setBackColor(label, PanelBackColor);
    widgets::setForeColor(label, LabelForeColor);
    return label;
}

void paintPanel(QWidget* panel) { widgets::setBackColor(panel, PanelBackColor); }

}  // namespace rivo::core
