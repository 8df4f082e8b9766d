#pragma once

#include "core/messages/rowsread.h"
#include "core/ui/screenwindow.h"

namespace rivo::core {
class AppShell;
class Context;
}  // namespace rivo::core

namespace rivo::grid {
class DataGrid;
class GridDropDown;
}  // namespace rivo::grid

namespace rivo::widgets {
class BusyPanel;
class DateBox;
class Frame3D;
class NumberBox;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::lookup {
class Lookups;
}

namespace rivo::payments {

class NdenLines;

inline constexpr char16_t kNdenName[] = u"Nden";

// The payment slip screen: all payments of one date as lines of a grid, with the commands
// that register, delete, propose open balances and post the ticked lines. It lays out the
// controls, forwards their events to the payment core and shows the results.
class Nden : public core::ScreenWindow {
    Q_OBJECT
public:
    Nden(core::AppShell& shell, lookup::Lookups& lookups);
    ~Nden() override;

    // Binds the grid and lists and fits the date box to the era setting.
    void Forminit();
    // Empties the grid and totals, today's date, lists refilled, normal button state.
    void Clear入金伝票();
    // Loads the payment slip of the date shown.
    void Read入金伝票();
    void Calc入金伝票();

    void cmd読込_Click();
    void cmdMonBef_Click();
    void cmdMonNext_Click();
    void cmd登録_Click();
    void cmd削除_Click();
    void cmd残高_Click();
    void cmdマーク登録_Click();
    void cmd元帳_Click();
    void cmd入金一覧_Click();
    void cmd顧客参照_Click();
    void cmdクリア_Click();

    // Normal state: registering on, marked posting off; the proposal state the reverse.
    void setProposalState(bool proposing);

protected:
    void activated() override;

private:
    void buildHeader();
    void buildGrid();
    void buildButtons();
    void wireEvents();
    void dateLeft();
    void stepDay(int days);
    // Opens a list screen once it exists; the hand-over is recorded either way.
    void openList(const QString& screen);

    core::Context& m_ctx;
    core::RowsRead m_rowsRead;
    lookup::Lookups& m_lookups;
    bool m_loading = false;

public:
    widgets::PictureButton* cmdMonBef = nullptr;
    widgets::PictureButton* cmdMonNext = nullptr;
    widgets::Frame3D* ImFrame3D3 = nullptr;
    widgets::DateBox* txt日付 = nullptr;
    widgets::NumberBox* num入金件数 = nullptr;
    widgets::NumberBox* txt合計 = nullptr;
    widgets::PictureButton* cmdHint = nullptr;
    widgets::PictureButton* cmd残高 = nullptr;
    widgets::PictureButton* cmdマーク登録 = nullptr;
    widgets::BusyPanel* lblMsg = nullptr;
    grid::DataGrid* Grid入金 = nullptr;
    grid::GridDropDown* DD入金名称 = nullptr;
    grid::GridDropDown* DDグループ名 = nullptr;
    grid::GridDropDown* DD金種 = nullptr;

    widgets::PictureButton* cmd読込 = nullptr;
    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd顧客参照 = nullptr;
    widgets::PictureButton* cmd登録 = nullptr;
    widgets::PictureButton* cmd削除 = nullptr;
    widgets::PictureButton* cmd入金一覧 = nullptr;
    widgets::PictureButton* cmd元帳 = nullptr;
    widgets::PictureButton* cmdクリア = nullptr;
    widgets::PictureButton* cmd行削除 = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;
    QWidget* Label37 = nullptr;

    NdenLines* lines = nullptr;
};

}  // namespace rivo::payments
