#pragma once

#include "core/messages/rowsread.h"
#include "core/ui/screenwindow.h"

namespace rivo::core {
class Context;
class EntryWatch;
}  // namespace rivo::core

namespace rivo::grid {
class DataGrid;
class GridDropDown;
}  // namespace rivo::grid

namespace rivo::widgets {
class BusyPanel;
class ComboBox;
class Frame3D;
class PictureButton;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::lookup {
class Lookups;
}

namespace rivo::report {
class PrintTarget;
}

namespace rivo::layouts {
struct PrintContext;
}

namespace rivo::masters {

class ProductDetailPanel;
class SyohinGrid;

inline constexpr char16_t kSyohinName[] = u"syohin";

// The product master screen "商品一覧": the products listed by class and order in an
// editable grid, registered, deleted by mark, taken from the product lookup, printed as a
// list, and added or changed one at a time in the detail panel.
class Syohin : public core::ScreenWindow {
    Q_OBJECT
public:
    Syohin(core::AppShell& shell, lookup::Lookups& lookups, report::PrintTarget& printer,
           layouts::PrintContext& print);
    ~Syohin() override;

    void Forminit();
    void Clear商品マスタ();
    void Read商品マスタ();
    void Read商品マスタ単位();
    void Read商品区分();
    void LineDelete商品マスタ();
    void AddNewRec商品情報();
    void Clear商品詳細();
    void Entry商品詳細();

    // Button handlers, also run by the function keys.
    void cmd登録_Click();
    void cmd削除_Click();
    void cmd商品参照_Click();
    void cmd詳細_Click();
    void cmd新規_Click();
    void cmd詳細登録_Click();
    void cmd印刷サブ_Click(int index);

    widgets::ComboBox* cmb商品区分選択 = nullptr;
    widgets::ComboBox* cmb表示順 = nullptr;
    widgets::TextBox* txt商品数 = nullptr;
    grid::DataGrid* Grid商品マスタ = nullptr;
    grid::GridDropDown* DD商品マスタ区分 = nullptr;
    grid::GridDropDown* DD単位 = nullptr;
    widgets::BusyPanel* CnEntryMsg = nullptr;
    widgets::Frame3D* SelEnt = nullptr;
    ProductDetailPanel* Cn商品詳細 = nullptr;
    QWidget* Label37 = nullptr;

    widgets::PictureButton* cmd読込 = nullptr;
    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd商品参照 = nullptr;
    widgets::PictureButton* cmd登録 = nullptr;
    widgets::PictureButton* cmd削除 = nullptr;
    widgets::PictureButton* cmd印刷 = nullptr;
    widgets::PictureButton* cmd詳細 = nullptr;
    widgets::PictureButton* cmdクリア = nullptr;
    widgets::PictureButton* cmd新規 = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;
    widgets::PictureButton* cmdHint = nullptr;

private:
    void buildLayout();
    void buildPanels();
    void wireEvents();
    void showCount();

    core::Context& m_ctx;
    core::RowsRead m_rowsRead;
    lookup::Lookups& m_lookups;
    report::PrintTarget& m_printer;
    layouts::PrintContext& m_print;
    SyohinGrid* m_grid = nullptr;
    // The list's edits and the detail panel's, each settled by its own store, read or clear.
    core::EntryWatch* m_listEntries = nullptr;
    core::EntryWatch* m_detailEntries = nullptr;
};

}  // namespace rivo::masters
