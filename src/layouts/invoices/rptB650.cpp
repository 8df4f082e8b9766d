/*
 * Prints the invoice with a receipt stub at the foot of page 1. The base class lays out header and
 * footer from a design without lines, then designStub adds a Detail band holding one sub-report
 * frame and puts the stub's fields into the footer. For each run reportStart creates the line part
 * and hangs it into the frame, and reportEnd takes it out again. The footer reads the page counter
 * the header advances: page 1 gets the receipt, later pages get empty fields. Printing a page also
 * saves the receipt number when it came from the counter.
 */
#include "layouts/invoices/rptB650.h"

#include "layouts/frame/blockfonts.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/receiptblock.h"
#include "platform/text/numberformat.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

const QString kFrame = QStringLiteral("SubRptB650明細");
// The stub fields that designStub creates, listed for clearing on later pages. A new stub field
// belongs here too, or its page 1 text would print again on page 2.
const QStringList kStubFields{QStringLiteral("txt領収書番号"),
                              QStringLiteral("txt領収書顧客名"),
                              QStringLiteral("txt領収書金額"),
                              QStringLiteral("txt但書"),
                              QStringLiteral("txt領収書自社名"),
                              QStringLiteral("txt領収書自社名2"),
                              QStringLiteral("txt領収書自社情報"),
                              QStringLiteral("txtYY"),
                              QStringLiteral("txtMM"),
                              QStringLiteral("txtDD")};

InvoiceFormDesign designB650() {
    InvoiceFormDesign d;
    d.headerHeight = 4950;
    // The stub's height is taken from every page, not just the first: 16838 - 380 - 5 - 4950 -
    // 6645 = 4858 twips remain for lines, 14 at a pitch of 340.
    d.footerHeight = 6645;
    d.baseLeft = 1000;
    d.baseTop = 380;
    d.rightMargin = 50;
    d.bottomMargin = 5;
    d.copies = true;
    d.header = {
        {u"txtTitle", 213, 270, 2551, 355, 14.5, Align::Centre},
        {u"txt印刷日付", 5244, 560, 3473, 212, 12},
        {u"txt顧客情報", 420, 735, 4605, 885, 12},
        {u"txt自社名", 5244, 800, 5102, 496, 12},
        {u"txt自社名2", 5244, 1300, 5102, 270, 11, Align::Centre},
        {u"txt自社情報", 5400, 1600, 5102, 1346, 11.5},
        {u"txt顧客名", 425, 1701, 4606, 992, 14.5},
        {u"txt請求期間", 425, 3260, 6024, 212, 12},
        {u"txt前回請求", 71, 4080, 1488, 284, 12, Align::Right, u"", u"#,##0"},
        {u"txt入金計", 1559, 4080, 1417, 284, 12, Align::Right, u"", u"#,##0"},
        // Ends before the carried-over amount beside it, which a long amount fills.
        {u"txt入金値引", 3047, 4080, 1307, 284, 12, Align::Right, u"", u"#,###"},
        {u"txt繰越", 4394, 4080, 1346, 284, 12, Align::Right, u"", u"#,##0"},
        {u"txt売上計", 5740, 4080, 1488, 284, 12, Align::Right, u"", u"#,##0"},
        {u"txt税計", 7228, 4080, 1380, 284, 12, Align::Right, u"", u"#,##0"},
        {u"txt合計金額", 8717, 4050, 1629, 284, 14.5, Align::Right, u"", u"#,##0"},
    };
    d.titleTop = 270;
    d.discountLabel = {3331, 3700, 1134, 283};
    d.pageLabel = {8858, 560, 496, 283};
    d.pageNumber = {9425, 560, 355, 283};
    d.slash = {9992, 560, 9850, 810};
    d.pageCount = {10063, 560, 354, 283};
    d.pageCountName = QStringLiteral("txtTotalPage");
    d.customerLines = CustomerLines::ThreeLines;
    // Without a second company name the information starts at 1300 instead of 1600. The base class
    // applies these on each page, over the tops in the field list.
    d.name2Top = 1300;
    d.infoTopBelowName2 = 1600;
    d.infoTopAlone = 1300;
    // The line list stays empty, so the base class neither adds a Detail band nor binds the work
    // table; the sub-report does the binding. The masks keep their defaults, with the discount
    // masked only when there is one.
    return d;
}

}  // namespace

rptB650::rptB650(core::Context& ctx, PrintContext& print)
    : PrePrintedInvoice(ctx, print, designB650()) {
    title = QStringLiteral("請求書 B-650");
    // Needs the footer band, which the base constructor has created by now.
    designStub();
}

rptB650::~rptB650() = default;

