#pragma once

#include "layouts/lists/ledgercardlayout.h"

namespace rivo::layouts {

// The LC620 ledger card ("LC620U"): 25 lines a card, each card printed as a job of its own.
class rpt顧客LC620 : public LedgerCardLayout {
public:
    rpt顧客LC620(core::Context& ctx, PrintContext& print);

    static constexpr int LinesPerPage = 25;
};

}  // namespace rivo::layouts
