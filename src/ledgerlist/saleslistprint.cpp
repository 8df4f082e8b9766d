/*
 * Prints the sales list with the figures the screen shows. FillListPrintHeader copies the texts
 * into the run's header, which the ledger cards use as well, and Prn売上一覧 must call it before it
 * builds the layout from that header.
 */
#include "ledgerlist/saleslistprint.h"

#include "core/context.h"
#include "core/datetext.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/printcontext.h"
#include "layouts/lists/rpt売上一覧.h"
#include "platform/text/numberformat.h"
#include "platform/types/money.h"

namespace rivo::ledgerlist {

namespace {

QString dateText(const std::optional<QDate>& date) {
    return date ? core::toDateText(*date) : QString();
}

// In the boxes' own pattern; the payments as shown when there is no discount.
QString paymentsWithDiscount(const QString& payments, const QString& discount) {
    // A discount that is empty, unreadable or zero leaves the payment text exactly as shown.
    // Otherwise the two are added and formatted anew: 5000 and 500 print as "5,500", and an
    // unreadable payment counts as 0.
    const std::optional<Money> off = Money::parse(discount);
    if (!off || off->isZero()) return payments;
    return text::formatNumber(Money::parse(payments).value_or(Money()) + *off,
                              QStringLiteral("#,##0"));
}

}  // namespace

void FillListPrintHeader(PrintRun& run, const SalesListPrint& input) {
    layouts::ListPrintHeader& h = run.print.list;
    h.CustomerName = input.customer;
    h.PeriodFrom = dateText(input.start);
    h.PeriodTo = dateText(input.end);
    h.CarryOver = input.carryOver;
    h.SalesTotal = input.salesTotal;
    h.TaxTotal = input.taxTotal;
    h.PaymentTotal = paymentsWithDiscount(input.paymentTotal, input.paymentDiscount);
    h.Balance = input.balance;
    h.SlipCount = input.slipCount;
}

void Prn売上一覧(PrintRun run, const SalesListPrint& input, bool preview) {
    FillListPrintHeader(run, input);
    layouts::rpt売上一覧 layout(run.ctx, run.print);
    layout.restart();
    layouts::PrintOrPreview(layout, run.target, preview);
}

}  // namespace rivo::ledgerlist
