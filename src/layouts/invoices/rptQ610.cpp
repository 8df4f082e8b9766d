/*
 * Prints a receipt as loose texts placed on a pre-printed sheet. The constructor lays out unbound
 * boxes in one detail section between a header and a footer of no height, and reportStart sets the
 * paper and margins. Detail_Format then fills the boxes from the receipt data in the print
 * context, using the form record's switches to decide what stays blank. The receipt number is
 * saved separately, from the print progress call.
 */
#include "layouts/invoices/rptQ610.h"

#include "layouts/frame/blockfonts.h"
#include "layouts/frame/fielddesign.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/receiptblock.h"

namespace rivo::layouts {

using report::Align;
using report::SectionKind;

rptQ610::rptQ610(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    title = QStringLiteral("領収証 Q-610");
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 5850);
    AddFields(detail, QStringLiteral("ＭＳ Ｐ明朝"),
              {
                  {u"txt領収書番号", 7724, 100, 2410, 425, 12, Align::Right},
                  {u"txtYY", 7360, 900, 960, 360, 12, Align::Right},
                  {u"txtMM", 8720, 900, 425, 355, 12, Align::Right},
                  {u"txtDD", 9660, 900, 425, 355, 12, Align::Right},
                  {u"txt領収書顧客名", 213, 920, 4818, 425, 14.5},
                  {u"txt領収書金額", 3898, 1800, 4889, 567, 28, Align::Left, u"", u"#,##0"},
                  {u"txt但書", 3260, 2640, 5740, 425, 12},
                  {u"txt領収書自社名", 3300, 3360, 6000, 425, 16},
                  {u"txt領収書自社名2", 3614, 3780, 5811, 283, 12, Align::Centre},
                  {u"txt領収書自社情報", 3685, 4100, 5811, 850, 11.5},
              });
    // AddFields gives its whole list one typeface, so the amount gets its own face afterwards,
    // once the control exists to be looked up by name.
    control(QStringLiteral("txt領収書金額")).font.face = QStringLiteral("ＭＳ ゴシック");
    detail.onFormat = [this] { Detail_Format(); };
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rptQ610::reportStart() {
    ApplyPageSetupA4(*this);
    ApplyMargins(*this, form(), 1000, 380, 50, 5);
}

void rptQ610::Detail_Format() {
    const ReceiptPrintData& d = m_print.receipt;
    const core::PrintFormRecord& r = form();
    control(QStringLiteral("txt領収書顧客名")).text = TextOrEmpty(d.CustomerName);
    // With number printing switched off the box stays empty, but printProgress still passes the
    // number to SaveReceiptNo.
    if (r.領収書番号印刷) control(QStringLiteral("txt領収書番号")).text = TextOrEmpty(d.ReceiptNo);
    // Prefix, amount and suffix are joined into one text: "¥", "12,000" and "-" print as
    // "¥12,000-".
    control(QStringLiteral("txt領収書金額")).text =
        TextOrEmpty(d.AmountPrefix) + TextOrEmpty(d.Amount) + TextOrEmpty(d.AmountSuffix);
    control(QStringLiteral("txt但書")).text = TextOrEmpty(d.Proviso);
    // The date is split because its three boxes stand apart: the year ends at 8320 and the month
    // starts at 8720, the month ends at 9145 and the day starts at 9660.
    const ReceiptDateBoxes date =
        SplitReceiptDate(d.ReceiptDate, m_ctx.settings.EraDisplaySetting, EraYearStyle::Name);
    control(QStringLiteral("txtYY")).text = date.year;
    control(QStringLiteral("txtMM")).text = date.month;
    control(QStringLiteral("txtDD")).text = date.day;
    // One switch governs the three company boxes together; when it is off they are emptied, so the
    // block is never half printed.
    const bool company = r.自社情報印刷;
    control(QStringLiteral("txt領収書自社名")).text =
        company ? TextOrEmpty(d.CompanyName) : QString();
    control(QStringLiteral("txt領収書自社名2")).text =
        company ? TextOrEmpty(d.CompanyName2) : QString();
    control(QStringLiteral("txt領収書自社情報")).text =
        company ? TextOrEmpty(d.CompanyInfo) : QString();

    ApplyReceiptBlockFonts(*this, r);
}

void rptQ610::printProgress(int /*pageIndex*/) {
    // Saving happens here and not in Detail_Format, so formatting the receipt does not by itself
    // record the number. The page index plays no part.
    SaveReceiptNo(m_ctx, form(), m_print.receipt.ReceiptNo);
}

}  // namespace rivo::layouts
