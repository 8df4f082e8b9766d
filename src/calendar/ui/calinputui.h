/*
 * Holds the calendar screen's controls in one plain struct, so that the slip view, the totals and
 * the register panel all work on the same widgets through one const reference. The constness
 * covers the pointers and not the widgets, so those helpers can still change what a box shows. The
 * struct deletes nothing, and its pointers are null until the screen is built; they must be set
 * before a helper such as CalInputTotals, whose constructor already uses them, is created.
 */
#pragma once

#include "core/ui/customertabs.h"

class QLabel;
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
class NumberBox;
class PictureButton;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::calendar {

class DayMarkPanel;

// The controls of the sales calendar, named as the layout names them (each is also the
// widget's objectName); the customer block's are in `customer`.
struct CalInputUi {
    // Held by value, which is why its header is included while the widget types are only declared.
    // Besides controls it carries asFilled, which travels with the slip.
    core::CustomerTabs customer;

    widgets::PictureButton* cmd前番号 = nullptr;
    widgets::PictureButton* cmd次番号 = nullptr;
    // Its text colour is state too: CalInputSlipView::numberIsRed() reads it back.
    widgets::TextBox* txt伝票番号 = nullptr;
    widgets::DateBox* txt日付 = nullptr;
    widgets::PictureButton* cmdHint = nullptr;
    widgets::TextBox* txtTime = nullptr;

    QWidget* customerRow = nullptr;
    widgets::PictureButton* cmd請求先参照 = nullptr;
    QPlainTextEdit* txt備考 = nullptr;
    widgets::PictureButton* cmd備考 = nullptr;

    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd商品 = nullptr;
    widgets::PictureButton* cmd顧客参照 = nullptr;
    widgets::PictureButton* cmd登録 = nullptr;
    widgets::PictureButton* cmd削除 = nullptr;
    widgets::PictureButton* cmd元帳 = nullptr;
    widgets::PictureButton* cmdクリア = nullptr;
    widgets::PictureButton* cmd行削除 = nullptr;
    widgets::PictureButton* cmd行挿入 = nullptr;
    widgets::PictureButton* cmd商品詳細 = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;

    widgets::DateBox* txt開始 = nullptr;
    widgets::DateBox* txt終了 = nullptr;
    widgets::PictureButton* cmdMonBef = nullptr;
    widgets::PictureButton* cmdMonNext = nullptr;
    widgets::PictureButton* cmdカラム表示 = nullptr;
    widgets::PictureButton* cmdマーク設定 = nullptr;
    widgets::PictureButton* cmd数量クリア = nullptr;
    // The totals read the line being edited from here and the other lines from the work table.
    grid::DataGrid* Grid明細 = nullptr;
    grid::GridDropDown* DD商品名 = nullptr;
    // Emptied when the totals carry no quantity, whereas the three amounts below are set on each
    // recalculation.
    widgets::NumberBox* num数量計 = nullptr;
    widgets::NumberBox* txt税抜計 = nullptr;
    widgets::NumberBox* txt税計 = nullptr;
    widgets::NumberBox* txt合計 = nullptr;
    // A different box from the one of the same name in DayMarkPanel; this one goes into the slip
    // and gives a new customer's standard quantity.
    widgets::NumberBox* num指定数量 = nullptr;

    widgets::BusyPanel* CnEntryMsg = nullptr;
    masters::ProductDetailPanel* Cn商品詳細 = nullptr;
    core::RegisterChoicePanel* SelEnt = nullptr;
    core::ReceiptBlock* Cn但書 = nullptr;
    DayMarkPanel* Cn日付マーク = nullptr;
    widgets::DateBox* Dt領収証日付 = nullptr;
    widgets::NumberBox* num領収証金額 = nullptr;
    QLabel* lbl入金額 = nullptr;  // the payment beside the receipt amount, before printing
    widgets::NumberBox* num領収書番号MAX = nullptr;
    widgets::ComboBox* cmb但書 = nullptr;
};

}  // namespace rivo::calendar
