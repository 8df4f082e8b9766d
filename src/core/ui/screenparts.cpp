#include "core/ui/screenparts.h"

#include <QLabel>

#include "core/ui/screenstyle.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::core {

using widgets::placeTwips;

QLabel* panelCaption(QWidget* parent, const QString& name, const QString& caption, int left,
                     int top, int width) {
    QLabel* l = core::panelLabel(caption, parent, 12);
    l->setObjectName(name);
    placeTwips(l, left, top, width, 330);
    return l;
}

widgets::PictureButton* pictureButton(QWidget* parent, const QString& name, const QString& caption,
                                      const QString& tip, QStyle::StandardPixmap picture, int left,
                                      int top, int width, int height) {
    widgets::PictureButton* b = core::menuButton(name, caption, picture, parent);
    b->setToolTip(tip);
    placeTwips(b, left, top, width, height);
    return b;
}

QWidget* keyedButtonRow(QWidget* row, const QList<KeyedButton>& buttons, int buttonWidth) {
    constexpr int left = 60, legendTop = 30, legendHeight = 270, buttonTop = 300,
                  buttonHeight = 930;
    auto* legend = new QWidget(row);
    legend->setObjectName(QStringLiteral("Label37"));
    placeTwips(legend, left, legendTop, buttonWidth * int(buttons.size()), legendHeight);
    for (int i = 0; i < buttons.size(); ++i) {
        const KeyedButton& s = buttons[i];
        *s.member = pictureButton(row, QString::fromUtf16(s.name), QString::fromUtf16(s.caption),
                                  QString::fromUtf16(s.tip), s.picture, left + i * buttonWidth,
                                  buttonTop, buttonWidth, buttonHeight);
        QLabel* key = core::panelLabel(QString::fromUtf16(s.key), legend, 9.75);
        key->setAlignment(Qt::AlignCenter);
        placeTwips(key, i * buttonWidth, 0, buttonWidth, legendHeight);
    }
    return legend;
}

}  // namespace rivo::core
