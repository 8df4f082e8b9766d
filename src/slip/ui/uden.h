#pragma once

#include <QWidget>
#include <memory>

#include "core/messages/rowsread.h"
#include "core/ui/customertabs.h"
#include "core/ui/receiptblock.h"
#include "core/ui/registerchoicepanel.h"
#include "core/ui/screenwindow.h"
#include "masters/ui/productdetailpanel.h"
#include "slip/salesslip.h"
#include "slip/slipcodelists.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace rivo::core {
class AppShell;
class Context;
class SlipNumberProposal;
}  // namespace rivo::core

namespace rivo::grid {
class DataGrid;
class GridDropDown;
}  // namespace rivo::grid

namespace rivo::widgets {
class BusyPanel;
class ComboBox;
class DateBox;
class Frame3D;
class NumberBox;
class PictureButton;
class TabControl;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::lookup {
class Lookups;
}  // namespace rivo::lookup

namespace rivo::slip {

class UdenInvoicePanel;
class UdenLines;
class UdenProductPanel;
class UdenRegisterPanel;
class UdenTotals;

inline constexpr char16_t kUdenName[] = u"Uden";

// The sales-slip screen: one slip at a time under its number, with the customer block on
// three tab pages, the lines grid, the totals and the hidden panels. It lays out the
// controls, forwards their events to the slip's core operations and shows the results.
class Uden : public core::ScreenWindow, public core::CustomerTabs {
    Q_OBJECT
public:
    Uden(core::AppShell& shell, lookup::Lookups& lookups);
    ~Uden() override;

    // Sets the data bindings, panel places, date and number formats and the paper lists.
    void Forminit();
    // Empties the screen for a new slip (no stored slip is shown any more); `full` also empties
    // the number and reloads lists.
    void Clear売上伝票(bool full);
    // Reads the slip under the number in txt伝票番号 back onto the screen.
    void Read売上伝票();
    // The number box takes the counter's next number, as a proposal.
    void proposeNextNumber();
    void DeleteUden();
    void Clear個人情報_売上伝票();
    void AddCmd顧客名();
    void Readグループ顧客名();
    void readCodeList(SlipCodeList list);
    // Refills the proviso list from the code list.
    void Read但書();
    // Recomputes the totals row from the lines.
    void Calc明細();

    // The slip as the boxes hold it now, and the reverse.
    SalesSlip slipFromScreen() const;
    // Whether the lines came from clears and reads that succeeded (registration needs it).
    core::RowsRead& rowsRead() { return m_rowsRead; }
    // False when the lines could not be written: the rows are then unusable (rowsRead).
    [[nodiscard]] bool showSlip(const SalesSlip& slip);

    // Button handlers, also run by the function keys.
    void cmdクリア_Click();
    void cmdMonBef_Click();
    void cmdMonNext_Click();
    void cmd顧客参照_Click();
    void cmd請求先参照_Click();
    void cmd郵便_Click();
    void escapePressed();

protected:
    // Each time the window becomes the active one: the first page, and a handed-over slip.
    void activated() override;
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;
    // A restore or a bulk deletion: a proposed number is proposed again from the counter.
    void storedSlipsChanged() override;

private:
    void buildHeader();
    void buildTabs();
    void buildButtons();
    void buildLines();
    void buildPanels();
    void wireEvents();
    void mapKeys();
    void load();

    void chooseCustomer();
    void registerCode(widgets::ComboBox* combo, const QString& kind, SlipCodeList list);
    void slipNumberEntered();
    void closingDayLeft();
    void dateLeft();
    void paymentDateLeft();
    void postalCodeLeft();
    // Shows the tab page that holds `target` (when it is on one) and focuses it.
    void focusTo(QWidget* target);
    void headerKey(QObject* watched, int key);

    core::Context& m_ctx;
    core::RowsRead m_rowsRead;
    lookup::Lookups& m_lookups;
    bool m_loaded = false;
    std::unique_ptr<core::SlipNumberProposal> m_proposal;
    // The number of the stored slip the screen shows (SalesSlip::readBackNumber).
    std::optional<qint64> m_readBack;

public:
    // The controls, named as the layout names them (each is also the widget's objectName);
    // the customer block's are the CustomerTabs members.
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

    // The parts of the screen that run its lines, totals, product panel and the register and
    // invoice panels.
    UdenLines* lines = nullptr;
    UdenTotals* totals = nullptr;
    UdenProductPanel* productPanel = nullptr;
    UdenRegisterPanel* registerPanel = nullptr;
    UdenInvoicePanel* invoicePanel = nullptr;
};

}  // namespace rivo::slip
