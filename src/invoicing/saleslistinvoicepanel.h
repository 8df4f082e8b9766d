#pragma once

#include <functional>

#include "layouts/frame/receiptpanelplan.h"

namespace rivo::core {
class Context;
}
namespace rivo::layouts {
struct PrintContext;
struct PrintRun;
}  // namespace rivo::layouts

namespace rivo::invoicing {

struct SalesListOnScreen;

// The rules of the sales list's invoice panel `Cn請求書印刷`; the screen shows and hides it.

// The receipt frame for B650: the B650 settings in PrintFormSlot and, while they print
// numbers, the receipt counter's next number (only read), whichever numbering they name: the
// list has no single slip whose number could stand for the receipt.
layouts::ReceiptPanelPlan PlanListReceiptPanel(core::Context& ctx, layouts::PrintContext& print);

// `cmd請求書印刷` (0 print, 1 preview): false, having done nothing, when the customer box is
// empty. Otherwise the customer is loaded and the invoice on the panel's paper printed after
// the operator confirms, or previewed without asking.
bool PrintListInvoice(layouts::PrintRun run, const SalesListOnScreen& screen, int index,
                      const std::function<void()>& Read但書);

// `cmd合計請求書印刷` (0 print, 1 preview), never asking: the customer of the boxes is loaded
// first, as for the invoices, so the slip never carries an earlier customer's address.
void PrintListTotalInvoice(layouts::PrintRun run, const SalesListOnScreen& screen, int index);

}  // namespace rivo::invoicing
