#pragma once

#include <QWidget>

#include "masters/deliverypattern.h"

namespace rivo::widgets {
class CheckArray;
class ComboBox;
class NumberBox;
class OptionArray;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::masters {

// The tab "注文パターン": the delivery pattern of one product for the customer of the
// detail panel. It also stands for the customer's own default pattern, so it tells whether
// the operator changed it since it was last reset.
class PatternTab : public QWidget {
    Q_OBJECT
public:
    explicit PatternTab(QWidget* parent);

    DeliveryPattern pattern() const;
    void showPattern(const DeliveryPattern& pattern);
    // Unticks, clears the options and sets the quantity to 1; the product list stays.
    void resetControls();
    // True once the operator changed an option, a weekday or the quantity since the last
    // reset or shown pattern.
    [[nodiscard]] bool touched() const { return m_touched; }

    widgets::ComboBox* cmb品名 = nullptr;
    widgets::OptionArray* Opt日付マーク = nullptr;
    widgets::CheckArray* Chk曜日 = nullptr;
    widgets::NumberBox* num指定数量 = nullptr;
    widgets::PictureButton* cmd商品 = nullptr;
    widgets::PictureButton* cmd商品詳細 = nullptr;
    widgets::PictureButton* cmdパターン登録 = nullptr;
    widgets::PictureButton* cmdパターン削除 = nullptr;
    widgets::PictureButton* cmdパターンクリア = nullptr;

private:
    bool m_touched = false;
};

}  // namespace rivo::masters
