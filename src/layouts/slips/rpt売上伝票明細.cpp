/*
 * Prints one copy of a slip page as a subreport: header blocks, up to six lines, and a totals row
 * held in place by padding. At its start the part binds the page's line table and raises the
 * shared CopyIndex, which the line and footer handlers then read to find this copy's print
 * switches. The index is read live, so a part has to finish formatting before the next one starts.
 * The header handler writes the totals, and the footer handler masks or hides them afterwards.
 */
#include "layouts/slips/rpt売上伝票明細.h"

#include "layouts/frame/blockfonts.h"
#include "layouts/frame/fielddesign.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/linecolumns.h"
#include "layouts/frame/multicopy.h"
#include "layouts/slips/slipline.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

const QString kDesignFace = QStringLiteral("ＭＳ Ｐ明朝");
constexpr double kLinePitch = 286;
constexpr double kFooterBase = 229;
// Each missing line leaves 290 twips below the last line, so the totals keep their row.
constexpr double kPadPerMissingLine = 290;

}  // namespace

rpt売上伝票明細::rpt売上伝票明細(core::Context& ctx, PrintContext& print)
    : PrintLayout(ctx, print) {
    design();
}

void rpt売上伝票明細::design() {
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& header =
        addSection(SectionKind::GroupHeader, QStringLiteral("GroupHeader1"), 2355);
    // Each row gives name, left, top, width, height, font size and alignment. These fields have no
    // bound column; the header handler fills them from the print context.
    AddFields(header, kDesignFace,
              {
                  {u"txt日付", 4819, 20, 2055, 283, 11.5, Align::Centre},
                  {u"txt伝票番号", 7380, 30, 1305, 270, 12, Align::Centre},
                  {u"txt担当者", 9210, 30, 1245, 270, 11.5, Align::Centre},
                  {u"txtカレントページ", 3200, 50, 460, 283, 10, Align::Right},
                  {u"txtトータルページ", 3930, 50, 500, 285, 10, Align::Left},
                  {u"txt顧客情報", 638, 638, 4677, 708, 10, Align::Left},
                  {u"txt顧客名", 645, 1350, 4740, 750, 12, Align::Left},
                  {u"txt自社名", 5310, 330, 5325, 340, 12, Align::Left},
                  {u"txt自社名2", 5315, 680, 5315, 212, 12, Align::Centre},
                  {u"txt自社情報", 5457, 880, 5102, 1420, 10, Align::Left},
              });
    Control& slash =
        header.add(Control::Kind::Label, QStringLiteral("Label2"), {3685, 50, 213, 283});
    slash.text = QStringLiteral("/");
    slash.font = {kDesignFace, 10, false};

    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 285);
    // The strings after the alignment are the bound column of the line source and the number
    // format. Quantity and unit price each use two fields side by side, one for the whole part and
    // one for the decimals, so a change of position has to move both.
    AddFields(detail, kDesignFace,
              {
                  {u"txt商品名", 660, 0, 4830, 270, 12, Align::Left, u"商品名"},
                  {u"txt単位", 5580, 0, 630, 270, 12, Align::Centre, u"単位"},
                  {u"txt数量", 6270, 0, 900, 270, 12, Align::Right, u"数量", u"#,###"},
                  {u"txt数量小数部", 7200, 0, 285, 270, 11.5, Align::Left, u"数量小数部"},
                  {u"txt単価", 7530, 0, 1080, 285, 12, Align::Right, u"単価", u"#,###"},
                  {u"txt単価小数部", 8630, 0, 330, 270, 11.5, Align::Left, u"単価小数部"},
                  {u"txt金額", 8946, 0, 1350, 270, 12, Align::Right, u"金額", u"#,###"},
                  {u"txtメモ", 142, 0, 141, 283, 9, Align::Left, u"メモ"},
                  {u"txtBold", 283, 71, 284, 285, 9, Align::Left, u"Bold"},
              });
    // Both fields stay bound to their columns but never show. The face is set here because
    // AddFields gave them the design face along with the rest.
    for (const QString& hidden : {QStringLiteral("txtメモ"), QStringLiteral("txtBold")}) {
        Control& c = control(hidden);
        c.font.face = QStringLiteral("ＭＳ Ｐゴシック");
        c.visible = false;
    }

    report::Section& footer =
        addSection(SectionKind::GroupFooter, QStringLiteral("GroupFooter1"), 495);
    AddFields(footer, kDesignFace,
              {
                  {u"txt入金計", 1455, 180, 1560, 270, 12, Align::Right, u"", u"#,###"},
                  {u"txt税抜計", 3780, 180, 1650, 270, 12, Align::Right, u"", u"#,###"},
                  {u"txt税計", 6315, 180, 1560, 270, 12, Align::Right, u"", u"#,###"},
                  {u"txt合計", 8640, 180, 1600, 270, 12, Align::Right, u"", u"#,###"},
              });
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    // The references from addSection are still in use after more sections were added, so this
    // relies on sections keeping their place in memory.
    header.onFormat = [this] { GroupHeader1_Format(); };
    detail.onFormat = [this] { Detail_Format(); };
    footer.onFormat = [this] { GroupFooter1_Format(); };
}

