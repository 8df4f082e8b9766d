/*
 * Lays out six buttons in a grid of three columns and two rows and reports a click as the button's
 * index through one signal. The panel does nothing else with a click: it neither hides itself nor
 * acts on the choice, not even for the close button.
 */
#include "core/ui/registerchoicepanel.h"

#include <QStyle>

#include "core/ui/screenstyle.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/standardicons.h"
#include "platform/widgets/twips.h"

namespace rivo::core {

RegisterChoicePanel::RegisterChoicePanel(QWidget* parent)
    : widgets::Frame3D(parent, Bevel::Raised) {
    setObjectName(QStringLiteral("SelEnt"));
    paintPanel(this);
    // The order must match the Choice enum, because the position in this list is the index that
    // `chosen` carries.
    const QStringList captions = {QStringLiteral("登録+印刷"), QStringLiteral("印刷"),
                                  QStringLiteral("登録"),      QStringLiteral("日付なし印刷"),
                                  QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"),   QStringLiteral("閉じる")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new widgets::PictureButton(captions[i], this);
        b->setObjectName(QStringLiteral("cmd登録サブ(%1)").arg(i));
        b->setPicture(widgets::standardIcon(QStyle::SP_DialogSaveButton));
        b->setFont(widgets::layoutFont(widgets::kPGothic, 9.75));
        // Index 4, for example, is column 1 of row 1: left 90 + 885 = 975, top 90 + 900 = 990.
        widgets::placeTwips(b, 90 + (i % 3) * 885, 90 + (i / 3) * 900, 885, 900);
        connect(b, &QToolButton::clicked, this, [this, i] { Q_EMIT chosen(i); });
    }
    setTwipsGeometry(2280, 3900, 2835, 1890);
    hide();
}

// The buttons are not kept in a field but found by object name, so the name pattern must stay the
// same as in the constructor. An index without a button gives null.
widgets::PictureButton* RegisterChoicePanel::button(int index) const {
    return findChild<widgets::PictureButton*>(QStringLiteral("cmd登録サブ(%1)").arg(index));
}

}  // namespace rivo::core
