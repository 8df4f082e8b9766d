#pragma once

#include "platform/widgets/frame3d.h"

namespace rivo::widgets {
class PictureButton;
}

namespace rivo::core {

// The register choices SelEnt of the slip screens: the button array cmd登録サブ, two rows of
// "登録+印刷", "印刷", "登録" / "日付なし印刷", "ﾌﾟﾚﾋﾞｭｰ", "閉じる". `chosen` carries the index.
class RegisterChoicePanel : public widgets::Frame3D {
    Q_OBJECT
public:
    enum Choice { RegisterAndPrint = 0, Print, Register, UndatedPrint, Preview, Close };

    explicit RegisterChoicePanel(QWidget* parent);

    widgets::PictureButton* button(int index) const;

Q_SIGNALS:
    void chosen(int index);
};

}  // namespace rivo::core
