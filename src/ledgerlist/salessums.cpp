/*
 * Sorts ledger rows into the header's sums by kind and tax mode, one add() per row; the order of
 * the rows does not affect the results.
 */
#include "ledgerlist/salessums.h"

#include "core/ledgerdefs.h"

namespace rivo::ledgerlist {

namespace {

using core::LedgerRowKind;

constexpr int kind(LedgerRowKind k) { return int(k); }

}  // namespace

void PeriodSums::add(const Row& row) {
    const int k = row.kind;
    // m_lastSlip only spares repeated inserts; the set does the counting. Slips 12, 12, 13, 12
    // make three inserts, but slips() gives 2.
    if (row.slip && k != kind(LedgerRowKind::OpeningBalanceRow) &&
        k != kind(LedgerRowKind::InvoiceTaxRow) && k != kind(LedgerRowKind::PaymentRow) &&
        k != kind(LedgerRowKind::PaymentDiscountRow) && row.slip != m_lastSlip) {
        m_slips.insert(*row.slip);
        m_lastSlip = row.slip;
    }
    // Comes before the check on money, so an inner part counts even where 金額 is Null. A mixed row
    // with money 1000 and inner 50 adds 50 to innerTax here and 1000 to outerTax below.
    if (k == kind(LedgerRowKind::InvoiceTaxRow) && row.inner &&
        (row.mode == TaxMode::Inner || row.mode == TaxMode::Mixed))
        innerTax += *row.inner;
    if (!row.money) return;
    const Money money = *row.money;
    switch (k) {
        case kind(LedgerRowKind::SalesLineRow):
            sales += money;
            break;
        case kind(LedgerRowKind::OuterTaxRow):
            if (row.mode == TaxMode::Outer) outerTax += money;
            break;
        case kind(LedgerRowKind::InnerTaxRow):
            if (row.mode == TaxMode::Inner) innerTax += money;
            break;
        case kind(LedgerRowKind::InvoiceTaxRow):
            if (row.mode == TaxMode::Outer || row.mode == TaxMode::Mixed) outerTax += money;
            break;
        case kind(LedgerRowKind::SlipPaymentRow):
        case kind(LedgerRowKind::PaymentRow):
            payments += money;
            break;
        case kind(LedgerRowKind::PaymentDiscountRow):
            discounts += money;
            break;
        default:
            break;
    }
}

}  // namespace rivo::ledgerlist
