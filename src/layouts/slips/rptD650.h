#pragma once

#include "layouts/slips/twocopysheet.h"

namespace rivo::layouts {

// The two-copy delivery slip of fourteen lines D650: an A4 sheet with the retained copy above the
// slip proper and a remarks line under each copy.
class rptD650 : public TwoCopySheet {
public:
    rptD650(core::Context& ctx, PrintContext& print);

    static const TwoCopySheetDesign& design();
};

}  // namespace rivo::layouts
