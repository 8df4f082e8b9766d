/*
 * Builds and prints an invoice whose geometry and special rules come from an InvoiceFormDesign.
 * The constructor creates the bands and controls once; reportStart then sets source, paper,
 * margins and heights for a run and zeroes the page counter. PageHeader_Format advances that
 * counter on each page, fills the customer and company blocks and chooses between real and masked
 * amounts. Derived forms read the same counter through pageCounter, so their own page bands depend
 * on the header having been formatted first.
 */
#include "layouts/invoices/preprintedinvoice.h"

#include <utility>

#include "layouts/frame/blockfonts.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/layoutsetup.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

const QString PrePrintedInvoice::kFace = QStringLiteral("ＭＳ Ｐ明朝");

namespace {

const QString kSource = QStringLiteral("w請求明細印刷");
// Half-A4: 210 x 148.5 mm.
const QSizeF kHalfA4(11905.5, 8418.9);

}  // namespace

// Surrounding blanks are ignored, so " 3 " gives 3; an empty value, "abc", "2.5", 0 and -2 all
// give 1.
int CopiesOf(const QVariant& copies) {
    bool ok = false;
    const int n = copies.toString().trimmed().toInt(&ok);
    return ok && n >= 1 ? n : 1;
}

void AddInvoiceLines(report::Section& detail, const std::vector<FieldDesign>& lines) {
    AddFields(detail, PrePrintedInvoice::kFace, lines);
    // The memo field is optional: the line list of a form may leave it out. Where it exists, it
    // gets its own face and size after AddFields and starts hidden.
    if (Control* memo = detail.find(QStringLiteral("txtメモ"))) {
        memo->font = {QStringLiteral("ＭＳ Ｐゴシック"), 9, false};
        memo->visible = false;
    }
}

PrePrintedInvoice::PrePrintedInvoice(core::Context& ctx, PrintContext& print,
                                     InvoiceFormDesign design)
    : PrintLayout(ctx, print), m_design(std::move(design)) {
    // The parameter hides the method of the same name, hence the explicit this. The call reads
    // m_design, not the parameter, which has been moved from by now.
    this->design();
}

void PrePrintedInvoice::design() {
    report::Section& header =
        addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), m_design.headerHeight);
    AddFields(header, kFace, m_design.header);
    const report::FontStyle caption{kFace, 11.5, false};
    AddLabel(header, QStringLiteral("Label1"), m_design.pageLabel, QStringLiteral("Page"), caption);
    Control& number =
        header.add(Control::Kind::PageNumber, QStringLiteral("Field4"), m_design.pageNumber);
    number.font = caption;
    number.align = Align::Right;
    const QLineF& s = m_design.slash;
    AddLine(header, QStringLiteral("Line1"), s.x1(), s.y1(), s.x2(), s.y2());
    // The run's own page count: a driver's count from lines a page is wrong once the top
    // offset leaves room for fewer lines.
    Control& count =
        header.add(Control::Kind::PageCount, m_design.pageCountName, m_design.pageCount);
    count.font = caption;
    // Hidden until the summary code finds a discount; the control's name comes from the summary
    // names, so that both sides address the same caption.
    AddLabel(header, m_design.summary.discountLabel, m_design.discountLabel,
             QStringLiteral("入金値引"), {kFace, 12, false})
        .visible = false;
    header.onFormat = [this] { PageHeader_Format(); };

    // A design without lines gets no Detail band here; the derived form adds its own after this
    // constructor, as the form with the receipt stub does.
    if (!m_design.lines.empty()) {
        report::Section& detail =
            addSection(SectionKind::Detail, QStringLiteral("Detail"), m_design.detailHeight);
        AddInvoiceLines(detail, m_design.lines);
        detail.onFormat = [this] { FormatInvoiceLine(*this, m_design.lineRules); };
    }
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), m_design.footerHeight);
}

void PrePrintedInvoice::reportStart() {
    const core::PrintFormRecord& r = form();
    if (!m_design.lines.empty()) BindLineSource(*this, m_ctx.paths.WorkDbPath, kSource);
    ApplyPageSetupA4(*this);
    // Has to follow the A4 setup, whose paper it replaces. The size is in twips: 148.5 mm / 25.4 *
    // 1440 = 8418.9.
    if (m_design.halfA4) {
        pageSetup.paper = report::PaperKind::Custom;
        pageSetup.customSize = kHalfA4;
    }
    ApplyMargins(*this, r, m_design.baseLeft, m_design.baseTop, m_design.rightMargin,
                 m_design.bottomMargin);
    section(SectionKind::PageHeader)->height = m_design.headerHeight;
    section(SectionKind::PageFooter)->height = m_design.footerHeight;
    if (!m_design.lines.empty()) section(SectionKind::Detail)->height = m_design.detailHeight;
    // Worked out from the design's top and not from the control's present one, so a second run
    // does not add T1 twice: 220 with a T1 of 100 gives 320 every time.
    if (m_design.titleTop) control(QStringLiteral("txtTitle")).setTop(*m_design.titleTop + r.T1);
    if (m_design.copies) pageSetup.copies = CopiesOf(m_print.invoice.Copies);
    // A repeated run must begin at page 1 again, or its first page would get masks in place of
    // amounts.
    m_page = 0;
}

void PrePrintedInvoice::PageHeader_Format() {
    // Counted before anything else, so the first page is already 1 when the summary is chosen
    // below.
    ++m_page;
    const InvoicePrintHeader& h = m_print.invoice;
    const QString& era = m_ctx.settings.EraDisplaySetting;
    if (m_design.titleTop)
        control(QStringLiteral("txtTitle")).text = TitleText(form(), 1, QStringLiteral("請求書"));
    control(QStringLiteral("txt顧客情報")).text = InvoiceCustomerInfo(h, m_design.customerLines);
    control(QStringLiteral("txt顧客名")).text = InvoiceCustomerName(h, m_design.printName);
    if (h.IssueDate.isValid())
        control(QStringLiteral("txt印刷日付")).text = IssueDateLine(h.IssueDate, era);
    control(QStringLiteral("txt請求期間")).text = PeriodLine(h, era);
    applyCompanyBlock();
    applyFonts();
    if (m_page == 1)
        ShowSummary(*this, m_design.summary, h);
    else
        MaskSummary(*this, m_design.summary, m_design.masks, h);
}

void PrePrintedInvoice::applyCompanyBlock() {
    const core::CompanySettings& company = m_ctx.settings;
    Control& name = control(QStringLiteral("txt自社名"));
    Control& name2 = control(QStringLiteral("txt自社名2"));
    Control& info = control(QStringLiteral("txt自社情報"));
    if (form().自社情報印刷) {
        info.text = CompanyInfoText(company);
        name.text = company.CompanyName;
        name2.text = company.CompanyName2;
    }
    // Without a second company name the information moves up into its line. No print-form
    // offset moves the block.
    if (m_design.companyNameTop) name.setTop(*m_design.companyNameTop);
    // Set on every page from fixed design values. The information's top depends on the second
    // name's text, so this must stay below the block that fills it; when the company block is not
    // printed, no text is assigned there.
    name2.setTop(m_design.name2Top);
    info.setTop(name2.text.isEmpty() ? m_design.infoTopAlone : m_design.infoTopBelowName2);
}

void PrePrintedInvoice::applyFonts() {
    const core::PrintFormRecord& r = form();
    ApplyHeaderBlockFonts(*this, r, {16, 11, 16, 11});
}

}  // namespace rivo::layouts
