/*
 * Prints one invoice after another, each from work tables and a print header refilled for its
 * target. For each target the run calculates the amounts, takes a receipt number where the form
 * prints one, writes header and lines in fillTarget, and only then prints. The steps share
 * CurrentCustomer, the print header and the line tables, so a target must be printed before the
 * next one is filled. A failure or a cancelled dialog stops the run; invoices already printed stay
 * printed.
 */
#include "invoicing/batchinvoices.h"

#include "core/context.h"
#include "core/counters.h"
#include "core/datetext.h"
#include "core/printform/loadprintform.h"
#include "invoicing/invoicecustomer.h"
#include "invoicing/invoiceforms.h"
#include "invoicing/invoicelistpanel.h"
#include "invoicing/saleslistinvoicelines.h"
#include "invoicing/targetamounts.h"
#include "invoicing/targetinvoicelines.h"
#include "layouts/frame/printcontext.h"
#include "platform/db/transaction.h"

namespace rivo::invoicing {

namespace {

using layouts::InvoicePrintHeader;

const QString kPrePrinted[] = {QStringLiteral("B-610"), QStringLiteral("B-620"),
                               QStringLiteral("B-630"), QStringLiteral("B-640"),
                               QStringLiteral("B-650")};

// InvoicePaperOf turns an unknown text into B610, so only the five listed texts are passed to it;
// an empty or unknown text gets A4 here.
InvoicePaper batchPaperOf(const QString& text) {
    for (const QString& p : kPrePrinted)
        if (p == text) return InvoicePaperOf(text);
    return InvoicePaper::A4;
}

QString dateText(const std::optional<QDate>& date) {
    return date ? core::toDateText(*date) : QString();
}

void fillCommon(InvoicePrintHeader& h, const core::CustomerInfo& c, const InvoiceListPanel& p,
                const TargetAmounts& a) {
    h.CustomerName = c.名称;
    h.Honorific = c.敬称;
    h.PostalCode = c.郵便番号;
    h.Address1 = c.住所1;
    h.Address2 = c.住所2;
    h.PeriodFrom = dateText(p.txt開始);
    h.PeriodTo = dateText(p.txt終了);
    h.PreviousBilling = a.previous;
    h.SalesTotal = a.sales;
    h.TaxTotal = a.outerTax;
    h.PaymentTotal = a.payments;
    h.BalanceTotal = a.due();
    h.PaymentDiscount = Money();
}

// The header and lines of one target; false when its lines could not be written. Both line
// tables are written in one step: one commit a target instead of two, and without a disk flush:
// they are refilled for each invoice, and an invoice lost to a power cut is printed again.
bool fillTarget(layouts::PrintRun& run, InvoicePaper paper, const InvoiceListPanel& p,
                const BillTarget& target, const TargetAmounts& amounts) {
    core::Context& ctx = run.ctx;
    InvoicePrintHeader& h = run.print.invoice;
    db::Transaction step(ctx.WorkDb);
    // A negative count means the lines could not be written, while 0 is a valid invoice without
    // lines. An empty period box goes in as a null date.
    if (!step.active() ||
        FillTargetInvoiceLines(ctx, target.name, target.group, p.txt開始.value_or(QDate()),
                               p.txt終了.value_or(QDate())) < 0)
        return false;
    // The look-up fills CurrentCustomer, which PrintedCustomer then reads, so the two keep this
    // order.
    LoadInvoiceCustomer(ctx, target.name, target.group);
    const core::CustomerInfo customer = PrintedCustomer(ctx);
    // Cleared before it is filled: a field that this paper does not set would otherwise keep the
    // previous target's value.
    layouts::ClearInvoicePrintHeader(h);
    fillCommon(h, customer, p, amounts);
    if (paper == InvoicePaper::A4) {
        h.IssueDateA4 = p.dt請求書印刷日.value_or(QDate());
        h.IssueDateText = dateText(p.dt請求書印刷日);
        h.LineCount = GetLine請求書(ctx);
        return step.commit();
    }
    h.PrintName = customer.印刷名称;
    h.Phone = customer.電話番号;
    h.Fax = customer.fax;
    h.IssueDate = p.dt請求書印刷日.value_or(QDate());
    // p.receipt already holds the number the run put there for this target, so the stub is filled
    // after the counter was read.
    if (paper == InvoicePaper::B650)
        FillReceiptStub(ctx, run.print, p.receipt, ReceiptDateRule::Always,
                        ReceiptNumberSource::Counter, {});
    const InvoiceForm& form = PrePrintedForm(paper);
    const int lines = FillInvoicePrintLines(ctx.WorkDb, QStringLiteral("w請求明細"), true,
                                            form.decimals, ctx.settings.DecimalUseSetting);
    if (lines < 0) return false;
    // Holds for B640 (10 lines a page) and B650 (14). For the other pre-printed forms, with 0, the
    // line count, page total and copies stay as the clearing left them.
    if (form.linesPerPage > 0) {
        h.LineCount = lines;
        h.TotalPages = layouts::InvoicePageCount(lines, form.linesPerPage);
        h.Copies = CopiesOf(p);
    }
    return step.commit();
}

}  // namespace

// The panel is taken by value because the run writes each receipt number into it; the caller's
// panel keeps its own.
void Prn一括請求書(layouts::PrintRun run, InvoiceListPanel p, const QList<BillTarget>& targets,
                   const std::function<void(qint64)>& showReceiptNo,
                   const BatchProgress& progress) {
    core::Context& ctx = run.ctx;
    const InvoicePaper paper = batchPaperOf(p.cmb請求明細用紙);
    bool asked = false;
    int done = 0;
    for (const BillTarget& target : targets) {
        if (progress) progress(++done, int(targets.size()));
        const std::optional<TargetAmounts> amounts =
            CalcTargetAmounts(ctx, target.name, target.group, p.txt開始, p.txt終了);
        if (paper == InvoicePaper::B650) {
            // The form's settings are needed here already, before the layout loads them again for
            // printing, because they decide whether this invoice takes a receipt number.
            run.print.PrintFormSlot = core::LoadPrintForm(ctx, QStringLiteral("B650"));
            const core::PrintFormRecord* form = ctx.printForms.at(run.print.PrintFormSlot);
            if (form && form->領収書番号印刷) {
                // Read anew for each target, after the previous invoice has printed and its number
                // was recorded; one read before the loop would give all invoices the same number.
                const qint64 next = core::ReceiptNoCounter(ctx, core::CounterOp::Get).toLongLong();
                p.receipt.number = Money::fromYen(next);
                if (showReceiptNo) showReceiptNo(next);
            }
        }
        // Checked before printing, since the work tables may still hold the lines of the target
        // before.
        if (!amounts || !fillTarget(run, paper, p, target, *amounts)) {
            TellLinesRefused(ctx);
            return;
        }
        // `asked` is false for the first target, so the dialog shows; later targets print without
        // it.
        if (!PrintInvoiceLayout(ctx, run.print, run.target, paper, !asked)) return;
        asked = true;
    }
}

}  // namespace rivo::invoicing
