#pragma once

#include "core/ui/customertabs.h"

class QCheckBox;
class QPlainTextEdit;
class QWidget;

namespace rivo::core {
class ReceiptBlock;
class RegisterChoicePanel;
}  // namespace rivo::core
namespace rivo::grid {
class DataGrid;
class GridDropDown;
}  // namespace rivo::grid
namespace rivo::masters {
class ProductDetailPanel;
}
namespace rivo::widgets {
class BusyPanel;
class ComboBox;
class DateBox;
class Frame3D;
class NumberBox;
class PictureButton;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::slip {

// The widths of the line grid's shown columns in twips, 行番号 to 金額. The unit column holds
// three full-width characters (パック) whole; the product name gives up the room.
inline constexpr int kLineColumnTwips[] = {300, 5189, 1230, 809, 1154, 1260, 1500};

// The controls of the sales-slip screen, named as the layout names them (each is also the
// widget's objectName); the customer block's are in `customer`.
struct UdenUi {
    core::CustomerTabs customer;

    widgets::PictureButton* cmdMonBef = nullptr;
    widgets::PictureButton* cmdMonNext = nullptr;
    widgets::Frame3D* frame伝票番号 = nullptr;
    widgets::TextBox* txt伝票番号 = nullptr;
    widgets::Frame3D* frame日付 = nullptr;
    widgets::DateBox* txt日付 = nullptr;
    widgets::Frame3D* frame担当 = nullptr;
    widgets::PictureButton* cmdHint = nullptr;
    widgets::TextBox* txtTime = nullptr;

    QWidget* customerRow = nullptr;

    widgets::PictureButton* cmd請求先参照 = nullptr;
    QPlainTextEdit* txt備考 = nullptr;
    widgets::PictureButton* cmd備考 = nullptr;
    widgets::PictureButton* cmd備考登録 = nullptr;

    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd商品 = nullptr;
    widgets::PictureButton* cmd顧客参照 = nullptr;
    widgets::PictureButton* cmd登録 = nullptr;
    widgets::PictureButton* cmd削除 = nullptr;
    widgets::PictureButton* cmd元帳 = nullptr;
    widgets::PictureButton* cmd請求書 = nullptr;
    widgets::PictureButton* cmdクリア = nullptr;
    widgets::PictureButton* cmd行削除 = nullptr;
    widgets::PictureButton* cmd行挿入 = nullptr;
    widgets::PictureButton* cmd商品詳細 = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;
    QWidget* Label37 = nullptr;

    widgets::Frame3D* linesFrame = nullptr;
    grid::DataGrid* Grid明細 = nullptr;
    grid::GridDropDown* DD商品名 = nullptr;
    grid::GridDropDown* DD商品区分 = nullptr;
    grid::GridDropDown* DD単位 = nullptr;

    widgets::Frame3D* totalsFrame = nullptr;
    widgets::NumberBox* txt税抜計 = nullptr;
    widgets::NumberBox* txt税計 = nullptr;
    widgets::NumberBox* txt合計 = nullptr;

    widgets::BusyPanel* CnEntryMsg = nullptr;
    // The shared product detail panel and, for the code that reads them, three of its boxes.
    masters::ProductDetailPanel* Cn商品詳細 = nullptr;
    widgets::TextBox* txt品名 = nullptr;
    widgets::NumberBox* num単価 = nullptr;
    QCheckBox* Chkクイック = nullptr;
    core::RegisterChoicePanel* SelEnt = nullptr;
    widgets::ComboBox* cmb売上伝票用紙 = nullptr;
    widgets::Frame3D* Sel請求書 = nullptr;
    widgets::ComboBox* cmb請求明細用紙 = nullptr;
    // The receipt block and, for the code that reads them, its inner frame and boxes.
    core::ReceiptBlock* Cn但書 = nullptr;
    widgets::Frame3D* Cn但書1 = nullptr;
    widgets::ComboBox* cmb但書 = nullptr;
    widgets::DateBox* Dt領収証日付 = nullptr;
    widgets::NumberBox* num領収証金額 = nullptr;
    widgets::NumberBox* num領収証番号 = nullptr;
};

}  // namespace rivo::slip
