#pragma once

#include "layouts/invoices/preprintedinvoice.h"

namespace rivo::layouts {

// The invoice on the first pre-printed invoice form B610: the print name in place of the customer
// name, a carried-forward box, 39 lines a page.
class rpt請求明細610 : public PrePrintedInvoice {
public:
    rpt請求明細610(core::Context& ctx, PrintContext& print);
};

}  // namespace rivo::layouts
