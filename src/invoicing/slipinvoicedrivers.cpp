#include "invoicing/slipinvoicedrivers.h"

#include <memory>

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/printform/loadprintform.h"
#include "invoicing/slipinvoicelines.h"
#include "layouts/frame/printcontext.h"
#include "layouts/invoices/rptB630.h"
#include "layouts/invoices/rptB640.h"
#include "layouts/invoices/rptB650.h"
#include "layouts/invoices/rpt請求明細610.h"
#include "layouts/invoices/rpt請求明細620.h"
#include "layouts/invoices/rpt請求書.h"
#include "slipprint/preprintedslipdriver.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"

namespace rivo::invoicing {

namespace {

using layouts::InvoiceDecimalForm;
using layouts::InvoicePrintHeader;

using LayoutFactory = std::unique_ptr<report::Report> (*)(core::Context&, layouts::PrintContext&);

template <class Layout>
std::unique_ptr<report::Report> newLayout(core::Context& ctx, layouts::PrintContext& print) {
    return std::make_unique<Layout>(ctx, print);
}

// What differs between the five pre-printed invoices.
struct InvoiceMember {
    const char16_t* code;
    InvoiceDecimalForm decimals;
    bool issuedToday;
    int linesPerPage;  // 0: the layout counts its pages alone
    LayoutFactory layout;
    void (*further)(InvoicePrintHeader&, const SlipOnScreen&);
};

void printName(InvoicePrintHeader& h, const SlipOnScreen& s) { h.PrintName = s.txt印刷名称; }
void phone(InvoicePrintHeader& h, const SlipOnScreen& s) { h.Phone = s.txt電話番号; }

const InvoiceMember kB610{u"B610", InvoiceDecimalForm::TwoDigit,       true,
                          0,       newLayout<layouts::rpt請求明細610>, printName};
const InvoiceMember kB620{u"B620", InvoiceDecimalForm::TwoDigit,       true,
                          0,       newLayout<layouts::rpt請求明細620>, printName};
const InvoiceMember kB630{u"B630", InvoiceDecimalForm::TwoDigit, true,
                          0,       newLayout<layouts::rptB630>,  phone};
const InvoiceMember kB640{u"B640", InvoiceDecimalForm::Short,   false,
                          10,      newLayout<layouts::rptB640>, nullptr};
const InvoiceMember kB650{u"B650", InvoiceDecimalForm::Short,   false,
                          14,      newLayout<layouts::rptB650>, nullptr};

void refused(core::Context& ctx) {
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                  QString::fromUtf16(slipprint::kPageRefillFailedText));
}

// The customer block and the slip's own amounts; a slip invoice carries nothing before it.
void fillSlipAmounts(InvoicePrintHeader& h, const SlipOnScreen& s) {
    layouts::ClearInvoicePrintHeader(h);
    h.PostalCode = s.txt郵便番号;
    h.Address1 = s.txt住所1;
    h.Address2 = s.txt住所2;
    h.CustomerName = s.cmb顧客名;
    h.Honorific = s.cmb敬称;
    h.SalesTotal = s.subtotal.value_or(Money());
    h.TaxTotal = s.tax.value_or(Money());
    h.BalanceTotal = s.total.value_or(Money());
}

void run(report::Report& layout, report::PrintTarget& target, bool preview) {
    layout.restart();
    if (preview)
        layout.show(target);
    else
        layout.printReport(target, true);
}

// Steps 2, 4 and 7 of B650: the proviso, the receipt number and the receipt date.
void fillReceiptStub(SlipPrinting& p, const SlipOnScreen& s,
                     const std::function<void()>& Read但書) {
    InvoicePrintHeader& h = p.print.invoice;
    if (!s.cmb但書.isEmpty() && core::AutoEntryCode(p.ctx, QStringLiteral("但書"), s.cmb但書) &&
        Read但書)
        Read但書();
    p.print.PrintFormSlot = core::LoadPrintForm(p.ctx, QStringLiteral("B650"));
    const core::PrintFormRecord* form = p.ctx.printForms.at(p.print.PrintFormSlot);
    h.ReceiptNo = form && form->領収書番号印刷 && s.num領収証番号
                      ? QVariant(qint64(s.num領収証番号->wholeYen()))
                      : QVariant(QString());
    h.ReceiptDate = s.receiptDate ? QVariant(s.receiptDate->toString(QStringLiteral("yyyy/MM/dd")))
                                  : QVariant(QString());
    h.Proviso = s.cmb但書;
}

void printPrePrinted(const InvoiceMember& m, SlipPrinting& p, const SlipOnScreen& s, bool withDate,
                     bool preview, const std::function<void()>& Read但書 = {}) {
    core::Context& ctx = p.ctx;
    InvoicePrintHeader& h = p.print.invoice;
    const bool stub = &m == &kB650;
    fillSlipAmounts(h, s);
    if (stub) fillReceiptStub(p, s, Read但書);
    h.PreviousBilling = Money();
    h.PaymentDiscount = Money();
    h.PaymentTotal = stub ? s.payment.value_or(Money()) : Money();
    if (m.further) m.further(h, s);
    h.IssueDate = !withDate ? QDate() : m.issuedToday ? ctx.today() : s.slipDate.value_or(QDate());

    const auto lines = slipprint::ReadNamedLines(ctx.WorkDb);
    if (!lines || !FillPrePrintedInvoiceLines(ctx.WorkDb, *lines, s.txt伝票番号,
                                              withDate ? s.txt日付 : QString(), m.decimals,
                                              ctx.settings.DecimalUseSetting)) {
        refused(ctx);
        return;
    }
    if (m.linesPerPage > 0) {
        h.TotalPages = layouts::InvoicePageCount(int(lines->size()), m.linesPerPage);
        h.Copies = 1;
    }
    p.print.PrintFormSlot = core::LoadPrintForm(ctx, QString::fromUtf16(m.code));
    const std::unique_ptr<report::Report> layout = m.layout(ctx, p.print);
    run(*layout, p.target, preview);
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
    h.IssueDateA4 = WithDate ? s.slipDate.value_or(QDate()) : QDate();
    h.PreviousBilling = Money();
    h.PaymentTotal = Money();
    h.PaymentDiscount = Money();

    const auto lines = slipprint::ReadNamedLines(ctx.WorkDb);
    const int written =
        lines ? FillA4InvoiceLines(ctx.WorkDb, *lines, s.txt伝票番号, WithDate ? s.txt日付 : "")
              : -1;
    if (written < 0) {
        refused(ctx);
        return;
    }
    // The lines printed, blank grid rows between them passed over.
    h.LineCount = written;
    p.print.PrintFormSlot = core::LoadPrintForm(ctx, QStringLiteral("BA4"));
    layouts::rpt請求書 layout(ctx, p.print);
    run(layout, p.target, Preview);
}

}  // namespace rivo::invoicing
