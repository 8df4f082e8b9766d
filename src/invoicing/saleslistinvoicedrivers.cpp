/*
 * Prints an invoice from what the sales list shows. ExecListInvoice picks the driver by paper;
 * B610 to B650 share printPrePrinted, while A4 has its own path. Both paths fill the header in the
 * print context, refill a line table in the work database and only then run the layout. A refused
 * refill ends the run before the layout starts.
 */
#include "invoicing/saleslistinvoicedrivers.h"

#include "core/context.h"
#include "core/datetext.h"
#include "invoicing/invoicecustomer.h"
#include "invoicing/invoiceforms.h"
#include "invoicing/invoicereceiptstub.h"
#include "invoicing/saleslistinvoicelines.h"
#include "invoicing/saleslistonscreen.h"
#include "layouts/frame/printcontext.h"

namespace rivo::invoicing {

namespace {

using layouts::InvoicePrintHeader;

QString dateText(const std::optional<QDate>& date) {
    return date ? core::toDateText(*date) : QString();
}

// The customer block, the list's six amounts and its period; the fields every paper prints.
void fillListHeader(InvoicePrintHeader& h, const core::CustomerInfo& c,
                    const SalesListOnScreen& s) {
    layouts::ClearInvoicePrintHeader(h);
    h.PostalCode = c.郵便番号;
    h.Address1 = c.住所1;
    h.Address2 = c.住所2;
    h.CustomerName = c.名称;
    h.Honorific = c.敬称;
    h.PrintName = c.印刷名称;
    // An amount box without a value falls back to a default Money, here and in the five lines
    // below.
    h.PreviousBilling = s.txt繰越.value_or(Money());
    h.PaymentTotal = s.txt入金額.value_or(Money());
    h.SalesTotal = s.txt売上計.value_or(Money());
    h.TaxTotal = s.txt税計.value_or(Money());
    h.BalanceTotal = s.txt残高.value_or(Money());
    h.PaymentDiscount = s.txt入金値引.value_or(Money());
    h.PeriodFrom = dateText(s.txt開始);
    h.PeriodTo = dateText(s.txt終了);
}

// Common path of the five pre-printed papers; apart from the B650 stub, what differs between them
// comes from PrePrintedForm(paper). The callback may stay empty, since FillReceiptStub tests it
// before calling.
void printPrePrinted(InvoicePaper paper, PrintRun run, const SalesListOnScreen& s, bool preview,
                     const std::function<void()>& Read但書 = {}) {
    core::Context& ctx = run.ctx;
    InvoicePrintHeader& h = run.print.invoice;
    const InvoiceForm& form = PrePrintedForm(paper);
    const core::CustomerInfo customer = PrintedCustomer(ctx);
    if (paper == InvoicePaper::B650)
        FillReceiptStub(ctx, run.print, s.receipt, ReceiptDateRule::OnlyNumbered,
                        ReceiptNumberSource::Counter, Read但書);
    fillListHeader(h, customer, s);
    h.Phone = customer.電話番号;
    h.IssueDate = s.dt請求書印刷日.value_or(QDate());

    const int lines =
        FillListInvoiceLines(ctx.WorkDb, form.decimals, ctx.settings.DecimalUseSetting);
    // Only a failed refill is negative (-1); an empty list gives 0 and goes on to the layout.
    if (lines < 0) {
        TellLinesRefused(ctx);
        return;
    }
    // Papers without a fixed number of lines per page skip the counts and the panel's copies.
    if (form.linesPerPage > 0) {
        h.LineCount = lines;
        h.TotalPages = layouts::InvoicePageCount(lines, form.linesPerPage);
        // The box is tested before it is read: 3 gives 3 copies, an empty box or 0 gives 1.
        h.Copies = s.nm印刷部数 && *s.nm印刷部数 != 0 ? *s.nm印刷部数 : 1;
    }
    RunInvoiceLayout(ctx, run.print, run.target, paper, preview);
}

}  // namespace

void SetPrnB610(PrintRun run, const SalesListOnScreen& s, bool Preview) {
    printPrePrinted(InvoicePaper::B610, run, s, Preview);
}
void SetPrnB620(PrintRun run, const SalesListOnScreen& s, bool Preview) {
    printPrePrinted(InvoicePaper::B620, run, s, Preview);
}
void SetPrnB630(PrintRun run, const SalesListOnScreen& s, bool Preview) {
    printPrePrinted(InvoicePaper::B630, run, s, Preview);
}
void SetPrnB640(PrintRun run, const SalesListOnScreen& s, bool Preview) {
    printPrePrinted(InvoicePaper::B640, run, s, Preview);
}
void SetPrnB650(PrintRun run, const SalesListOnScreen& s, bool Preview,
                const std::function<void()>& Read但書) {
    printPrePrinted(InvoicePaper::B650, run, s, Preview, Read但書);
}

void SetPrnA4(PrintRun run, const SalesListOnScreen& s, bool Preview) {
    core::Context& ctx = run.ctx;
    InvoicePrintHeader& h = run.print.invoice;
    fillListHeader(h, PrintedCustomer(ctx), s);
    h.IssueDateA4 = s.dt請求書印刷日.value_or(QDate());
    // The text beside it shows the "日付" caption before a printed date.
    h.IssueDateText = dateText(s.dt請求書印刷日);
    // The rows are copied whole into w請求明細, not into the split table of the other papers, so no
    // decimal form is involved.
    const int lines = CopyListToA4InvoiceLines(ctx.WorkDb);
    if (lines < 0) {
        TellLinesRefused(ctx);
        return;
    }
    h.LineCount = lines;
    RunInvoiceLayout(ctx, run.print, run.target, InvoicePaper::A4, Preview);
}

void ExecListInvoice(PrintRun run, const SalesListOnScreen& s, bool Preview,
                     const std::function<void()>& Read但書) {
    // There is no default case: a new paper needs its own case here, or nothing is printed for it.
    switch (InvoicePaperOf(s.cmb請求明細用紙)) {
        case InvoicePaper::B610:
            return SetPrnB610(run, s, Preview);
        case InvoicePaper::B620:
            return SetPrnB620(run, s, Preview);
        case InvoicePaper::B630:
            return SetPrnB630(run, s, Preview);
        case InvoicePaper::B640:
            return SetPrnB640(run, s, Preview);
        case InvoicePaper::B650:
            return SetPrnB650(run, s, Preview, Read但書);
        case InvoicePaper::A4:
            return SetPrnA4(run, s, Preview);
    }
}

}  // namespace rivo::invoicing
