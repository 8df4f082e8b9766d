/*
 * Prints a delivery slip on one of five pre-printed forms, or shows it in a preview. The five
 * entry points differ only in the PaperMember they hand to one shared routine. That routine reads
 * the slip's lines from the work database, fills the header in the shared print context once, and
 * then refills the print table and reruns a single layout object for each page. The layout is
 * built on the same print context, so header and page values have to be in place before a run
 * starts.
 */
#include "slipprint/preprintedslipdriver.h"

#include <functional>
#include <memory>

#include "core/context.h"
#include "core/datetext.h"
#include "core/messages/showmsg.h"
#include "core/postal/postalcode.h"
#include "core/printform/loadprintform.h"
#include "layouts/frame/printcontext.h"
#include "layouts/slips/rptD620.h"
#include "layouts/slips/rptD630.h"
#include "layouts/slips/rptD640.h"
#include "layouts/slips/rptD650.h"
#include "layouts/slips/rpt売上伝票.h"
#include "platform/report/document.h"
#include "platform/report/printtarget.h"
#include "slipprint/slipheaderfill.h"
#include "slipprint/sliplines.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"

namespace rivo::slipprint {

namespace {

using LayoutFactory =
    std::function<std::unique_ptr<report::Report>(core::Context&, layouts::PrintContext&)>;

// What differs between the five pre-printed slips.
struct PaperMember {
    const char16_t* code;
    int linesPerPage;
    bool receipt;
    LayoutFactory newLayout;
};

template <class Layout>
LayoutFactory factory() {
    // The contexts arrive as arguments at call time, so the constants below can be built before
    // any context exists.
    return [](core::Context& ctx, layouts::PrintContext& print) {
        return std::make_unique<Layout>(ctx, print);
    };
}

// The receipt stub's fields of D620, from the receipt panel. The number and date print only
// while the form prints receipt numbers.
void fillReceiptFields(layouts::SlipPrintHeader& h, const SlipOnScreen& s,
                       const core::PrintFormRecord* form) {
    // An empty amount box gives a null value, a zero stands for the slip's total as displayed, and
    // any other amount is used as entered: 0 with a total of "1,080" gives "1,080".
    if (!s.num領収証金額)
        h.ReceiptAmount = QVariant();
    else if (s.num領収証金額->isZero())
        h.ReceiptAmount = s.txt合計;
    else
        h.ReceiptAmount = s.num領収証金額->toVariant();
    h.Proviso = s.cmb但書;
    if (form && form->領収書番号印刷) {
        h.ReceiptNo = s.num領収証番号 ? QVariant(qint64(s.num領収証番号->wholeYen())) : QVariant();
        h.ReceiptDate = core::toDateText(s.receiptDate);
    } else {
        // Both are overwritten because the header belongs to the caller's print context and would
        // otherwise keep values from an earlier print.
        h.ReceiptNo = QString();
        h.ReceiptDate = QString();
    }
}

void printPrePrinted(const PaperMember& m, SlipPrinting& p, const SlipOnScreen& s, bool withDate,
                     bool preview) {
    core::Context& ctx = p.ctx;
    const std::optional<QList<NamedLine>> read = ReadNamedLines(ctx.WorkDb);
    if (!read) return core::ShowPrintSourceUnreadable(ctx);
    const QList<NamedLine>& lines = *read;
    if (lines.isEmpty()) return;
    // Rounds up: 13 lines at 6 a page give (13 + 5) / 6 = 3 pages, 12 lines give 17 / 6 = 2.
    const int pages = int((lines.size() + m.linesPerPage - 1) / m.linesPerPage);

    layouts::PrintContext& print = p.print;
    // The slot must be set before the receipt fields are filled, since the form's record is looked
    // up by it.
    print.PrintFormSlot = core::LoadPrintForm(ctx, QString::fromUtf16(m.code));
    layouts::SlipPrintHeader& h = print.slip;
    FillCommonSlipHeader(h, s, withDate);
    h.PostalCode = core::FormatPostalCode(s.txt郵便番号);
    h.PrintName = s.txt印刷名称;
    h.Remarks = s.txt備考;
    h.Payment = s.txt入金;
    h.TotalPages = pages;
    if (m.receipt) fillReceiptFields(h, s, ctx.printForms.at(print.PrintFormSlot));

    const std::unique_ptr<report::Report> layout = m.newLayout(ctx, print);
    // The preview shows the slip's pages in one window, in order, as the paper comes out.
    report::Document previewed;
    for (int page = 1; page <= pages; ++page) {
        h.CurrentPage = page;
        // The last page may be short: with 13 lines at 6 a page, page 3 takes the one line at
        // index 12.
        const QList<NamedLine> onPage = lines.mid((page - 1) * m.linesPerPage, m.linesPerPage);
        if (!FillPrintPage(ctx.WorkDb, onPage, ctx.settings.DecimalUseSetting)) {
            core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                          QString::fromUtf16(kPageRefillFailedText));
            // Pages already printed stay printed, but a preview is dropped whole, as it is shown
            // only after the loop.
            return;
        }
        print.PageLineCount = int(onPage.size());
        print.CopyIndex = 0;
        layout->restart();
        if (preview)
            previewed.append(layout->layOut());
        else if (!layout->printReport(p.target, page == 1))
            return;  // the printer dialog was cancelled: the print ends
    }
    if (!previewed.isEmpty()) p.target.preview(previewed);
}

const PaperMember kD610{u"D610", 6, false, factory<layouts::rpt売上伝票>()};
const PaperMember kD620{u"D620", 6, true, factory<layouts::rptD620>()};
const PaperMember kD630{u"D630", 6, false, factory<layouts::rptD630>()};
const PaperMember kD640{u"D640", layouts::rptD640::kLinesPerPage, false,
                        factory<layouts::rptD640>()};
const PaperMember kD650{u"D650", 14, false, factory<layouts::rptD650>()};

}  // namespace

void ExecPrintD610(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    printPrePrinted(kD610, p, s, WithDate, Preview);
}
void ExecPrintD620(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    printPrePrinted(kD620, p, s, WithDate, Preview);
}
void ExecPrintD630(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    printPrePrinted(kD630, p, s, WithDate, Preview);
}
void ExecPrintD640(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    printPrePrinted(kD640, p, s, WithDate, Preview);
}
void ExecPrintD650(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    printPrePrinted(kD650, p, s, WithDate, Preview);
}

}  // namespace rivo::slipprint
