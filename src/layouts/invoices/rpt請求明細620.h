#pragma once

#include "layouts/invoices/preprintedinvoice.h"

namespace rivo::layouts {

// The invoice on the second pre-printed invoice form B620: a title, no carried-forward box, and
// each line's running balance; 38 lines a page.
class rpt請求明細620 : public PrePrintedInvoice {
public:
    rpt請求明細620(core::Context& ctx, PrintContext& print);
};

}  // namespace rivo::layouts
