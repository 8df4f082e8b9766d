/*
 * Writes the summary amounts of one invoice header into the boxes that SummaryFields names:
 * ShowSummary puts in the real figures, MaskSummary covers them on later pages. Both work on the
 * same controls, so what page 1 wrote stays in a box until MaskSummary replaces it. The AsPageOne
 * and MaskAlways choices build on that, and ShowSummary has to run first.
 */
#include "layouts/invoices/invoicesummary.h"

#include "layouts/frame/printheaders.h"
#include "layouts/invoices/invoicetexts.h"
#include "platform/report/report.h"

namespace rivo::layouts {

void ShowSummary(report::Report& layout, const SummaryFields& f, const InvoicePrintHeader& h) {
    layout.control(f.previous).text = SummaryAmount(h.PreviousBilling);
    layout.control(f.payment).text = SummaryAmount(h.PaymentTotal);
    if (!f.carried.isEmpty()) layout.control(f.carried).text = SummaryAmount(CarriedForward(h));
    layout.control(f.sales).text = SummaryAmount(h.SalesTotal);
    layout.control(f.tax).text = SummaryAmount(h.TaxTotal);
    layout.control(f.billed).text = SummaryAmount(h.BalanceTotal);
    // The test is for zero, not for a positive amount: a negative discount shows its caption and
    // figure too.
    const bool discount = !h.PaymentDiscount.isZero();
    layout.control(f.discountLabel).visible = discount;
    layout.control(f.discount).text = discount ? SummaryAmount(h.PaymentDiscount) : QString();
}

void MaskSummary(report::Report& layout, const SummaryFields& f, const SummaryMasks& masks,
                 const InvoicePrintHeader& h) {
    // Tax is left out because it has its own mask, and the discount because the form's
    // LaterDiscount decides it below.
    for (const QString& name : {f.previous, f.payment, f.carried, f.sales, f.billed})
        if (!name.isEmpty()) layout.control(name).text = masks.amounts;
    layout.control(f.tax).text = masks.tax;
    const bool discount = !h.PaymentDiscount.isZero();
    switch (masks.discount) {
        case LaterDiscount::MaskWhenSet:
            layout.control(f.discountLabel).visible = discount;
            layout.control(f.discount).text = discount ? masks.amounts : QString();
            break;
        case LaterDiscount::AsPageOne:
            break;
        case LaterDiscount::MaskAlways:
            layout.control(f.discount).text = masks.amounts;
            break;
    }
}

}  // namespace rivo::layouts