void rpt売上伝票明細::reportStart() {
    BindLineSource(*this, m_ctx.paths.WorkDbPath, kSlipLineSource);
    // The sheet sets the index to 0 before its parts start, so the first part becomes copy 1 and
    // the third copy 3.
    ++m_print.CopyIndex;
    // Replaces the designed height of 285 with the pitch used in print, so six lines take 6 × 286
    // = 1716 twips.
    section(SectionKind::Detail)->height = kLinePitch;
}

void rpt売上伝票明細::GroupHeader1_Format() {
    const SlipPrintHeader& h = m_print.slip;
    const core::PrintFormRecord& r = form();
    const core::CompanySettings& company = m_ctx.settings;

    // When no date text comes back, the field keeps the text it already had instead of being
    // cleared.
    if (const auto date = SlipDateText(h.SlipDate, company.EraDisplaySetting))
        control(QStringLiteral("txt日付")).text = *date;
    control(QStringLiteral("txtトータルページ")).text = QString::number(h.TotalPages);
    control(QStringLiteral("txtカレントページ")).text = QString::number(h.CurrentPage);
    control(QStringLiteral("txt伝票番号")).text = h.SlipNo;

    Control& name = control(QStringLiteral("txt自社名"));
    Control& name2 = control(QStringLiteral("txt自社名2"));
    Control& info = control(QStringLiteral("txt自社情報"));
    if (r.自社情報印刷) {
        // An empty name in the settings leaves the field as it was; the information text below is
        // set in either case.
        if (!company.CompanyName.isEmpty()) name.text = company.CompanyName;
        if (!company.CompanyName2.isEmpty()) name2.text = company.CompanyName2;
        // This form indents the second and third bank lines differently from the others.
        info.text =
            CompanyInfoText(company, {QStringLiteral("　　　 　"), QStringLiteral("　　 　　")});
    }

    // The customer block of this form ends every line with a line break and puts the phone
    // and fax after the last one.
    const QString crlf = kCrLf.toString();
    // The honorific shares the name's field here, two spaces after it, so both take the customer
    // name's font.
    control(QStringLiteral("txt顧客名")).text =
        h.CustomerName.toString() + QStringLiteral("  ") + h.Honorific;
    QString customer;
    if (!h.PostalCode.isEmpty()) customer = QStringLiteral("〒") + h.PostalCode + crlf;
    if (!h.Address1.isEmpty()) customer += h.Address1 + crlf;
    if (!h.Address2.isEmpty()) customer += h.Address2 + crlf;
    if (r.電話番号印刷) {
        // Phone and fax share one line without a closing break: phone 1 and fax 2 give "TEL 1  FAX
        // 2", and a fax alone starts with the two spaces.
        if (!h.Phone.isEmpty()) customer += QStringLiteral("TEL ") + h.Phone;
        if (!h.Fax.isEmpty()) customer += QStringLiteral("  FAX ") + h.Fax;
    }
    control(QStringLiteral("txt顧客情報")).text = customer;

    control(QStringLiteral("txt担当者")).text = h.Staff;
    // The totals are written here although they sit in the group footer; the footer handler works
    // on these texts later.
    control(QStringLiteral("txt税抜計")).text = h.Subtotal;
    control(QStringLiteral("txt税計")).text = h.Tax;
    control(QStringLiteral("txt合計")).text = h.Total;
    control(QStringLiteral("txt入金計")).text = h.Payment;

    ApplyBlockFont(name, r.自社名フォント, r.自社名サイズ, 15, r.自社名太字);
    // The second name follows the size of the information block, not that of the first name, and
    // passes an empty face and no number where the other calls pass 15 or 10.
    ApplyBlockFont(name2, QString(), r.自社情報サイズ, std::nullopt);
    ApplyBlockFont(info, r.自社情報フォント, r.自社情報サイズ, 15);
    ApplyBlockFont(control(QStringLiteral("txt顧客名")), r.顧客名フォント, r.顧客名サイズ, 15,
                   r.顧客名太字);
    ApplyBlockFont(control(QStringLiteral("txt顧客情報")), r.顧客情報フォント, r.顧客情報サイズ,
                   10);

    // Without a second company name the information moves up into its line.
    name2.setTop(680);
    // The test reads the field, not the settings, so it has to come after the company block has
    // filled it.
    info.setTop(name2.text.isEmpty() ? 680 : 880);
}

void rpt売上伝票明細::Detail_Format() {
    // The three steps run for every line, as the same controls serve all lines. The 3 is the
    // number of copies on the sheet and has to match the sheet's own count.
    ApplyCopyLineSwitches(*this, SwitchesOfCopy(form(), m_print.CopyIndex, 3));
    KeepLineColumnsApart(*this);
    FitSlipProductName(*this);
}

void rpt売上伝票明細::GroupFooter1_Format() {
    // A page with 4 lines passes a pad of (6 - 4) × 290 = 580 and a full page passes 0.
    // PageLineCount has to describe the current page, since the pad follows from it alone.
    PadPartFooter(*this, kFooterBase, (kLinesPerPage - m_print.PageLineCount) * kPadPerMissingLine);
    // One mask for each of the four totals: the first is a full-width space, the other three are
    // empty.
    MaskPageTotals(*this, {QStringLiteral("　"), QString(), QString(), QString()});
    HideCopyTotals(*this, SwitchesOfCopy(form(), m_print.CopyIndex, 3));
}

}  // namespace rivo::layouts