void rptB650::designStub() {
    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 4185);
    Control& frame = detail.add(Control::Kind::SubReport, kFrame, {0, 0, 10559, 4110});
    // Lets the lines run on over further pages when they outgrow the frame's 4110 twips.
    frame.continuesOverPages = true;

    report::Section& footer = *section(SectionKind::PageFooter);
    AddFields(footer, kFace,
              {
                  {u"txt領収書番号", 7724, 1450, 2410, 425, 12, Align::Right},
                  {u"txtYY", 7480, 2300, 780, 355, 12, Align::Right},
                  {u"txtMM", 8740, 2300, 425, 355, 12, Align::Right},
                  {u"txtDD", 9700, 2300, 425, 355, 12, Align::Right},
                  {u"txt領収書顧客名", 213, 2350, 4818, 425, 14.5},
                  {u"txt領収書金額", 3898, 3260, 4889, 567, 28, Align::Left, u"", u"#,##0"},
                  {u"txt但書", 3260, 4000, 5740, 425, 12},
                  {u"txt領収書自社名", 3300, 4740, 6000, 425, 16},
                  {u"txt領収書自社名2", 3615, 5160, 4545, 285, 12, Align::Centre},
                  {u"txt領収書自社情報", 3614, 5450, 5811, 922, 11.5},
              });
    // After AddFields, which has just given every stub field the common face; the amount alone
    // differs.
    control(QStringLiteral("txt領収書金額")).font.face = QStringLiteral("ＭＳ ゴシック");
    footer.onFormat = [this] { PageFooter_Format(); };
}

void rptB650::reportStart() {
    PrePrintedInvoice::reportStart();
    // A new part for every run. This object owns it and the frame gets only the plain pointer, so
    // the part must outlive the frame's use of it.
    m_part = std::make_unique<rptB650明細>(m_ctx, m_print);
    control(kFrame).subreport = m_part.get();
}

void rptB650::reportEnd() {
    // The frame lets go first; the other way round it would hold a pointer to a destroyed part for
    // a moment.
    control(kFrame).subreport = nullptr;
    m_part.reset();
}

void rptB650::PageFooter_Format() {
    const InvoicePrintHeader& h = m_print.invoice;
    const core::PrintFormRecord& r = form();
    const core::CompanySettings& company = m_ctx.settings;
    if (pageCounter() == 1) {
        // The number prints only when the print form asks for it; otherwise its box is not written
        // to.
        if (r.領収書番号印刷) control(QStringLiteral("txt領収書番号")).setValue(h.ReceiptNo);
        control(QStringLiteral("txt領収書顧客名")).text = PayerName(h.CustomerName, h.Honorific);
        // The stub shows the same balance as the billed box of the summary, in a format of its
        // own.
        control(QStringLiteral("txt領収書金額")).text =
            text::formatNumber(h.BalanceTotal, QStringLiteral("#,###"));
        control(QStringLiteral("txt但書")).setValue(h.Proviso);
        control(QStringLiteral("txt領収書自社名")).text = company.CompanyName;
        control(QStringLiteral("txt領収書自社名2")).text = company.CompanyName2;
        control(QStringLiteral("txt領収書自社情報")).text = CompanyInfoText(company, {}, false);
        const ReceiptDateBoxes date =
            SplitReceiptDate(h.ReceiptDate, company.EraDisplaySetting, EraYearStyle::Initial);
        control(QStringLiteral("txtYY")).text = date.year;
        control(QStringLiteral("txtMM")).text = date.month;
        control(QStringLiteral("txtDD")).text = date.day;
    } else {
        // Controls keep their contents from page to page, so leaving them alone here would repeat
        // the receipt on every page.
        for (const QString& name : kStubFields) control(name).setValue(QVariant());
    }
    ApplyReceiptBlockFonts(*this, r);
    control(QStringLiteral("txt領収書自社名2")).setTop(5160);
    // Tests the text just set above, so it has to come last: 5450 below a second company name,
    // 5160 in its place without one. On later pages the name has been cleared and the result is
    // 5160.
    control(QStringLiteral("txt領収書自社情報"))
        .setTop(control(QStringLiteral("txt領収書自社名2")).text.isEmpty() ? 5160 : 5450);
}

// Each page that reaches the printer records the stub's number; the counter only rises, so
// later pages of the run change nothing more.
void rptB650::printProgress(int /*pageIndex*/) {
    // A receipt number that did not come from the counter must not be recorded as if it had.
    if (m_print.invoice.ReceiptNoFromCounter)
        SaveReceiptNo(m_ctx, form(), m_print.invoice.ReceiptNo);
}

}  // namespace rivo::layouts
