/*
 * Prints one billing slip per row of a work table, three slips to a sheet. The constructor designs
 * a single detail band whose boxes are bound to the table's columns, and reportStart binds the
 * table and resets the slip counter. Detail_Format runs for each row: it moves the boxes to the
 * slip's position, rewrites the date and the carried-forward amount, and decides whether the sheet
 * ends. LineCnt carries the slip position from one row to the next, so the rows must be formatted
 * in order.
 */
#include "layouts/invoices/rpt合計請求書B810.h"

#include "layouts/frame/blockfonts.h"
#include "layouts/frame/fielddesign.h"
#include "layouts/frame/layoutsetup.h"
#include "platform/report/valueformat.h"
#include "platform/text/datetext.h"
#include "platform/text/numberformat.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

// The height of the band for the top and middle slips. It replaces the design height of 4380 when
// the report starts.
constexpr double kSlipHeight = 5410;
constexpr int kSlipsPerSheet = 3;
// Each slip's controls sit this much lower inside its band than the slip above.
constexpr double kSlipStep = 200;

// The top each control takes before the slip's offset.
struct BaseTop {
    const char16_t* name;
    double top;
};
// These tops win over the ones given in the constructor, since Detail_Format applies them on each
// row: the print date is designed at 213 but prints from 200. The company information box is
// missing here because its top depends on whether there is a second company name.
constexpr BaseTop kBaseTops[] = {
    {u"txt印刷日", 200},    {u"txt顧客情報", 580}, {u"txt顧客名", 1430}, {u"txt請求期間", 3260},
    {u"txt自社名", 709},    {u"txt自社名2", 1134}, {u"lbl税名称", 3660}, {u"txt前回請求額", 4060},
    {u"txt入金額", 4060},   {u"txt繰越額", 4060},  {u"txt税抜額", 4060}, {u"txt税額", 4060},
    {u"txt合計金額", 4000},
};

}  // namespace

rpt合計請求書B810::rpt合計請求書B810(core::Context& ctx, PrintContext& print)
    : PrintLayout(ctx, print) {
    title = QStringLiteral("合計請求書 B-810");
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 15);
    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 4380);
    AddFields(
        detail, QStringLiteral("ＭＳ Ｐ明朝"),
        {
            {u"txt印刷日", 7087, 213, 3330, 283, 12, Align::Right, u"印刷日"},
            {u"txt顧客情報", 354, 567, 5103, 779, 11.5, Align::Left, u"顧客情報"},
            {u"txt顧客名", 354, 1430, 5103, 1276, 12, Align::Left, u"顧客名"},
            {u"txt自社名", 5805, 590, 4575, 420, 12, Align::Left, u"自社名"},
            {u"txt自社名2", 6024, 1030, 4393, 260, 12, Align::Centre, u"自社名2"},
            {u"txt自社情報", 6024, 1300, 4393, 1985, 11.5, Align::Left, u"自社情報"},
            {u"txt請求期間", 300, 3260, 5599, 283, 12, Align::Left, u"請求期間"},
            {u"txt前回請求額", 142, 4060, 1417, 284, 12, Align::Right, u"前回請求額", u"#,##0"},
            {u"txt入金額", 1559, 4060, 1417, 284, 12, Align::Right, u"入金額", u"#,##0"},
            {u"txt繰越額", 4181, 4020, 1630, 283, 12, Align::Right, u"繰越額", u"#,##0"},
            {u"txt税抜額", 5811, 4020, 1417, 283, 12, Align::Right, u"税抜額", u"#,##0"},
            {u"txt税額", 7228, 4020, 1347, 283, 12, Align::Right, u"税額", u"#,##0"},
            {u"txt合計金額", 8717, 4040, 1700, 283, 14.5, Align::Right, u"合計金額", u"#,##0"},
        });
    AddLabel(detail, QStringLiteral("lbl税名称"), {7512, 3500, 1205, 284}, QStringLiteral("消費税"),
             {QStringLiteral("ＭＳ Ｐ明朝"), 12, false}, Align::Centre);
    detail.onFormat = [this] { Detail_Format(); };
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rpt合計請求書B810::reportStart() {
    BindLineSource(*this, m_ctx.paths.WorkDbPath, QStringLiteral("w合計請求書印刷"));
    ApplyPageSetupA4(*this);
    ApplyMargins(*this, form(), 980, 460, 50, 100);
    // The height is set again for each run because a bottom slip leaves the band at 0; a run that
    // ended on one would otherwise hand that height to the next run's first slip.
    section(SectionKind::Detail)->height = kSlipHeight;
    LineCnt = 0;
}

void rpt合計請求書B810::Detail_Format() {
    const core::PrintFormRecord& r = form();
    const int slip = LineCnt % kSlipsPerSheet;
    // Parts are numbered from 1 and slips from 0, hence slip + 1. For the bottom slip the offset
    // is the third part's offset plus 2 * 200; with a part offset of 0, the customer name moves
    // from 1430 to 1830.
    const double offset = PartOffset(r, slip + 1) + slip * kSlipStep;
    // Each top is worked out from its base and not from where the box now stands, so offsets do
    // not add up from row to row.
    for (const BaseTop& b : kBaseTops) control(QString::fromUtf16(b.name)).setTop(b.top + offset);
    Control& info = control(QStringLiteral("txt自社情報"));
    // Without a second company name the information moves up into that name's place at 1134; with
    // one it starts below it at 1417.
    info.setTop((control(QStringLiteral("txt自社名2")).text.isEmpty() ? 1134 : 1417) + offset);

    Control& date = control(QStringLiteral("txt印刷日"));
    // The text is built from the box's bound value, with the caption put in front because the box
    // has no label of its own. In western style 1 May 2024 prints as "日付 2024/05/01".
    date.text = QStringLiteral("日付 ") +
                report::formatValue(text::isWesternEra(m_ctx.settings.EraDisplaySetting)
                                        ? QStringLiteral("yyyy/mm/dd")
                                        : QStringLiteral("gggee年mm月dd日"),
                                    date.value());

    // The carried-forward amount is worked out again from the printed amounts; a text that is
    // no number leaves the row's own amount.
    const Control& previous = control(QStringLiteral("txt前回請求額"));
    const Control& payment = control(QStringLiteral("txt入金額"));
    // If either box is blank, the row's own carried-forward amount stays too. A previous billing
    // of 50000 and a payment of 30000 give 20,000.
    if (!previous.text.isEmpty() && !payment.text.isEmpty()) {
        const auto p = Money::parse(previous.text);
        const auto q = Money::parse(payment.text);
        if (p && q)
            control(QStringLiteral("txt繰越額")).text =
                text::formatNumber(*p - *q, QStringLiteral("#,##0"));
    }

    // The counter runs 0, 1, 2, 0. It already points at the next row from here on, so the code
    // below must ask slip, not LineCnt, which position this row has.
    LineCnt = (LineCnt + 1) % kSlipsPerSheet;
    // The bottom slip ends its sheet whatever room the top offset leaves: it takes no room of
    // its own, so the next row always starts the next sheet at the top slip.
    report::Section& detail = *section(SectionKind::Detail);
    // Both properties stay on the section between rows, so both are set on each row; otherwise the
    // top slip of the next sheet would inherit the page break and zero height of the bottom slip.
    detail.newPageAfter = slip == kSlipsPerSheet - 1;
    detail.height = detail.newPageAfter ? 0 : kSlipHeight;

    // The four numbers are the sizes this form falls back on when its record stores none.
    ApplyHeaderBlockFonts(*this, r, {16, 11, 16, 11});
}

}  // namespace rivo::layouts
