#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The lines of the invoice with receipt stub B650, shown in the frame of its page layout.
class rptB650明細 : public PrintLayout {
public:
    rptB650明細(core::Context& ctx, PrintContext& print);

protected:
    void reportStart() override;
};

}  // namespace rivo::layouts
