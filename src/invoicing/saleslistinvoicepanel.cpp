/*
 * Turns the buttons of the sales list's invoice panel into print runs. Both print methods load the
 * customer into the context before calling a driver, since the drivers take the address from there
 * and the amounts from the screen struct.
 */
#include "invoicing/saleslistinvoicepanel.h"

#include "core/context.h"
#include "core/counters.h"
#include "core/messages/showmsg.h"
#include "invoicing/invoicecustomer.h"
#include "invoicing/saleslistinvoicedrivers.h"
#include "invoicing/saleslistonscreen.h"
#include "invoicing/totalinvoicedriver.h"
#include "layouts/frame/printcontext.h"

namespace rivo::invoicing {

layouts::ReceiptPanelPlan PlanListReceiptPanel(core::Context& ctx, layouts::PrintContext& print) {
    return layouts::PlanReceiptPanel(ctx, print, QStringLiteral("B650"),
                                     core::ReceiptNoCounter(ctx, core::CounterOp::Get));
}

bool PrintListInvoice(layouts::PrintRun run, const SalesListOnScreen& s, int index,
                      const std::function<void()>& Read但書) {
    if (s.cmb顧客名.isEmpty()) return false;
    LoadInvoiceCustomer(run.ctx, s.cmb顧客名, s.cmbグループ名);
    // A refused confirmation fails this test and the index == 1 test too, so nothing prints and
    // the method still returns true.
    if (index == 0 && core::ShowMsg(run.ctx, QStringLiteral("印刷"), QStringLiteral("確認"),
                                    QStringLiteral("請求書")))
        ExecListInvoice(run, s, false, Read但書);
    else if (index == 1)
        ExecListInvoice(run, s, true, Read但書);
    // True says the customer box was filled, not that a page came out.
    return true;
}

void PrintListTotalInvoice(layouts::PrintRun run, const SalesListOnScreen& s, int index) {
    // Any other index leaves before the load, so the customer loaded earlier stays in place.
    if (index != 0 && index != 1) return;
    LoadInvoiceCustomer(run.ctx, s.cmb顧客名, s.cmbグループ名);
    SetPrnB810(run, s, index == 1);
}

}  // namespace rivo::invoicing
