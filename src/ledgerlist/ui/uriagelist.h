#pragma once

#include "core/messages/rowsread.h"
#include "core/ui/screenwindow.h"
#include "ledgerlist/salesheader.h"
#include "ledgerlist/saleslistview.h"

class QLabel;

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
class TextBox;
}  // namespace rivo::widgets

namespace rivo::lookup {
class Lookups;
}

namespace rivo::ledgerlist {

class SalesInvoicePanel;
class SalesPrintPanel;

inline constexpr char16_t kUriageListName[] = u"UriageList";

// The sales list screen: one customer's ledger lines for a period in one of four orders,
// the period's totals above them, the slip behind a row opened in its own screen, and the
// list and ledger-card prints, and the invoices of the customer and period shown. It lays out
// the controls and forwards to the list's core.
class UriageList : public core::ScreenWindow {
    Q_OBJECT
public:
    UriageList(core::AppShell& shell, lookup::Lookups& lookups);
    ~UriageList() override;

    void Forminit();
    void Clear売上一覧();
    void Clear売上一覧日付顧客なし();
    void AddCmd顧客名to売上一覧();
    void Read顧客グループ();
    void Readグループ顧客名();

    // The read sequence of the hand-over, the month buttons and the end box: busy panel,
    // totals emptied, list, totals.
    void readList();

    void cmd読込_Click();
    void cmdMonBef_Click();
    void cmdMonNext_Click();
    void cmd顧客参照_Click();
    void cmd品名_Click();
    void cmd請求書_Click();
    void cmd印刷_Click();
    void cmd売上伝票_Click();
    void cmdクリア_Click();

    // The boxes as the core reads them.
    SalesListView view() const;

protected:
    void activated() override;
    void closeEvent(QCloseEvent* event) override;
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildTotals();
    void buildGrid();
    void buildButtons();
    void wireEvents();
    void customerLeft();
    void startLeft();
    void endLeft();
    void endKey(int key);
    void stepPeriod(int direction);
    void showTotals(const HeaderTotals& totals);
    void clearTotals();
    void setPeriod(const QDate& start, const QDate& end);
    void printChosen(const QString& paper, bool preview);

    core::Context& m_ctx;
    core::RowsRead m_rowsRead;
    lookup::Lookups& m_lookups;
    bool m_reading = false;

public:
    widgets::Frame3D* ImFrame3D3 = nullptr;
    widgets::ComboBox* cmb顧客名 = nullptr;
    widgets::ComboBox* cmbグループ名 = nullptr;
    widgets::DateBox* txt開始 = nullptr;
    widgets::DateBox* txt終了 = nullptr;
    QLabel* Label15 = nullptr;
    widgets::NumberBox* txt締日 = nullptr;
    widgets::ComboBox* cmb読込順 = nullptr;
    widgets::TextBox* txt商品名 = nullptr;
    widgets::NumberBox* txt繰越 = nullptr;
    widgets::NumberBox* txt売上計 = nullptr;
    widgets::NumberBox* txt税計 = nullptr;
    widgets::NumberBox* txt売上合計 = nullptr;
    widgets::NumberBox* txt入金額 = nullptr;
    widgets::NumberBox* txt入金値引 = nullptr;
    widgets::NumberBox* txt残高 = nullptr;
    widgets::NumberBox* txt伝票枚数 = nullptr;
    QLabel* lbl消費税 = nullptr;
    grid::DataGrid* Grid売上一覧 = nullptr;
    widgets::BusyPanel* lblMsg = nullptr;
    SalesPrintPanel* SelEnt = nullptr;
    SalesInvoicePanel* invoicePanel = nullptr;

    widgets::PictureButton* cmdMonBef = nullptr;
    widgets::PictureButton* cmdMonNext = nullptr;
    widgets::PictureButton* cmdHint = nullptr;
    widgets::PictureButton* cmd読込 = nullptr;
    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd顧客参照 = nullptr;
    widgets::PictureButton* cmd品名 = nullptr;
    widgets::PictureButton* cmd請求書 = nullptr;
    widgets::PictureButton* cmd印刷 = nullptr;
    widgets::PictureButton* cmd売上伝票 = nullptr;
    widgets::PictureButton* cmdクリア = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;
    QWidget* Label37 = nullptr;
};

}  // namespace rivo::ledgerlist
