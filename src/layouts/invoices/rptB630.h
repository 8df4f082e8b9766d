#pragma once

#include "layouts/invoices/preprintedinvoice.h"

namespace rivo::layouts {

// The invoice on the third pre-printed invoice form B630: a title, the customer's phone and fax,
// lines of double height (19 a page) and longer masks on later pages.
class rptB630 : public PrePrintedInvoice {
public:
    rptB630(core::Context& ctx, PrintContext& print);
};

}  // namespace rivo::layouts
