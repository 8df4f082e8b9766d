/*
 * Maps the text of a paper combo to a paper, the paper to its form data, and both to a newly made
 * layout that is then previewed or printed. Single invoices go through RunInvoiceLayout and
 * batches through PrintInvoiceLayout; both load the form settings first, since the layout reads
 * them from the print context. The two tables are indexed by InvoicePaper, so enum and tables must
 * keep the same order.
 */
#include "invoicing/invoiceforms.h"

#include <memory>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/printform/loadprintform.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/printcontext.h"
#include "layouts/invoices/rptB630.h"
#include "layouts/invoices/rptB640.h"
#include "layouts/invoices/rptB650.h"
#include "layouts/invoices/rpt請求明細610.h"
#include "layouts/invoices/rpt請求明細620.h"
#include "layouts/invoices/rpt請求書.h"
#include "slipprint/preprintedslipdriver.h"

namespace rivo::invoicing {

namespace {

using layouts::InvoiceDecimalForm;

// Row n belongs to InvoicePaper n. A4 comes last in the enum and has no row here.
const InvoiceForm kForms[] = {
    {u"B610", InvoiceDecimalForm::TwoDigit, 0}, {u"B620", InvoiceDecimalForm::TwoDigit, 0},
    {u"B630", InvoiceDecimalForm::TwoDigit, 0}, {u"B640", InvoiceDecimalForm::Short, 10},
    {u"B650", InvoiceDecimalForm::Short, 14},
};

// The position found is cast to InvoicePaper: "B-640" at index 3 becomes InvoicePaper::B640. A
// text inserted out of order would shift the papers after it.
const char16_t* const kPaperTexts[] = {u"B-610", u"B-620", u"B-630", u"B-640", u"B-650", u"A4白紙"};

std::unique_ptr<report::Report> newLayout(InvoicePaper paper, core::Context& ctx,
                                          layouts::PrintContext& print) {
    switch (paper) {
        case InvoicePaper::B620:
            return std::make_unique<layouts::rpt請求明細620>(ctx, print);
        case InvoicePaper::B630:
            return std::make_unique<layouts::rptB630>(ctx, print);
        case InvoicePaper::B640:
            return std::make_unique<layouts::rptB640>(ctx, print);
        case InvoicePaper::B650:
            return std::make_unique<layouts::rptB650>(ctx, print);
        case InvoicePaper::A4:
            return std::make_unique<layouts::rpt請求書>(ctx, print);
        // B610 leaves the switch for the return below, so the function hands back a layout for any
        // value and never null.
        case InvoicePaper::B610:
            break;
    }
    return std::make_unique<layouts::rpt請求明細610>(ctx, print);
}

// The form's settings in PrintFormSlot, then a new layout that reads them.
std::unique_ptr<report::Report> loadedLayout(InvoicePaper paper, core::Context& ctx,
                                             layouts::PrintContext& print) {
    // A4 needs its own key, because PrePrintedForm answers A4 with the B610 form and would load
    // that form's settings.
    print.PrintFormSlot = core::LoadPrintForm(
        ctx, paper == InvoicePaper::A4 ? QStringLiteral("BA4")
                                       : QString::fromUtf16(PrePrintedForm(paper).code));
    return newLayout(paper, ctx, print);
}

}  // namespace

InvoicePaper InvoicePaperOf(const QString& paperText) {
    for (int i = 0; i < int(std::size(kPaperTexts)); ++i)
        if (paperText == QString::fromUtf16(kPaperTexts[i])) return InvoicePaper(i);
    // The match is exact, so an empty text or one with a stray space also ends here.
    return InvoicePaper::B610;
}

const InvoiceForm& PrePrintedForm(InvoicePaper paper) {
    // A4 has index 5, one past the last of the five rows, so it must not be used as an index.
    return paper == InvoicePaper::A4 ? kForms[0] : kForms[int(paper)];
}

void RunInvoiceLayout(core::Context& ctx, layouts::PrintContext& print, report::PrintTarget& target,
                      InvoicePaper paper, bool preview) {
    const std::unique_ptr<report::Report> layout = loadedLayout(paper, ctx, print);
    RunLayout(*layout, target, preview);
}

bool PrintInvoiceLayout(core::Context& ctx, layouts::PrintContext& print,
                        report::PrintTarget& target, InvoicePaper paper, bool prompt) {
    const std::unique_ptr<report::Report> layout = loadedLayout(paper, ctx, print);
    layout->restart();
    // Printed directly and not through RunLayout, which returns nothing: a batch has to learn of a
    // cancelled dialog and to choose whether the dialog shows.
    return layout->printReport(target, prompt);
}

// Takes a layout made by the caller, whose form settings must be loaded by then; the total
// invoices come in here with their own layout.
void RunLayout(report::Report& layout, report::PrintTarget& target, bool preview) {
    layout.restart();
    layouts::PrintOrPreview(layout, target, preview);
}

void TellLinesRefused(core::Context& ctx) {
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                  QString::fromUtf16(slipprint::kPageRefillFailedText));
}

}  // namespace rivo::invoicing
