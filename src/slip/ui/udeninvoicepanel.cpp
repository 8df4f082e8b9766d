/*
 * Takes the user from the invoice button to a printed or previewed invoice. The constructor ties
 * each choice button to its index, cmdPrn請求書_Click turns that index into the date and preview
 * flags, and printInvoice settles the grid, snapshots the slip and hands it on. The controls
 * belong to the slip screen, which must have built its panels first. The receipt panel follows the
 * paper box, both on opening and on leaving that box.
 */
#include "slip/ui/udeninvoicepanel.h"

#include "core/context.h"
#include "core/ui/appshell.h"
#include "invoicing/slipinvoicedispatch.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenonscreen.h"
#include "slip/ui/udenreceiptpanel.h"
#include "slipprint/slipprinting.h"

namespace rivo::slip {

namespace {
// Compared letter for letter with the paper box's text; SetUpReceiptPanel takes its own spelling,
// without the hyphen.
const QString kReceiptPaper = QStringLiteral("B-650");
}

UdenInvoicePanel::UdenInvoicePanel(Uden& screen, core::Context& ctx)
    : QObject(&screen), m_screen(screen), m_ui(screen.ui()), m_ctx(ctx) {
    for (int i = Print; i <= Close; ++i) {
        // The button is used at once, so buildPanels must have made one for each index from Print
        // to Close.
        auto* b = static_cast<widgets::PictureButton*>(choiceButton(i));
        connect(b, &QToolButton::clicked, this, [this, i] { cmdPrn請求書_Click(i); });
    }
    connect(m_ui.cmd請求書, &QToolButton::clicked, this, &UdenInvoicePanel::cmd請求書_Click);
    connect(m_ui.cmb請求明細用紙, &widgets::ComboBox::left, this,
            &UdenInvoicePanel::prepareReceiptPanel);
}

// Finds the button by the object name buildPanels gave it, for example cmdPrn請求書(2) for Preview.
// An index without a button gives null.
QWidget* UdenInvoicePanel::choiceButton(int index) const {
    return m_ui.Sel請求書->findChild<QWidget*>(QStringLiteral("cmdPrn請求書(%1)").arg(index));
}

void UdenInvoicePanel::cmd請求書_Click() {
    m_ui.Sel請求書->show();
    m_ui.Sel請求書->raise();
    choiceButton(Print)->setFocus();
    prepareReceiptPanel();
}

void UdenInvoicePanel::prepareReceiptPanel() {
    if (m_ui.cmb請求明細用紙->text() != kReceiptPaper) {
        m_ui.Cn但書->hide();
        return;
    }
    SetUpReceiptPanel(m_screen, m_ctx, QStringLiteral("B650"));
}

void UdenInvoicePanel::cmdPrn請求書_Click(int index) {
    switch (index) {
        case Print:
            printInvoice(true, false);
            break;
        case UndatedPrint:
            printInvoice(false, false);
            break;
        case Preview:
            printInvoice(true, true);
            break;
        case Close:
            // The receipt panel belongs to the invoice panel: both are put away.
            m_ui.Cn但書->hide();
            break;
        default:
            return;
    }
    m_ui.Sel請求書->hide();
    m_ui.txt伝票番号->setFocus();
}

void UdenInvoicePanel::printInvoice(bool withDate, bool preview) {
    Uden& s = m_screen;
    // What the grid still holds in an open cell belongs to the slip, and so do its totals; a
    // cell the grid cannot write keeps its edit and nothing prints without it.
    if (!m_ui.Grid明細->commitEdit()) return;
    // The totals are worked out before the snapshot, which would otherwise carry the old ones.
    s.Calc明細();
    const slipprint::SlipOnScreen shown = ShownSlip(s);
    const QString paper = shown.cmb請求明細用紙.isEmpty() ? m_ctx.settings.InvoicePaperSetting
                                                          : shown.cmb請求明細用紙;
    // The receipt stub takes the panel's values with it.
    if (paper == kReceiptPaper) m_ui.Cn但書->hide();
    core::AppShell& shell = s.shell();
    // Without both a print target and a print context nothing is printed, and the references below
    // could not be formed.
    if (!shell.printTarget || !shell.printContext) return;
    slipprint::SlipPrinting printing{m_ctx, *shell.printContext, *shell.printTarget};
    invoicing::ExecSlipInvoice(printing, shown, withDate, preview, [&s] { s.Read但書(); });
}

}  // namespace rivo::slip
