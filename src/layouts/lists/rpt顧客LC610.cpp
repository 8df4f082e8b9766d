/*
 * Supplies the field positions and the title of the LC610 card, while all formatting is left to
 * LedgerCardLayout.
 */
#include "layouts/lists/rpt顧客LC610.h"

namespace rivo::layouts {

namespace {

// The base class has a reference member for its geometry, so this object must outlive every
// layout; at namespace scope it does. Thirty lines of 455 twips take 13650 twips, so a change of
// detailHeight shifts the last line thirty times as far.
const LedgerCardGeometry kLC610{
    .headerHeight = 1800,
    .detailHeight = 455,
    .baseLeftMargin = 960,
    .year = {7680, 920, 708, 284},
    .month = {8880, 920, 425, 284},
    .day = {9820, 920, 426, 284},
    .slipCaption = {820, 1360, 496, 426},
    .nameCaption = {2360, 1460, 1488, 284},
    .amountCaption = {6580, 1460, 1063, 284},
    .paymentCaption = {7980, 1460, 921, 284},
    .date = {0, 0, 638, 496},
    .slip = {680, 0, 708, 496},
    .name = {1417, 0, 3189, 455},
    .quantity = {4606, 0, 1063, 240},
    .price = {4606, 240, 1063, 240},
    .unit = {5700, 150, 540, 283},
    .amount = {6310, 150, 1340, 283},
    .payment = {7724, 150, 1340, 283},
    .balance = {9080, 150, 1400, 283},
    .dateAlign = report::Align::Left,
    .slipAlign = report::Align::Left,
    .fitName = false,
};

}  // namespace

rpt顧客LC610::rpt顧客LC610(core::Context& ctx, PrintContext& print)
    : LedgerCardLayout(ctx, print, kLC610) {
    title = QStringLiteral("売上元帳 LC-610");
}

}  // namespace rivo::layouts
