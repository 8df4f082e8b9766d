#pragma once

#include "layouts/slips/slippart.h"

namespace rivo::layouts {

// One copy of the two-copy delivery slip D630: six lines at a wide pitch of 575.
class rptD630明細 : public SlipPart {
public:
    rptD630明細(core::Context& ctx, PrintContext& print);

    static const SlipPartDesign& design();
};

}  // namespace rivo::layouts
