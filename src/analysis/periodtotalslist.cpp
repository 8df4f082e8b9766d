#include "analysis/periodtotalslist.h"

#include "analysis/analysislistheader.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"

namespace rivo::analysis {

using layouts::ListField;
using layouts::ListLabel;
using layouts::ListRule;
using report::SectionKind;

PeriodTotalsList::PeriodTotalsList(core::Context& ctx, layouts::PrintContext& print,
                                   const Design& design)
    : PrintLayout(ctx, print), m_design(design) {
    build();
    title = QString::fromUtf16(design.title);
}

void PeriodTotalsList::build() {
    const Design& d = m_design;
    report::Section& header =
        addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), d.headerHeight);
    AnalysisListHeader::Design h;
    h.title = QString::fromUtf16(d.title);
    h.titleBox = {{180, 90, 1440, 360}, 16};
    h.boldTitle = true;
    h.printDateLabel = {{1890, 90, 1080, 270}, 12};
    h.printDate = {{3060, 90, 1800, 270}, 11.5};
    h.periodCaption = QStringLiteral("開始年月");
    h.periodLabel = {{1890, 360, 1080, 270}, 12};
    // Wider than designed: the IPA face's digits would cut the era month's last one.
    h.from = {{3060, 360, 1080, 270}, 12};
    h.totalLabel = {{5310, 360, 630, 270}, 14};
    h.total = {{6030, 360, 1800, 360}, 16};
    AnalysisListHeader::design(header, h);
    header.add(report::Control::Kind::Rect, QStringLiteral("Shape1"), {360, 720, 7470, 450});
    // Four full-width characters at 14 pt take 1,120 twips: the two headings run on to their
    // cells' right rules instead of wrapping their last character out of sight, and the
    // share's heading starts a little to the left to end at its rule.
    const std::tuple<const char16_t*, const char16_t*, double, double> heads[] = {
        {u"Label21", d.keyHeading, 990, 630},
        {u"Label22", u"金　　額", 2610, 1290},
        {u"Label24", u"構成比(%)", 4110, 1290},
        {u"Label23", u"累　　計", 6390, 1380}};
    // "構成比(%)" would otherwise break before its "(" and lose "(%)" below the box.
    for (const auto& [name, caption, left, width] : heads)
        ListLabel(header, QString::fromUtf16(name), QString::fromUtf16(caption),
                  {left, 810, width, 270}, 14)
            .wordWrap = false;
    for (const auto& [name, x] : {std::pair{u"Line2", 1890}, {u"Line3", 3960}, {u"Line4", 5400}})
        ListRule(header, QString::fromUtf16(name), x, 720, x, 1170);
    header.onFormat = [this] { PageHeader_Format(); };

    report::Section& detail =
        addSection(SectionKind::Detail, QStringLiteral("Detail"), d.detailHeight);
    for (const Cell& c : d.cells) {
        report::Control& field = ListField(detail, QString::fromUtf16(c.name),
                                           QString::fromUtf16(c.field), c.box, d.detailSize);
        field.align = c.align;
        field.outputFormat = QString::fromUtf16(c.format);
    }
    ListRule(detail, QString::fromUtf16(d.rule), 450, d.ruleY, 7740, d.ruleY);

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void PeriodTotalsList::reportStart() {
    layouts::ApplyPageSetupA4(*this);
    pageSetup.leftMargin = 1300;
    pageSetup.rightMargin = 500;
    pageSetup.bottomMargin = 700;
    layouts::BindLineSource(*this, m_ctx.paths.WorkDbPath,
                            QStringLiteral("select * from ") + QString::fromUtf16(m_design.table) +
                                QStringLiteral(" order by rowid"));
    const bool western = text::isWesternEra(m_ctx.settings.EraDisplaySetting);
    report::Control& key = control(QString::fromUtf16(m_design.cells[0].name));
    key.outputFormat = western
                           ? QString::fromUtf16(m_design.keyWestern)
                           : (m_design.box == PeriodDates::Box::Day ? QStringLiteral("gee/mm/dd")
                                                                    : QStringLiteral("gee/mm"));
    // The era day ("H17/03/01") is nine characters in a box made for five; at the design's
    // size its last digit would be cut.
    key.font.size = !western && m_design.box == PeriodDates::Box::Day ? 12 : m_design.detailSize;
}

void PeriodTotalsList::PageHeader_Format() {
    AnalysisListHeader::format(*this, m_ctx, m_print.list, m_design.box, QStringLiteral("yy/mm"),
                               QStringLiteral("gee/mm"));
}

}  // namespace rivo::analysis
