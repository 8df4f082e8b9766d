/*
 * Prints the single-copy D640 slip directly as a page layout, without the two-copy sheet and its
 * parts. The constructor creates the header, line and totals fields with their design positions
 * and hooks a format callback to each section. reportStart then applies the form's offsets, binds
 * the slip lines and sets the heights used for printing, so it has to run before any section is
 * formatted. The callbacks move fields to their printing positions and fill them from the slip in
 * the print context.
 */
#include "layouts/slips/rptD640.h"

#include "layouts/frame/fielddesign.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/multicopy.h"
#include "layouts/frame/slipheader.h"
#include "layouts/slips/slipline.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

const QString kFace = QStringLiteral("ＭＳ Ｐ明朝");
constexpr double kBaseLeft = 1050;
constexpr double kBaseTop = 380;
constexpr double kBottomMargin = 5;

// The tops 990 and 1200 repeat those of txt自社名2 and txt自社情報 in design(), so a change belongs in
// both places.
const SlipHeaderRules kRules{.customerNameSize = 16,
                             .customerInfoSize = 11,
                             .companyNameSize = 16,
                             .companyInfoSize = 11,
                             .printNameFirst = false,
                             .companyName2Top = 990,
                             .companyInfoTop = 1200};

}  // namespace

rptD640::rptD640(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("売上伝票 D-640");
}

void rptD640::design() {
    report::Section& header =
        addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 2910);
    AddFields(header, kFace,
              {
                  {u"txtタイトル", 425, 213, 2693, 354, 14.5, Align::Centre},
                  {u"txtカレントページ", 3402, 213, 354, 283, 10, Align::Right},
                  {u"txtトータルページ", 3898, 213, 354, 283, 10, Align::Left},
                  {u"txt日付", 4748, 213, 1984, 212, 11.5, Align::Centre},
                  {u"txt伝票番号", 7370, 213, 1347, 212, 12, Align::Centre},
                  {u"txt担当者", 9213, 213, 1275, 212, 11.5, Align::Centre},
                  {u"txt顧客情報", 638, 780, 4535, 779, 10, Align::Left},
                  {u"txt顧客名", 638, 1630, 4606, 779, 12, Align::Left},
                  {u"txt自社名", 5315, 567, 5315, 425, 12, Align::Left},
                  {u"txt自社名2", 5315, 990, 5315, 213, 12, Align::Centre},
                  {u"txt自社情報", 5310, 1200, 5310, 1455, 10, Align::Left},
              });
    // AddFields gives the whole list kFace, so the title gets its own typeface afterwards.
    control(QStringLiteral("txtタイトル")).font = {QStringLiteral("ＭＳ 明朝"), 14.5, true};
    AddLabel(header, QStringLiteral("Label2"), {3756, 213, 142, 283}, QStringLiteral("/"),
             {kFace, 10});

    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 615);
    AddFields(detail, kFace,
              {
                  {u"txt商品名", 660, 0, 4830, 270, 12, Align::Left, u"商品名"},
                  {u"txt単位", 5580, 0, 630, 270, 12, Align::Centre, u"単位"},
                  {u"txt数量", 6270, 0, 900, 270, 12, Align::Right, u"数量", u"#,###"},
                  {u"txt数量小数部", 7180, 0, 285, 270, 11.5, Align::Left, u"数量小数部"},
                  {u"txt単価", 7530, -15, 1080, 285, 12, Align::Right, u"単価", u"#,###"},
                  {u"txt単価小数部", 8610, 0, 330, 270, 11.5, Align::Left, u"単価小数部"},
                  {u"txt金額", 8946, 0, 1350, 270, 12, Align::Right, u"金額", u"#,###"},
              });

    report::Section& footer =
        addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 1245);
    AddFields(footer, kFace,
              {
                  {u"txt入金計", 1455, 180, 1560, 270, 12, Align::Right, u"", u"#,###"},
                  {u"txt税抜計", 3800, 180, 1650, 270, 12, Align::Right, u"", u"#,###"},
                  {u"txt税計", 6330, 180, 1560, 270, 12, Align::Right, u"", u"#,###"},
                  {u"txt合計", 8680, 180, 1560, 270, 12, Align::Right, u"", u"#,###"},
              });

    // header and detail are used here after further sections were added, so addSection has to
    // return references that stay valid as the layout grows.
    header.onFormat = [this] { PageHeader_Format(); };
    detail.onFormat = [this] { Detail_Format(); };
    footer.onFormat = [this] { PageFooter_Format(); };
}

void rptD640::reportStart() {
    const core::PrintFormRecord& r = form();
    ApplyPageSetupA4(*this);
    // The whole sheet moves with TM, its footer too: 43 lines always fit between header
    // and footer, which a fixed bottom margin would not leave them for a TM above 3 twips.
    ApplyMargins(*this, r, kBaseLeft, kBaseTop, 50, kBottomMargin - r.TM);
    // The title takes its own offset T1 here, once per run. PageHeader_Format sets its text but
    // gives it no new top.
    control(QStringLiteral("txtタイトル")).setTop(220 + r.T1);
    BindLineSource(*this, m_ctx.paths.WorkDbPath, kSlipLineSource);
    section(SectionKind::PageHeader)->height = 2950;
    // Lines shrink from the designed 615 to 285 so that 43 of them fit. A4 is 16838 twips high;
    // less 380 and 5 for the margins that leaves 16453, and 2950 + 43 x 285 + 1245 = 16450. Only 3
    // twips are spare, so any growth in the header, line or footer height costs a line.
    section(SectionKind::Detail)->height = 285;
}

// Positions are set as absolute values, so formatting the header again gives the same result. The
// date, for example, goes from its designed 4748, 213 to 4880, 120.
void rptD640::PageHeader_Format() {
    const struct {
        const char16_t* name;
        double left, top;
    } positions[] = {
        {u"txt日付", 4880, 120}, {u"txt伝票番号", 7700, 120}, {u"txt担当者", 9213, 120}};
    control(QStringLiteral("txt顧客情報")).setTop(700);
    control(QStringLiteral("txt顧客名")).setTop(1630);
    for (const auto& p : positions) {
        Control& c = control(QString::fromUtf16(p.name));
        c.setLeft(p.left);
        c.setTop(p.top);
    }
    control(QStringLiteral("txtタイトル")).text = TitleText(form(), 1, QStringLiteral("売上伝票"));
    FillSlipHeader(*this, m_ctx.settings, m_print.slip, form(), kRules);
}

// Lines and totals ask for the switches with the same arguments, so both follow the same settings
// of the form.
void rptD640::Detail_Format() { FormatSlipLine(*this, SwitchesOfCopy(form(), 1, 1), true); }

void rptD640::PageFooter_Format() {
    // The totals print at 30 and not at the designed 180. Every name in kTotalFields needs a
    // control in this layout.
    for (const QString& total : kTotalFields) control(total).setTop(30);
    const SlipPrintHeader& h = m_print.slip;
    // Only the slip's last page carries the real totals; earlier pages show asterisks in each
    // total field.
    if (h.TotalPages == h.CurrentPage) {
        FillSlipTotals(*this, h);
    } else {
        for (const QString& total : kTotalFields) control(total).text = QStringLiteral("******");
    }
    // Comes after both branches, so the copy's switches apply to real totals and asterisks alike.
    HideCopyTotals(*this, SwitchesOfCopy(form(), 1, 1));
}

}  // namespace rivo::layouts
