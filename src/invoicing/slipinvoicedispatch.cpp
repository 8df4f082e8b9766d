/*
 * Chooses the driver that prints the slip on the screen, from the paper text of the combo or, when
 * that is empty, of the settings.
 */
#include "invoicing/slipinvoicedispatch.h"

#include "core/context.h"
#include "invoicing/invoiceforms.h"
#include "invoicing/slipinvoicedrivers.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"

namespace rivo::invoicing {

void ExecSlipInvoice(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview,
                     const std::function<void()>& Read但書) {
    const QString paper =
        s.cmb請求明細用紙.isEmpty() ? p.ctx.settings.InvoicePaperSetting : s.cmb請求明細用紙;
    // The switch has no default: a new InvoicePaper value without a case here would print nothing.
    switch (InvoicePaperOf(paper)) {
        case InvoicePaper::B610:
            return SetPrnB610(p, s, WithDate, Preview);
        case InvoicePaper::B620:
            return SetPrnB620(p, s, WithDate, Preview);
        case InvoicePaper::B630:
            return SetPrnB630(p, s, WithDate, Preview);
        case InvoicePaper::B640:
            return SetPrnB640(p, s, WithDate, Preview);
        case InvoicePaper::B650:
            // B650 is the one driver given the callback, because registering a proviso belongs to
            // its receipt stub.
            return SetPrnB650(p, s, WithDate, Preview, Read但書);
        case InvoicePaper::A4:
            return SetPrnBA4(p, s, WithDate, Preview);
    }
}

}  // namespace rivo::invoicing
