#pragma once

#include <functional>

namespace rivo::slipprint {
struct SlipOnScreen;
struct SlipPrinting;
}  // namespace rivo::slipprint

namespace rivo::invoicing {

// Prints the slip on the screen as an invoice on the paper of the invoice paper combo (the
// invoice-paper setting when the combo is empty): "B-610" to "B-650" on their forms, "A4白紙"
// on blank A4, any other text on B-610. `Read但書` reloads the screen's proviso list after
// B-650 has registered a new proviso.
void ExecSlipInvoice(slipprint::SlipPrinting& printing, const slipprint::SlipOnScreen& screen,
                     bool WithDate, bool Preview, const std::function<void()>& Read但書);

}  // namespace rivo::invoicing
