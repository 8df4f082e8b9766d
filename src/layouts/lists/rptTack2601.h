#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// Address labels on A4 sheets of 2 x 6 labels (42.3 mm x 86.4 mm): one label per row of
// "wタックシール印刷", across then down; blank rows leave cells of a used sheet empty.
class rptTack2601 : public PrintLayout {
public:
    rptTack2601(core::Context& ctx, PrintContext& print);

protected:
    void reportStart() override;

private:
    void design();
    void Detail_Format();
};

}  // namespace rivo::layouts
