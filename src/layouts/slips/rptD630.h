#pragma once

#include "layouts/slips/twocopysheet.h"

namespace rivo::layouts {

// The two-copy delivery slip D630: an A4 sheet with the retained copy above the slip proper, six
// lines each, and a remarks line under each copy.
class rptD630 : public TwoCopySheet {
public:
    rptD630(core::Context& ctx, PrintContext& print);

    static const TwoCopySheetDesign& design();
};

}  // namespace rivo::layouts
