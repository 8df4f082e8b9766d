/*
 * Prints the customer ranking from its finished work table, one detail line per row. The
 * constructor builds the header, detail and an empty footer; reportStart then sets the margins and
 * binds the rows, and the header's format step fills in the print date, period and total through
 * AnalysisListHeader. The header helper is used twice, first to place its controls and later to
 * fill them, so design() has to come first.
 */
#include "analysis/rpt売上順位.h"

#include "analysis/analysislistheader.h"
#include "analysis/customerranking.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"

namespace rivo::analysis {

using layouts::ListField;
using layouts::ListLabel;
using layouts::ListRule;
using report::Align;
using report::SectionKind;

rpt売上順位::rpt売上順位(core::Context& ctx, layouts::PrintContext& print)
    : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("売上順位");
}

void rpt売上順位::design() {
    report::Section& header =
        addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1200);
    AnalysisListHeader::Design d;
    d.title = QStringLiteral("売上順位");
    d.titleBox = {{180, 90, 2430, 360}, 16};
    d.boldTitle = true;
    d.printDateLabel = {{2700, 90, 1080, 270}, 12};
    d.printDate = {{3870, 90, 2250, 270}, 11.5};
    d.pages = std::array<AnalysisListHeader::Place, 4>{{{{8010, 0, 540, 270}, 11.5},
                                                        {{8550, 0, 270, 270}, 11.5},
                                                        {{8820, 0, 180, 270}, 11.5},
                                                        {{9000, 0, 400, 270}, 11.5}}};
    // 10.5 pt: five full-width characters fill 1,050 twips, and a date of the IPA face's wide
    // digits its 1,260; at 12 pt the caption wraps and the start date loses its last digit.
    d.periodCaption = QStringLiteral("期　　　間");
    d.periodLabel = {{2700, 360, 1080, 270}, 10.5};
    // The start date ends where the tilde begins, 3,870 + 1,260 = 5,130, and the tilde where the
    // end date begins, 5,130 + 256 = 5,386.
    d.from = {{3870, 360, 1260, 270}, 10.5};
    d.tilde = {{{5130, 360, 256, 270}, 12}};
    d.to = {{{5386, 354, 1400, 270}, 10.5}};
    d.totalLabel = {{6840, 360, 630, 270}, 12};
    d.total = {{7560, 360, 1620, 270}, 12};
    AnalysisListHeader::design(header, d);
    header.add(report::Control::Kind::Rect, QStringLiteral("Shape1"), {71, 630, 9142, 496});
    // A rule takes two end points where the frame takes a size, so the dividers stop at 630 + 496
    // = 1,126, the frame's lower edge. Their x positions bound the detail columns: the name field,
    // for one, ends at 1,380 + 4,650 = 6,030, right on Line3.
    for (const auto& [name, x] : {std::pair{u"Line2", 1260}, {u"Line3", 6030}, {u"Line4", 7830}})
        ListRule(header, QString::fromUtf16(name), x, 630, x, 1126);
    // Name, caption, left and width, with top and height the same for all four.
    const std::tuple<const char16_t*, const char16_t*, double, double> heads[] = {
        {u"Label21", u"順位", 450, 720},
        {u"Label22", u"顧　客　名", 2700, 1800},
        {u"Label23", u"金　　額", 6570, 1080},
        {u"Label24", u"構成比(%)", 7920, 1200}};
    for (const auto& [name, caption, left, width] : heads)
        ListLabel(header, QString::fromUtf16(name), QString::fromUtf16(caption),
                  {left, 720, width, 270}, 12);
    header.onFormat = [this] { PageHeader_Format(); };

    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 300);
    // Right-aligned so that the digits of ranks such as 9 and 10 line up.
    ListField(detail, QStringLiteral("txtNo"), QStringLiteral("no"), {375, 0, 705, 270}, 12).align =
        Align::Right;
    ListField(detail, QStringLiteral("txt名称"), QStringLiteral("名称"), {1380, 0, 4650, 270}, 12);
    report::Control& amount = ListField(detail, QStringLiteral("txt金額"), QStringLiteral("金額"),
                                        {6120, 0, 1620, 270}, 12);
    amount.align = Align::Right;
    amount.outputFormat = QStringLiteral("#,##0");
    report::Control& share = ListField(detail, QStringLiteral("txt構成比"),
                                       QStringLiteral("構成比"), {8010, 0, 990, 240}, 12);
    share.align = Align::Right;
    // The percent sign stands in the heading, so a share of 12.5 prints as 12.50.
    share.outputFormat = QStringLiteral("0.00");
    // Lies below the fields, which are at most 270 high, and inside the band's 300, so that it
    // closes each line.
    ListRule(detail, QStringLiteral("Line1"), 213, 285, 9142, 285);

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rpt売上順位::reportStart() {
    layouts::ApplyPageSetupA4(*this);
    // The top margin is not set here and stays as the A4 setup leaves it.
    pageSetup.leftMargin = 1300;
    pageSetup.rightMargin = 500;
    pageSetup.bottomMargin = 700;
    // No ranking column is sorted on: the list shows the rows in the order in which they were
    // stored.
    layouts::BindLineSource(*this, m_ctx.paths.WorkDbPath,
                            QStringLiteral("select * from ") +
                                QString::fromUtf16(kCustomerRankingTable) +
                                QStringLiteral(" order by rowid"));
}

void rpt売上順位::PageHeader_Format() {
    // The range box prints both ends of the period, to match the two date fields placed in
    // design().
    AnalysisListHeader::format(*this, m_ctx, m_print.list, PeriodDates::Box::Range,
                               QStringLiteral("yyyy/mm/dd"), QStringLiteral("gee/mm/dd"));
}

}  // namespace rivo::analysis
