#pragma once

#include "calendar/rowpatterns.h"
#include "platform/widgets/frame3d.h"

namespace rivo::widgets {
class CheckArray;
class NumberBox;
class OptionArray;
class PictureButton;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::calendar {

// The quick-marking panel Cn日付マーク: a rule, weekdays and a quantity for the current row.
class DayMarkPanel : public widgets::Frame3D {
    Q_OBJECT
public:
    explicit DayMarkPanel(QWidget* parent);

    MarkPanelState state() const;
    void setState(const MarkPanelState& state);

    widgets::TextBox* txt品名マーク = nullptr;
    widgets::OptionArray* Opt日付マーク = nullptr;
    widgets::CheckArray* Chk曜日 = nullptr;
    widgets::NumberBox* num指定数量 = nullptr;
    widgets::PictureButton* cmdマーク実行 = nullptr;
    widgets::PictureButton* cmdマーク設定閉じる = nullptr;
};

}  // namespace rivo::calendar
