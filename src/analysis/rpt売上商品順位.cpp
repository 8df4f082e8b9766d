/*
 * Prints the product ranking from the rows already written to the work file; nothing is summed or
 * ranked here. The constructor builds the sections, reportStart then sets the page, binds the rows
 * and picks the quantity format, and the page header's format step fills in the period, total and
 * customer. The later steps find controls by name, so a control renamed in design() must be
 * renamed there as well.
 */
#include "analysis/rpt売上商品順位.h"

#include "analysis/analysislistheader.h"
#include "analysis/productranking.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"

namespace rivo::analysis {

using layouts::ListField;
using layouts::ListLabel;
using layouts::ListRule;
using layouts::ListText;
using report::Align;
using report::Control;
using report::SectionKind;

rpt売上商品順位::rpt売上商品順位(core::Context& ctx, layouts::PrintContext& print)
    : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("商品売上順位");
}

void rpt売上商品順位::design() {
    report::Section& header =
        addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1700);
    AnalysisListHeader::Design d;
    d.title = QStringLiteral("商品売上順位");
    // A box is left, top, width and height in twips, 20 to the point, followed by the font size in
    // points.
    d.titleBox = {{180, 90, 2160, 360}, 16};
    d.boldTitle = true;
    d.printDateLabel = {{2520, 90, 1080, 270}, 12};
    d.printDate = {{3690, 90, 2250, 270}, 11.5};
    d.pages = std::array<AnalysisListHeader::Place, 4>{{{{9000, 0, 567, 283}, 11.5},
                                                        {{9709, 0, 283, 283}, 11.5},
                                                        {{9992, 0, 160, 283}, 11.5},
                                                        {{10160, 0, 283, 283}, 11.5}}};
    // 10.5 pt, so the caption's five full-width characters and a date in the IPA face's wide
    // digits stay on their boxes' one line.
    d.periodCaption = QStringLiteral("期　　　間");
    // Five characters at 10.5 pt take 5 × 10.5 × 20 = 1,050 of the 1,063 twips.
    d.periodLabel = {{2551, 400, 1063, 300}, 10.5};
    // The start date, tilde and end date adjoin: 3,685 + 1,276 = 4,961 and 4,961 + 283 = 5,244, so
    // widening one means moving the next.
    d.from = {{3685, 400, 1276, 300}, 10.5};
    d.tilde = {{{4961, 400, 283, 300}, 12}};
    d.to = {{{5244, 400, 1347, 300}, 10.5}};
    d.totalLabel = {{6874, 400, 567, 300}, 12};
    d.total = {{7583, 400, 1630, 300}, 12};
    AnalysisListHeader::design(header, d);
    ListLabel(header, QStringLiteral("lbl顧客名"), QStringLiteral("顧 客 名"),
              {2551, 700, 1063, 284}, 12);
    ListText(header, Control::Kind::Field, QStringLiteral("txt顧客名"), {3700, 709, 5457, 300}, 12);
    header.add(Control::Kind::Rect, QStringLiteral("Shape2"), {0, 1065, 10560, 440});
    // Name, caption, left and width; all headings share one top and height.
    const std::tuple<const char16_t*, const char16_t*, double, double> heads[] = {
        {u"Label25", u"順位", 0, 638},        {u"Label26", u"品　　　　名", 2693, 1701},
        {u"Label30", u"数　量", 5882, 992},   {u"Label29", u"構成比", 6945, 921},
        {u"Label27", u"金　　額", 8220, 993}, {u"Label28", u"構成比", 9496, 921}};
    for (const auto& [name, caption, left, width] : heads)
        ListLabel(header, QString::fromUtf16(name), QString::fromUtf16(caption),
                  {left, 1134, width, 283}, 12, Align::Centre);
    // The dividers become Line5 to Line9, and the detail rule carries on with Line10.
    int n = 5;
    for (const double x : {638, 5457, 6874, 7866, 9496})
        ListRule(header, QStringLiteral("Line%1").arg(n++), x, 1063, x, 1488);
    // The lambda holds a bare pointer to this layout, so it must not be called once the layout is
    // gone.
    header.onFormat = [this] { PageHeader_Format(); };

    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 300);
    // Centred under its heading: flush right it would run into the name beside it.
    ListField(detail, QStringLiteral("txtNo"), QStringLiteral("no"), {0, 0, 567, 283}, 12).align =
        Align::Centre;
    ListField(detail, QStringLiteral("txt名称"), QStringLiteral("品名"), {570, 0, 4860, 285}, 12);
    // The second entry is the column of the ranking table: 数量構成比 is the share of the quantities,
    // plain 構成比 that of the amounts. The format given here for txt数量 is only a start value, which
    // reportStart replaces.
    const std::tuple<const char16_t*, const char16_t*, QRectF, const char16_t*> numbers[] = {
        {u"txt数量", u"数量", {5528, 0, 1346, 283}, u"#,##0"},
        {u"txt数量構成比", u"数量構成比", {6945, 0, 960, 285}, u"0.00"},
        {u"txt金額", u"金額", {7935, 0, 1635, 285}, u"#,##0"},
        {u"txt構成比", u"構成比", {9567, 0, 850, 283}, u"0.00"}};
    for (const auto& [name, field, box, format] : numbers) {
        Control& c =
            ListField(detail, QString::fromUtf16(name), QString::fromUtf16(field), box, 12);
        c.align = Align::Right;
        c.outputFormat = QString::fromUtf16(format);
    }
    ListRule(detail, QStringLiteral("Line10"), 75, 285, 10575, 285);

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rpt売上商品順位::reportStart() {
    layouts::ApplyPageSetupA4(*this);
    // Assigned after the shared A4 setup, so these margins are the ones that stand.
    pageSetup.leftMargin = 800;
    pageSetup.topMargin = 1000;
    pageSetup.rightMargin = 100;
    pageSetup.bottomMargin = 700;
    // The ranking is written in rank order into an emptied table, so rowid order gives the ranks
    // from 1 upwards whatever the ranking was ordered by.
    layouts::BindLineSource(*this, m_ctx.paths.WorkDbPath,
                            QStringLiteral("select * from ") +
                                QString::fromUtf16(kProductRankingTable) +
                                QStringLiteral(" order by rowid"));
    // Just these two settings show decimals, so 1234.5 prints as 1,234.50; under any other the
    // print drops to whole units while the table keeps its two places.
    const QString& decimals = m_ctx.settings.DecimalUseSetting;
    const bool twoPlaces =
        decimals == QStringLiteral("数量") || decimals == QStringLiteral("数量+単価");
    control(QStringLiteral("txt数量")).outputFormat =
        twoPlaces ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
}

void rpt売上商品順位::PageHeader_Format() {
    AnalysisListHeader::format(*this, m_ctx, m_print.list, PeriodDates::Box::Range,
                               QStringLiteral("yyyy/mm/dd"), QStringLiteral("gee/mm/dd"));
    const QString& customer = m_print.list.CustomerName;
    // The caption is fixed text and has to be hidden, whereas the field beside it is simply left
    // empty.
    control(QStringLiteral("lbl顧客名")).visible = !customer.isEmpty();
    control(QStringLiteral("txt顧客名")).text = customer;
}

}  // namespace rivo::analysis
