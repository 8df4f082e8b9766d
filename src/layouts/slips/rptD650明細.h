#pragma once

#include "layouts/slips/slippart.h"

namespace rivo::layouts {

// One copy of the two-copy delivery slip of fourteen lines D650; on every page but the last its
// totals print as asterisks.
class rptD650明細 : public SlipPart {
public:
    rptD650明細(core::Context& ctx, PrintContext& print);

    static const SlipPartDesign& design();
};

}  // namespace rivo::layouts
