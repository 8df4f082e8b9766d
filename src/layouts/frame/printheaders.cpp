/*
 * Resets the customer, period and amount fields of an invoice header so that the previous print's
 * values do not carry over into the next one.
 */
#include "layouts/frame/printheaders.h"

namespace rivo::layouts {

void ClearInvoicePrintHeader(InvoicePrintHeader& h) {
    h.Address1.clear();
    h.Address2.clear();
    h.IssueDateText.clear();
    h.Fax.clear();
    // Assigning an empty string leaves a valid QVariant, not an invalid one.
    h.Honorific = QString();
    h.CustomerName = QString();
    h.Phone.clear();
    h.PostalCode.clear();
    h.BalanceTotal = Money();
    h.TaxTotal = Money();
    h.SalesTotal = Money();
    h.PreviousBilling = Money();
    h.PrintsWithoutLines = false;
    h.PaymentTotal = Money();
    h.PaymentDiscount = Money();
    h.PeriodFrom.clear();
    h.PeriodTo.clear();
}

}  // namespace rivo::layouts
