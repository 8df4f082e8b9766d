#pragma once

#include "core/messages/rowsread.h"
#include "core/ui/screenwindow.h"
#include "invoicing/invoicelistpanel.h"
#include "invoicing/invoicelistperiod.h"

class QLabel;
class QRadioButton;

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
class TextBox;
}  // namespace rivo::widgets

namespace rivo::invoicing {

inline constexpr char16_t kSeikyuListName[] = u"SeikyuList";

// The invoice list "請求一覧": the billing targets with a balance at the end of a period, their
// ticks, and the batch prints of the ticked rows. It lays out the controls and forwards to the
// invoicing core.
class SeikyuList : public core::ScreenWindow {
    Q_OBJECT
public:
    explicit SeikyuList(core::AppShell& shell);
    ~SeikyuList() override;

    // Binds the grid and fits the period boxes to the era setting.
    void Forminit();
    void Clear請求一覧();
    void Read但書();

    void cmd読込_Click();
    void cmdMonBef_Click();
    void cmdMonNext_Click();
    void cmd印刷_Click();
    void cmd元帳_Click();
    void cmdクリア_Click();
    void cmd全選択_Click();
    void cmd全解除_Click();
    void cmd実行印刷_Click();
    void cmd選択閉じる_Click();

    // The boxes as the core reads them.
    InvoiceListPeriod period() const;
    InvoiceListPanel shownPanel() const;

protected:
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildGrid();
    void buildButtons();
    void buildPrintChoice();
    void buildReceiptPanel();
    void wireEvents();
    void read();
    void stepMonth(int direction);
    void tickAll(bool prn);
    void periodBoxLeft(widgets::DateBox* box, bool start);
    void setUpReceiptPanel();
    void resetIssueDate();
    void paperLeft();
    void runChosen();

    core::Context& m_ctx;
    core::RowsRead m_rowsRead;

public:
    widgets::PictureButton* cmdMonBef = nullptr;
    widgets::PictureButton* cmdMonNext = nullptr;
    widgets::Frame3D* ImFrame期間 = nullptr;
    widgets::DateBox* txt開始 = nullptr;
    widgets::DateBox* txt終了 = nullptr;
    QWidget* Label期間から = nullptr;
    widgets::TextBox* txt締日 = nullptr;
    widgets::PictureButton* cmdHint = nullptr;
    grid::DataGrid* Grid請求一覧 = nullptr;
    widgets::BusyPanel* lblMsg = nullptr;

    widgets::Frame3D* Sel印刷 = nullptr;
    QRadioButton* opt印刷選択[4] = {};
    widgets::NumberBox* nm印刷部数 = nullptr;
    widgets::DateBox* dt請求書印刷日 = nullptr;
    widgets::ComboBox* cmb請求明細用紙 = nullptr;
    widgets::PictureButton* cmd実行印刷 = nullptr;
    widgets::PictureButton* cmd選択閉じる = nullptr;

    widgets::Frame3D* Cn但書 = nullptr;
    widgets::Frame3D* Cn但書1 = nullptr;
    widgets::ComboBox* cmb但書 = nullptr;
    widgets::DateBox* Dt領収証日付 = nullptr;
    // Wide enough for a Western receipt date; an era date takes the issue date's width.
    static constexpr int kReceiptDateWidth = 1800;
    widgets::NumberBox* num領収証番号 = nullptr;
    QLabel* Lbl領収証番号印刷 = nullptr;

    widgets::PictureButton* cmd読込 = nullptr;
    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd印刷 = nullptr;
    widgets::PictureButton* cmd元帳 = nullptr;
    widgets::PictureButton* cmdクリア = nullptr;
    widgets::PictureButton* cmd全選択 = nullptr;
    widgets::PictureButton* cmd全解除 = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;
    QWidget* Label37 = nullptr;
};

}  // namespace rivo::invoicing
