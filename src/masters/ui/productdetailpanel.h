#pragma once

#include "masters/productdetail.h"
#include "platform/widgets/frame3d.h"

class QCheckBox;

namespace rivo::widgets {
class ComboBox;
class NumberBox;
class PictureButton;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::masters {

// The product detail panel "商品詳細": one product in plain boxes, hidden until a screen
// shows it. The screen decides what its three buttons do.
class ProductDetailPanel : public widgets::Frame3D {
    Q_OBJECT
public:
    explicit ProductDetailPanel(QWidget* parent);

    ProductDetail detail() const;
    void showDetail(const ProductDetail& detail);
    // Empties the boxes and the combos' texts; their lists stay.
    void clearBoxes();

    widgets::TextBox* txt品名 = nullptr;
    widgets::ComboBox* cmb商品区分 = nullptr;
    widgets::ComboBox* cmb単位 = nullptr;
    widgets::NumberBox* num単価 = nullptr;
    widgets::TextBox* txtふりがな = nullptr;
    QCheckBox* chk非課税 = nullptr;
    QCheckBox* Chkクイック = nullptr;
    widgets::PictureButton* cmd詳細登録 = nullptr;
    widgets::PictureButton* cmd詳細閉じる = nullptr;
    widgets::PictureButton* cmd詳細クリア = nullptr;
};

}  // namespace rivo::masters
