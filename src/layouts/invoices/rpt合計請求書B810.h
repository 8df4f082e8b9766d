#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The total invoice B810: one slip per row of w合計請求書印刷, three slips to a pre-printed
// sheet, each moved by its own part offset.
class rpt合計請求書B810 : public PrintLayout {
public:
    rpt合計請求書B810(core::Context& ctx, PrintContext& print);

    // The slip of the sheet the next row fills: 0 top, 1 middle, 2 bottom.
    int LineCnt = 0;

protected:
    void reportStart() override;

private:
    void Detail_Format();
};

}  // namespace rivo::layouts
