#pragma once

#include "core/ui/screenwindow.h"
#include "layouts/frame/printheaders.h"

namespace rivo::core {
class Context;
}

namespace rivo::grid {
class DataGrid;
}

namespace rivo::widgets {
class BusyPanel;
class ComboBox;
class DateBox;
class Frame3D;
class NumberBox;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::lookup {
class Lookups;
}

namespace rivo::payments {

inline constexpr char16_t kNyukinListName[] = u"NyukinList";

// The payment list "入金一覧": the payments, discounts and slip payments of a period for every
// billing target or one, their total, the month steps, the print choice, and the slip behind
// a row opened in its own screen. It lays out the controls, forwards their events to the
// payment core and shows the results.
class NyukinList : public core::ScreenWindow {
    Q_OBJECT
public:
    NyukinList(core::AppShell& shell, lookup::Lookups& lookups);
    ~NyukinList() override;

    void Read入金一覧();
    // Binds the grid and fits the period boxes and date columns to the era setting.
    void Forminit();
    void Clear入金一覧();
    void AddCmd顧客名in入金一覧();
    void Read顧客グループ();
    void Prn入金一覧(bool preview);

    void cmd読込_Click();
    void cmdMonBef_Click();
    void cmdMonNext_Click();
    void cmd顧客参照_Click();
    void cmd印刷_Click();
    void cmd伝票_Click();
    void cmdクリア_Click();

protected:
    void activated() override;

private:
    void buildHeader();
    void buildGrid();
    void buildButtons();
    void buildPrintChoice();
    void wireEvents();
    void wireComboKeys();
    void stepMonth(int direction);
    void periodBoxLeft(widgets::DateBox* box, bool start);

    core::Context& m_ctx;
    lookup::Lookups& m_lookups;
    // What the page header prints: the customer, period and total of the last read.
    layouts::ListPrintHeader m_lastRead;

public:
    widgets::PictureButton* cmdMonBef = nullptr;
    widgets::PictureButton* cmdMonNext = nullptr;
    widgets::Frame3D* ImFrame期間 = nullptr;
    widgets::DateBox* txt開始 = nullptr;
    widgets::DateBox* txt終了 = nullptr;
    QWidget* Label期間から = nullptr;
    widgets::ComboBox* cmb表示順 = nullptr;
    widgets::NumberBox* txt合計 = nullptr;
    widgets::ComboBox* cmb顧客名 = nullptr;
    widgets::ComboBox* cmbグループ名 = nullptr;
    widgets::PictureButton* cmdHint = nullptr;
    grid::DataGrid* Grid明細 = nullptr;
    widgets::BusyPanel* lblMsg = nullptr;

    widgets::Frame3D* SelEnt = nullptr;
    widgets::PictureButton* cmd印刷サブ[3] = {};

    widgets::PictureButton* cmd読込 = nullptr;
    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd顧客参照 = nullptr;
    widgets::PictureButton* cmd印刷 = nullptr;
    widgets::PictureButton* cmd伝票 = nullptr;
    widgets::PictureButton* cmdクリア = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;
    QWidget* Label37 = nullptr;
};

}  // namespace rivo::payments
