#pragma once

#include "layouts/slips/slippart.h"

namespace rivo::layouts {

// One copy of the two-copy delivery slip with receipt stub D620: six lines at a pitch of 286,
// product names fitted to their column, the print name in place of the customer name.
class rptD620明細 : public SlipPart {
public:
    rptD620明細(core::Context& ctx, PrintContext& print);

    static const SlipPartDesign& design();
};

}  // namespace rivo::layouts
