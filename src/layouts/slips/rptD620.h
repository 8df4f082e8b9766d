#pragma once

#include "layouts/slips/twocopysheet.h"

namespace rivo::layouts {

// The two-copy delivery slip with receipt stub D620: the retained copy above the slip
// proper, and a receipt below them that is filled on the slip's first page only. A page of
// the stub that reaches a printer records its own receipt number as the last one used.
class rptD620 : public TwoCopySheet {
public:
    rptD620(core::Context& ctx, PrintContext& print);

    static const TwoCopySheetDesign& design();

protected:
    void Detail_Format() override;
    void printProgress(int pageIndex) override;

private:
    void fillReceiptBlock();
    void clearReceiptBlock();
    void placeReceiptBlock();
};

}  // namespace rivo::layouts
