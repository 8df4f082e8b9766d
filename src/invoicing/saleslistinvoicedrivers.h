#pragma once

#include <functional>

namespace rivo::layouts {
struct PrintRun;
}

namespace rivo::invoicing {

struct SalesListOnScreen;

using layouts::PrintRun;

// The invoice drivers of the sales list: the customer in CurrentCustomer (loaded by the
// panel) with the lines, totals and period the list shows, printed in one run of the form's
// layout, in the preview or after the printer dialog. Nothing is read from the ledger. A line
// table that cannot be refilled prints nothing, and the operator is told.

// B610 to B630: decimals in the two-digit form the decimal setting chooses.
void SetPrnB610(PrintRun run, const SalesListOnScreen& screen, bool Preview);
void SetPrnB620(PrintRun run, const SalesListOnScreen& screen, bool Preview);
void SetPrnB630(PrintRun run, const SalesListOnScreen& screen, bool Preview);
// B640 and B650: decimals in the short form; the panel's copies; pages by 10 and 14 lines.
void SetPrnB640(PrintRun run, const SalesListOnScreen& screen, bool Preview);
// B650 also prints the receipt stub. A proviso not yet in the list is registered first, and
// then `Read但書` reloads the panel's list.
void SetPrnB650(PrintRun run, const SalesListOnScreen& screen, bool Preview,
                const std::function<void()>& Read但書);
// The blank-A4 invoice: every column of the list's rows, the issue date as a date and a text.
void SetPrnA4(PrintRun run, const SalesListOnScreen& screen, bool Preview);

// The driver of the panel's paper (any other text: B610).
void ExecListInvoice(PrintRun run, const SalesListOnScreen& screen, bool Preview,
                     const std::function<void()>& Read但書);

}  // namespace rivo::invoicing
