/*
 * Supplies the field positions and the title of the LC620 card to LedgerCardLayout, which does the
 * formatting.
 */
#include "layouts/lists/rpt顧客LC620.h"

namespace rivo::layouts {

namespace {

// Kept at namespace scope because the base class has a reference member for it. Besides the
// positions, dates are centred, slip numbers are set to the right and names are fitted. The 25
// lines of 547 twips take 13675, so even a small change of detailHeight adds up down the card.
const LedgerCardGeometry kLC620{
    .headerHeight = 1780,
    .detailHeight = 547,
    .baseLeftMargin = 920,
    .year = {7500, 900, 708, 284},
    .month = {8690, 900, 425, 284},
    .day = {9640, 900, 426, 284},
    .slipCaption = {720, 1320, 496, 426},
    .nameCaption = {2320, 1400, 1488, 284},
    .amountCaption = {6380, 1400, 1063, 284},
    .paymentCaption = {7780, 1400, 921, 284},
    .date = {0, 0, 600, 496},
    .slip = {660, 0, 640, 496},
    .name = {1340, 0, 3100, 496},
    .quantity = {4510, 0, 930, 240},
    .price = {4510, 250, 930, 240},
    .unit = {5460, 190, 600, 283},
    .amount = {6090, 180, 1340, 283},
    .payment = {7500, 180, 1340, 283},
    .balance = {8860, 180, 1400, 283},
    .dateAlign = report::Align::Centre,
    .slipAlign = report::Align::Right,
    .fitName = true,
};

}  // namespace

rpt顧客LC620::rpt顧客LC620(core::Context& ctx, PrintContext& print)
    : LedgerCardLayout(ctx, print, kLC620) {
    title = QStringLiteral("売上元帳 LC-620");
}

}  // namespace rivo::layouts
