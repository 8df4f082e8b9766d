#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The receipt Q610: one receipt at the top of one pre-printed sheet, from the receipt screen's
// ReceiptPrintData. A printed receipt records its number as used.
class rptQ610 : public PrintLayout {
public:
    rptQ610(core::Context& ctx, PrintContext& print);

protected:
    void reportStart() override;
    void printProgress(int pageIndex) override;

private:
    void Detail_Format();
};

}  // namespace rivo::layouts
