#pragma once

#include <functional>

namespace rivo::slipprint {
struct SlipOnScreen;
struct SlipPrinting;
}  // namespace rivo::slipprint

namespace rivo::invoicing {

using slipprint::SlipOnScreen;
using slipprint::SlipPrinting;

// The invoice drivers of the sales-slip screen: the slip as the screen shows it, printed as an
// invoice of its own (no previous billing, no period, no discount) in one run of the form's
// layout, shown in the preview or printed after the printer dialog. The slip number and, with
// the date, the slip date go on the first line written. A slip line table that cannot be read
// or an invoice line table that cannot be refilled prints nothing, and the operator is told.

// B610 to B630: issued today; decimals in the two-digit form the decimal setting chooses.
void SetPrnB610(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);
void SetPrnB620(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);
void SetPrnB630(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);
// B640 and B650: issued on the slip date; decimals in the short form; one copy; the page count
// by 10 and 14 lines a page.
void SetPrnB640(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);
// B650 also prints the slip's payment and the receipt stub. A proviso not yet in the list is
// registered first, and then `Read但書` reloads the screen's list.
void SetPrnB650(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview,
                const std::function<void()>& Read但書);
// The blank-A4 invoice: the slip number on every line, the slip date (with the date) on every
// line and as the issue date.
void SetPrnBA4(SlipPrinting& printing, const SlipOnScreen& screen, bool WithDate, bool Preview);

}  // namespace rivo::invoicing
