#pragma once

#include <QColor>
#include <QStyle>

#include "platform/widgets/colors.h"

class QLabel;
class QWidget;

namespace rivo::widgets {
class PictureButton;
}

namespace rivo::core {

// The look every screen shares.
inline const QColor PanelBackColor{widgets::fromBgr(0x00CDD1D1)};
inline const QColor LabelForeColor{widgets::fromBgr(0x00404000)};
inline const QColor TitleForeColor{widgets::fromBgr(0x00800000)};
inline const QColor HintEditBackColor{widgets::fromBgr(0x008080FF)};

// A label on a panel: ＭＳ Ｐゴシック at `pointSize`, LabelForeColor on PanelBackColor.
QLabel* panelLabel(const QString& text, QWidget* parent, double pointSize = 11.25);
// A button in a box of buttons: one of the style's standard pictures above a ＭＳ Ｐゴシック 9
// caption.
widgets::PictureButton* menuButton(const QString& name, const QString& caption,
                                   QStyle::StandardPixmap icon, QWidget* box);
// Gives a screen's filling panel and its boxes the panel colour.
void paintPanel(QWidget* panel);

}  // namespace rivo::core
