#pragma once

#include <memory>

#include "layouts/invoices/preprintedinvoice.h"
#include "layouts/invoices/rptB650明細.h"

namespace rivo::layouts {

// The invoice with receipt stub B650: the invoice header on every page, the lines in one frame
// that goes on over as many pages as they need (14 a page), and the receipt stub at the foot
// of page 1. A printed stub records its receipt number as used.
class rptB650 : public PrePrintedInvoice {
public:
    rptB650(core::Context& ctx, PrintContext& print);
    ~rptB650() override;

protected:
    void reportStart() override;
    void reportEnd() override;
    void printProgress(int pageIndex) override;

private:
    void designStub();
    void PageFooter_Format();

    std::unique_ptr<rptB650明細> m_part;
};

}  // namespace rivo::layouts
