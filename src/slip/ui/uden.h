#pragma once

#include <QWidget>
#include <memory>

#include "core/messages/rowsread.h"
#include "core/ui/receiptblock.h"
#include "core/ui/registerchoicepanel.h"
#include "core/ui/screenwindow.h"
#include "masters/ui/productdetailpanel.h"
#include "slip/salesslip.h"
#include "slip/slipcodelists.h"
#include "slip/ui/udenui.h"

namespace rivo::core {
class AppShell;
class Context;
class SlipNumberProposal;
}  // namespace rivo::core

namespace rivo::widgets {
class ComboBox;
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
class Uden : public core::ScreenWindow {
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

    // The controls, for the screen's parts and for tests.
    const UdenUi& ui() const { return m_ui; }
    // The parts of the screen that run its lines, totals and the register and invoice panels.
    UdenLines& lines() { return *m_lines; }
    UdenTotals& totals() { return *m_totals; }
    UdenRegisterPanel& registerPanel() { return *m_registerPanel; }
    UdenInvoicePanel& invoicePanel() { return *m_invoicePanel; }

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
    void storedSlipsChanged(core::StoredSlipsChange why) override;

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

    UdenUi m_ui;
    core::Context& m_ctx;
    core::RowsRead m_rowsRead;
    lookup::Lookups& m_lookups;
    bool m_loaded = false;
    std::unique_ptr<core::SlipNumberProposal> m_proposal;
    // The number of the stored slip the screen shows (SalesSlip::readBackNumber).
    std::optional<qint64> m_readBack;
    // The one read back before the data file was restored (outdatedReadBackNumber).
    std::optional<qint64> m_outdatedReadBack;

    UdenLines* m_lines = nullptr;
    UdenTotals* m_totals = nullptr;
    UdenProductPanel* m_productPanel = nullptr;
    UdenRegisterPanel* m_registerPanel = nullptr;
    UdenInvoicePanel* m_invoicePanel = nullptr;
};

}  // namespace rivo::slip
