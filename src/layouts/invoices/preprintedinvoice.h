#pragma once

#include <QLineF>
#include <QRectF>
#include <optional>
#include <vector>

#include "layouts/frame/fielddesign.h"
#include "layouts/frame/printlayout.h"
#include "layouts/invoices/invoicelines.h"
#include "layouts/invoices/invoicesummary.h"
#include "layouts/invoices/invoicetexts.h"

namespace rivo::layouts {

// Everything in which the pre-printed invoice forms B610 to B650 differ: their geometry and the
// few rules each form has of its own. Twips; font sizes in points.
struct InvoiceFormDesign {
    double headerHeight = 0;
    double detailHeight = 0;
    double footerHeight = 0;
    double baseLeft = 0, baseTop = 0, rightMargin = 0, bottomMargin = 0;
    bool halfA4 = false;
    // The header record's Copies go to the printer.
    bool copies = false;
    // Every page-header field, the title and the summary boxes included.
    std::vector<FieldDesign> header;
    // The title's top before T1; none on a form without a printed title.
    std::optional<double> titleTop;
    QRectF discountLabel;
    // "Page", the page number, the slash and the page count.
    QRectF pageLabel, pageNumber, pageCount;
    QLineF slash;
    QString pageCountName = QStringLiteral("Field5");
    CustomerLines customerLines = CustomerLines::Compact;
    bool printName = false;
    // Company block tops: the company name (kept as designed when none), the second name, the
    // information below a second name and in its place without one.
    std::optional<double> companyNameTop;
    double name2Top = 0, infoTopBelowName2 = 0, infoTopAlone = 0;
    SummaryFields summary;
    SummaryMasks masks;
    // The line fields of the Detail band, bound to w請求明細印刷; none when a part prints them.
    std::vector<FieldDesign> lines;
    InvoiceLineRules lineRules;
};

// A pre-printed invoice: one run prints one invoice, the header on every page with the
// customer and company blocks, the issue date and the billing period, and the summary amounts
// on page 1 only; one Detail band per line of the work table.
class PrePrintedInvoice : public PrintLayout {
public:
    PrePrintedInvoice(core::Context& ctx, PrintContext& print, InvoiceFormDesign design);

    // The font face of every field of these forms.
    static const QString kFace;

protected:
    void reportStart() override;
    // The page being laid out, 1 for the first: it decides the summary and the receipt stub.
    int pageCounter() const { return m_page; }

private:
    void design();
    void PageHeader_Format();
    void applyCompanyBlock();
    void applyFonts();

    InvoiceFormDesign m_design;
    int m_page = 0;
};

// The number of copies a header record asks for; one when it is empty or below 1.
int CopiesOf(const QVariant& copies);

// The line fields of a pre-printed invoice Detail band, in this form's face.
void AddInvoiceLines(report::Section& detail, const std::vector<FieldDesign>& lines);

}  // namespace rivo::layouts
