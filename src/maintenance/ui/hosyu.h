#pragma once

#include <memory>

#include "core/messages/rowsread.h"
#include "core/ui/screenwindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace rivo::core {
class AppShell;
class Context;
}  // namespace rivo::core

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
class TabControl;
}  // namespace rivo::widgets

namespace rivo::lookup {
class Lookups;
}

namespace rivo::archive {
class RemovableMedia;
}

namespace rivo::maintenance {

class HosyuLines;

inline constexpr char16_t kHosyuName[] = u"Hosyu";

// The maintenance screen: four pages for the opening balances and the recalculation, the
// data copies, the deletions, and the take-overs with the class propagation. It lays out the
// controls, forwards their events to the maintenance core and shows the results.
class Hosyu : public core::ScreenWindow {
    Q_OBJECT
public:
    Hosyu(core::AppShell& shell, lookup::Lookups& lookups);
    ~Hosyu() override;

    // Binds the grid, fits the date box to the era setting and presets the last page.
    void Forminit();
    void Clear売上期首();
    void Read売上期首();
    void Calc売上期首();

    void cmd顧客参照_Click();
    void cmd登録_Click();
    void cmd削除_Click();
    void cmd残高再計算_Click();
    void cmd一括削除_Click(int index);
    void cmd区分追加_Click();
    void cmdデータ変換_Click();
    void cmbアプリ名_Click();
    void cmdCnv参照_Click();
    void cmdCnv読込_Click();
    void cmd閉じる_Click();
    void cmdHD書込_Click();
    void cmdHD読込_Click();
    void cmdFD書込_Click();
    void cmdFD読込_Click();

private:
    void buildFrame();
    void buildOpeningPage(QWidget* page);
    void buildCopyPage(QWidget* page);
    void buildDeletionPage(QWidget* page);
    void buildConverterPage(QWidget* page);
    void wireEvents();
    void dateLeft();
    // Function keys of the first page act only while it is shown.
    void mapPageKey(int key, widgets::PictureButton* button);
    // Shows a floppy step's progress text in its panel; an empty text hides the panel.
    void showFddMessage(const QString& text);
    // After a load: the first page and the customer list show the data file, and when it was
    // replaced the other open screens learn that their slips changed.
    void reloadAfterDataFileChange(bool replaced);

    core::Context& m_ctx;
    core::RowsRead m_rowsRead;
    lookup::Lookups& m_lookups;
    bool m_loading = false;

public:
    widgets::TabControl* SSTab1 = nullptr;
    widgets::BusyPanel* CnEntryMsg = nullptr;
    QLabel* Label22 = nullptr;
    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;

    // Page 0: opening balances.
    widgets::Frame3D* ImFrame3D4 = nullptr;
    widgets::DateBox* txt日付 = nullptr;
    widgets::NumberBox* txt合計 = nullptr;
    grid::DataGrid* Grid明細 = nullptr;
    QLabel* Label18 = nullptr;
    widgets::PictureButton* cmd顧客参照 = nullptr;
    widgets::PictureButton* cmd登録 = nullptr;
    widgets::PictureButton* cmd削除 = nullptr;
    widgets::PictureButton* cmd残高再計算 = nullptr;
    widgets::Frame3D* Cn残高再計算 = nullptr;
    QLabel* Msg残高再計算 = nullptr;
    QLabel* lbl残高計算 = nullptr;
    widgets::PictureButton* cmdHint1 = nullptr;

    // Page 1: data copies.
    widgets::PictureButton* cmdHD書込 = nullptr;
    widgets::PictureButton* cmdFD書込 = nullptr;
    widgets::PictureButton* cmdHD読込 = nullptr;
    widgets::PictureButton* cmdFD読込 = nullptr;
    widgets::ComboBox* cmbFDD = nullptr;
    widgets::Frame3D* CnFddMsg = nullptr;
    QLabel* FddMsg = nullptr;
    widgets::PictureButton* cmdHint2 = nullptr;

    // Page 2: deletions; cmd一括削除[0] is cmd一括削除1.
    widgets::ComboBox* cmb顧客 = nullptr;
    widgets::PictureButton* cmd一括削除[7] = {};
    widgets::PictureButton* cmdHint3 = nullptr;

    // Page 3: take-overs and class propagation.
    widgets::PictureButton* cmdデータ変換 = nullptr;
    widgets::PictureButton* cmd区分追加 = nullptr;
    QGroupBox* grpConvert = nullptr;
    widgets::ComboBox* cmbアプリ名 = nullptr;
    QLineEdit* txtSrcPath = nullptr;
    widgets::PictureButton* cmdCnv参照 = nullptr;
    widgets::PictureButton* cmdCnv読込 = nullptr;
    widgets::Frame3D* Cnコンバート = nullptr;
    // How far a take-over is (table, rows), with its cancel button; above Cnコンバート.
    widgets::BusyPanel* CnCnvMsg = nullptr;
    QLabel* lblコンバートタイトル = nullptr;
    QLabel* Lblコンバート = nullptr;
    QLabel* lblコンバート2 = nullptr;
    widgets::PictureButton* cmdHint4 = nullptr;

    HosyuLines* lines = nullptr;

private:
    std::unique_ptr<archive::RemovableMedia> m_media;
};

}  // namespace rivo::maintenance
