#pragma once

#include "layouts/lists/ledgercardlayout.h"

namespace rivo::layouts {

// The LC610 ledger card ("LC610U"): 30 lines a card, printed as one job.
class rpt顧客LC610 : public LedgerCardLayout {
public:
    rpt顧客LC610(core::Context& ctx, PrintContext& print);

    static constexpr int LinesPerPage = 30;
};

}  // namespace rivo::layouts
