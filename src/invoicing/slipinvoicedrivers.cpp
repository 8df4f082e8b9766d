/*
 * Prints the slip on the screen as an invoice by filling the print context's shared invoice
 * header, refilling a work table with the slip's lines and then running the form's layout. The
 * pre-printed forms go through one common routine, steered by a small constant per form; blank A4
 * has its own path with another line table and date field. Both paths fill the header before the
 * lines. The layout runs last, and not at all when the lines could not be read or written.
 */
#include "invoicing/slipinvoicedrivers.h"

#include "core/context.h"
#include "invoicing/invoiceforms.h"
#include "invoicing/invoicereceiptstub.h"
#include "invoicing/slipinvoicelines.h"
#include "layouts/frame/printcontext.h"
#include "slipprint/slipheaderfill.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"

namespace rivo::invoicing {

namespace {

using layouts::InvoicePrintHeader;

// What the slip screen's invoices add to the form's own differences.
struct SlipMember {
    InvoicePaper paper;
    // True dates the invoice with today, false with the slip's date; on an undated print neither
    // is used.
    bool issuedToday;
    // Called after the common header fields are set, for the one field a form takes in addition;
    // null when there is none.
    void (*further)(InvoicePrintHeader&, const SlipOnScreen&);
};

void printName(InvoicePrintHeader& h, const SlipOnScreen& s) { h.PrintName = s.txt印刷名称; }
void phone(InvoicePrintHeader& h, const SlipOnScreen& s) { h.Phone = s.txt電話番号; }

const SlipMember kB610{InvoicePaper::B610, true, printName};
const SlipMember kB620{InvoicePaper::B620, true, printName};
const SlipMember kB630{InvoicePaper::B630, true, phone};
const SlipMember kB640{InvoicePaper::B640, false, nullptr};
const SlipMember kB650{InvoicePaper::B650, false, nullptr};

// The customer block and the slip's own amounts; a slip invoice carries nothing before it.
void fillSlipAmounts(InvoicePrintHeader& h, const SlipOnScreen& s) {
    // The header lives in the print context and outlasts one run, so it is cleared first. Moved
    // below the assignments, the clearing would undo them.
    layouts::ClearInvoicePrintHeader(h);
    h.PostalCode = s.txt郵便番号;
    h.Address1 = s.txt住所1;
    h.Address2 = s.txt住所2;
    h.CustomerName = s.cmb顧客名;
    h.Honorific = s.cmb敬称;
    // An amount box without a value prints as zero.
    h.SalesTotal = s.subtotal.value_or(Money());
    h.TaxTotal = s.tax.value_or(Money());
    h.BalanceTotal = s.total.value_or(Money());
}

// The slip date as the date box shows it in the style in force now; "" on undated prints.
QString shownDate(const core::Context& ctx, const SlipOnScreen& s, bool withDate) {
    return withDate ? slipprint::DateAsShown(s.slipDate, ctx.settings.EraDisplaySetting)
                    : QString();
}

// The common path of B610 to B650. What differs comes from the SlipMember (paper, issue date,
// extra field) and from the PrePrintedForm entry (decimals, lines per page). The callback is used
// for the receipt stub alone, so the other forms leave it empty.
void printPrePrinted(const SlipMember& m, SlipPrinting& p, const SlipOnScreen& s, bool withDate,
                     bool preview, const std::function<void()>& Read但書 = {}) {
    core::Context& ctx = p.ctx;
    InvoicePrintHeader& h = p.print.invoice;
    const InvoiceForm& form = PrePrintedForm(m.paper);
    const bool stub = m.paper == InvoicePaper::B650;
    fillSlipAmounts(h, s);
    // The stub is filled after fillSlipAmounts, whose clearing of the header comes first. A
    // proviso registered here stays registered even if the lines are refused further down.
    if (stub)
        FillReceiptStub(ctx, p.print, {s.cmb但書, s.num領収証番号, s.receiptDate},
                        ReceiptDateRule::Always, ReceiptNumberSource::FormNumbering, Read但書);
    h.PreviousBilling = Money();
    h.PaymentDiscount = Money();
    // The slip's payment goes only on the form with the stub; the others get zero even when the
    // slip has one.
    h.PaymentTotal = stub ? s.payment.value_or(Money()) : Money();
    if (m.further) m.further(h, s);
    // With the date on, B620 gets today and B640 the slip date, or a null date if the slip has
    // none. With it off, every pre-printed form gets a null date.
    h.IssueDate = !withDate ? QDate() : m.issuedToday ? ctx.today() : s.slipDate.value_or(QDate());

    const auto lines = slipprint::ReadNamedLines(ctx.WorkDb);
    // A failed read short-circuits, so the old invoice lines are not touched. An empty list is no
    // failure and goes on to the layout.
    if (!lines ||
        !FillPrePrintedInvoiceLines(ctx.WorkDb, *lines, s.txt伝票番号, shownDate(ctx, s, withDate),
                                    form.decimals, ctx.settings.DecimalUseSetting)) {
        TellLinesRefused(ctx);
        return;
    }
    // A form without a fixed number of lines skips this and keeps the page count and copies the
    // cleared header has. The list's size is the number of lines written, since the fill writes
    // one per entry.
    if (form.linesPerPage > 0) {
        h.TotalPages = layouts::InvoicePageCount(int(lines->size()), form.linesPerPage);
        h.Copies = 1;
    }
    RunInvoiceLayout(ctx, p.print, p.target, m.paper, preview);
}

}  // namespace

void SetPrnB610(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    printPrePrinted(kB610, p, s, WithDate, Preview);
}
void SetPrnB620(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    printPrePrinted(kB620, p, s, WithDate, Preview);
}
void SetPrnB630(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    printPrePrinted(kB630, p, s, WithDate, Preview);
}
void SetPrnB640(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    printPrePrinted(kB640, p, s, WithDate, Preview);
}
void SetPrnB650(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview,
                const std::function<void()>& Read但書) {
    printPrePrinted(kB650, p, s, WithDate, Preview, Read但書);
}

void SetPrnBA4(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    core::Context& ctx = p.ctx;
    InvoicePrintHeader& h = p.print.invoice;
    fillSlipAmounts(h, s);
    // The A4 invoice has a date field of its own; IssueDate stays as the clearing left it.
    h.IssueDateA4 = WithDate ? s.slipDate.value_or(QDate()) : QDate();
    h.PreviousBilling = Money();
    h.PaymentTotal = Money();
    h.PaymentDiscount = Money();
    h.PrintsWithoutLines = true;

    const auto lines = slipprint::ReadNamedLines(ctx.WorkDb);
    // A failed read is turned into the same -1 a failed write gives, so one test covers both. Zero
    // lines is a valid result and still prints.
    const int written =
        lines ? FillA4InvoiceLines(ctx.WorkDb, *lines, s.txt伝票番号, shownDate(ctx, s, WithDate))
              : -1;
    if (written < 0) {
        TellLinesRefused(ctx);
        return;
    }
    // The lines printed, blank grid rows between them passed over.
    h.LineCount = written;
    RunInvoiceLayout(ctx, p.print, p.target, InvoicePaper::A4, Preview);
}

}  // namespace rivo::invoicing
