#include "ledgerlist/saleslistprint.h"

#include "core/context.h"
#include "core/datetext.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/printcontext.h"
#include "layouts/lists/rpt売上一覧.h"

namespace rivo::ledgerlist {

namespace {

QString dateText(const std::optional<QDate>& date) {
    return date ? core::toDateText(*date) : QString();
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
    h.PaymentTotal = input.paymentTotal;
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
