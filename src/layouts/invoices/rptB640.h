#pragma once

#include "layouts/invoices/preprintedinvoice.h"

namespace rivo::layouts {

// The half-A4 invoice B640 (210 x 148.5 mm), in as many copies as the driver asks: 10 lines a page.
class rptB640 : public PrePrintedInvoice {
public:
    rptB640(core::Context& ctx, PrintContext& print);
};

}  // namespace rivo::layouts
