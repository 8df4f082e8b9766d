/*
 * Prints the invoice lines inside the frame of the receipt-stub form. The constructor lays out one
 * line with the field builder and line formatting that the other pre-printed forms use;
 * reportStart binds the work table and sets the final line height. Its outer bands have no height,
 * since the surrounding invoice prints header and footer.
 */
#include "layouts/invoices/rptB650明細.h"

#include "layouts/frame/layoutsetup.h"
#include "layouts/invoices/preprintedinvoice.h"

namespace rivo::layouts {

using report::Align;
using report::SectionKind;

namespace {
// Replaces the Detail height of 525 given in the constructor. The fields are at most 320 high and
// start at 0, so they fit; this pitch decides how many lines a page holds.
constexpr double kLinePitch = 340;
}

rptB650明細::rptB650明細(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    addSection(SectionKind::GroupHeader, QStringLiteral("GroupHeader1"), 0);
    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 525);
    AddInvoiceLines(detail,
                    {
                        {u"txt日付", 240, 0, 630, 300, 11.5, Align::Left, u"日付", u"mm/dd"},
                        {u"Field3", 990, 0, 780, 300, 11.5, Align::Right, u"伝票番号", u"###"},
                        {u"txt商品名", 1910, 0, 3920, 320, 11.5, Align::Left, u"商品名"},
                        {u"txt数量", 5820, 0, 800, 300, 11.5, Align::Right, u"数量", u"#,###"},
                        {u"txt数量小数部", 6650, 0, 315, 300, 11.5, Align::Left, u"数量小数部"},
                        {u"txt単位", 7000, 0, 530, 300, 11.5, Align::Centre, u"単位"},
                        {u"txt単価", 7470, 0, 1130, 300, 11.5, Align::Right, u"単価", u"#,###"},
                        {u"txt単価小数部", 8600, 0, 315, 300, 11.5, Align::Left, u"単価小数部"},
                        {u"txt金額", 9000, 0, 1350, 300, 11.5, Align::Right, u"金額", u"#,###"},
                        {u"txtメモ", 3118, 0, 780, 283, 9, Align::Left, u"メモ"},
                    });
    // Product names are fitted to their column and units are left uncut, the same rules as on the
    // half-A4 form.
    detail.onFormat = [this] { FormatInvoiceLine(*this, {68, 1, false}); };
    addSection(SectionKind::GroupFooter, QStringLiteral("GroupFooter1"), 0);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rptB650明細::reportStart() {
    BindLineSource(*this, m_ctx.paths.WorkDbPath, QStringLiteral("w請求明細印刷"));
    // Set at the start of each run, before any line is laid out.
    section(SectionKind::Detail)->height = kLinePitch;
}

}  // namespace rivo::layouts
