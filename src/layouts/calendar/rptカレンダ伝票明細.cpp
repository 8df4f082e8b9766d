#include "layouts/calendar/rptカレンダ伝票明細.h"

#include <algorithm>

#include "layouts/frame/blockfonts.h"
#include "layouts/frame/fielddesign.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/layoutsetup.h"
#include "platform/report/twips.h"
#include "platform/text/sjis.h"

namespace rivo::layouts {

using report::Align;
using report::SectionKind;

namespace {

const QString kFace = QStringLiteral("ＭＳ Ｐ明朝");
// Two blanks before the table name, as the line source has always been written.
const QString kLineSource = QStringLiteral("select * from wカレンダ伝票明細印刷 order by rowid");

constexpr double kHeaderRunHeight = 2740;
constexpr double kLinePitch = 320;
constexpr double kDayWidth = 250;
constexpr double kDayPitch = 230;
// Between the boxes of neighbouring day columns: more than a point, so that numbers narrowed
// onto their boxes (three digits at the smallest size) never run together.
constexpr double kDayGap = 24;
// The widest figure a day cell takes ("-32768") prints six points high narrowed to this share of
// its natural width; the figures of a month are seldom wider than two digits.
constexpr double kDayNarrowest = 0.4;
// The last day column's box ends this far from the sheet's right edge (twips), so a figure
// narrowed onto it keeps 4 mm and a little for the printer's rounding.
constexpr double kDayEdgeRoom = report::mmToTwips(4) + 10;
constexpr double kDayTop = 2268;
constexpr double kWeekdayTop = 2470;
constexpr double kCompanyName2Top = 780;
constexpr double kCompanyInfoTop = 992;
// A product name longer than this (Shift-JIS bytes) is cut and printed smaller.
constexpr int kNameBytes = 40;

const std::vector<FieldDesign> kHeader{
    {u"txt日付", 4965, 0, 1965, 285, 11.5, Align::Centre},
    {u"txt伝票番号", 9496, 0, 1276, 283, 12, Align::Centre},
    {u"txt顧客名", 213, 1346, 4960, 497, 12},
    {u"txt担当者", 7305, 0, 1455, 285, 11.5, Align::Centre},
    {u"txt自社名", 5310, 360, 5325, 420, 12},
    {u"txt自社情報", 5315, kCompanyInfoTop, 5315, 870, 10},
    {u"txt顧客情報", 213, 500, 4818, 840, 10},
    {u"txt自社名2", 5882, kCompanyName2Top, 4677, 212, 12, Align::Centre},
    {u"txt税抜計", 4181, 1843, 1701, 283, 12, Align::Right, u"", u"#,###"},
    {u"txt税計", 6307, 1843, 1559, 283, 12, Align::Right, u"", u"#,###"},
    {u"txt合計", 8930, 1820, 1559, 283, 14.5, Align::Right, u"", u"#,###"},
    {u"txt請求期間", 142, 1913, 3897, 284, 11.5},
};

// A row's quantity keeps the fractions a take-over may have written (3.75); whole ones print
// as before.
const std::vector<FieldDesign> kLine{
    {u"txt商品名", 170, 0, 1770, 285, 12, Align::Left, u"商品名"},
    {u"txt数量計", 1920, 0, 638, 283, 11.5, Align::Right, u"数量計", u"#,##0.####"},
    {u"txt単価", 2650, 0, 921, 283, 11.5, Align::Right, u"単価", u"#,##0"},
};

const std::vector<FieldDesign> kFooter{
    {u"txt備考", 213, 0, 5881, 638, 10},
    {u"txt銀行情報", 6240, 0, 4755, 645, 10},
};

QString dayName(int k) { return QStringLiteral("txtカレンダ日付%1").arg(k); }
QString weekdayName(int k) { return QStringLiteral("txtカレンダ曜日%1").arg(k); }
QString cellName(int k) { return QStringLiteral("txt日数%1").arg(k); }

// Day cells, headings included, all alike but for their name, top and height. Each row of
// headings prints at one size, and so does the whole grid of quantities: a "1" beside a "12"
// or a "100" at another size reads as a different kind of figure.
void addDayColumns(report::Section& section, QString (*name)(int), double top, double height,
                   bool bound) {
    for (int k = 1; k <= rptカレンダ伝票明細::kDays; ++k) {
        report::Control& c = section.add(report::Control::Kind::Field, name(k),
                                         rptカレンダ伝票明細::DayBox(k, top, height));
        c.font = {kFace, 10, false};
        c.align = Align::Centre;
        c.sizeGroup = name(0);
        c.narrowest = kDayNarrowest;
        if (bound) c.dataField = QStringLiteral("日数%1").arg(k);
    }
}

}  // namespace

double rptカレンダ伝票明細::DayLeft(int k) {
    const double base = k <= 10 ? 3618 : k <= 20 ? 3570 : 3540;
    return base + (k - 1) * kDayPitch;
}

namespace {

// The centre of day column k as designed: where the groups meet the step between two columns is
// short of the pitch (182 twips between 10 and 11, 200 between 20 and 21), so the two columns
// move apart by a third of the shortfall each and the three steps around them come out alike.
double designedCentre(int k) {
    const auto shortfall = [](int from) {
        return from >= 1 && from < rptカレンダ伝票明細::kDays
                   ? kDayPitch - (rptカレンダ伝票明細::DayLeft(from + 1) -
                                  rptカレンダ伝票明細::DayLeft(from))
                   : 0.0;
    };
    return rptカレンダ伝票明細::DayLeft(k) + kDayWidth / 2 - shortfall(k) / 3 +
           shortfall(k - 1) / 3;
}

constexpr int kLastGroupFirst = 21;

// The width of every day box: the shortest step between two designed columns up to the first
// of the last group, less a gap.
double dayWidth() {
    double step = kDayWidth;
    for (int c = 1; c < kLastGroupFirst; ++c)
        step = std::min(step, designedCentre(c + 1) - designedCentre(c));
    return step - kDayGap;
}

// The pitch of the last group: as designed, or closer where day 31's box would come within 4 mm
// of the sheet's edge, never closer than the grid's shortest step.
double lastGroupPitch() {
    const double firstCentre = designedCentre(kLastGroupFirst);
    const double lastRight =
        report::a4Twips().width() - rptカレンダ伝票明細::kPageLeft - kDayEdgeRoom;
    const double room =
        (lastRight - dayWidth() / 2 - firstCentre) / (rptカレンダ伝票明細::kDays - kLastGroupFirst);
    return std::max(dayWidth() + kDayGap, std::min(kDayPitch, room));
}

}  // namespace

double rptカレンダ伝票明細::DayCentre(int k) {
    if (k <= kLastGroupFirst) return designedCentre(k);
    static const double pitch = lastGroupPitch();
    return designedCentre(kLastGroupFirst) + (k - kLastGroupFirst) * pitch;
}

// The designed cells are 250 twips at a pitch of 230, so their boxes overlap: each cell keeps its
// column's centre and narrows to the shortest step between two columns less a gap, the same
// width for every column, so a number prints at the same size in every column.
QRectF rptカレンダ伝票明細::DayBox(int k, double top, double height) {
    static const double width = dayWidth();
    return {DayCentre(k) - width / 2, top, width, height};
}

rptカレンダ伝票明細::rptカレンダ伝票明細(core::Context& ctx, PrintContext& print)
    : PrintLayout(ctx, print) {
    build();
}

void rptカレンダ伝票明細::build() {
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& header =
        addSection(SectionKind::GroupHeader, QStringLiteral("GroupHeader1"), 2700);
    AddFields(header, kFace, kHeader);
    addDayColumns(header, dayName, kDayTop, 212, false);
    addDayColumns(header, weekdayName, kWeekdayTop, 213, false);
    // One line: wrapped, the period's end would fall below the box.
    control(QStringLiteral("txt請求期間")).wordWrap = false;
    AddLabel(header, QStringLiteral("Label1"), {9071, 0, 425, 283}, QStringLiteral("No."),
             {kFace, 12}, Align::Centre);

    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 915);
    AddFields(detail, kFace, kLine);
    addDayColumns(detail, cellName, 0, 284, true);

    report::Section& footer =
        addSection(SectionKind::GroupFooter, QStringLiteral("GroupFooter1"), 675);
    AddFields(footer, kFace, kFooter);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    header.onFormat = [this] { GroupHeader1_Format(); };
    detail.onFormat = [this] { Detail_Format(); };
    footer.onFormat = [this] { GroupFooter1_Format(); };
}

void rptカレンダ伝票明細::reportStart() {
    BindLineSource(*this, m_ctx.paths.WorkDbPath, kLineSource);
    section(SectionKind::GroupHeader)->height = kHeaderRunHeight;
    section(SectionKind::Detail)->height = kLinePitch;
}

void rptカレンダ伝票明細::GroupHeader1_Format() {
    const SlipPrintHeader& h = m_print.slip;
    const core::CompanySettings& company = m_ctx.settings;
    // A date the box shows in no known form keeps the field as it was.
    if (const auto date = SlipDateText(h.SlipDate, company.EraDisplaySetting))
        control(QStringLiteral("txt日付")).text = *date;
    control(QStringLiteral("txt伝票番号")).text = h.SlipNo;
    fillCompanyBlock();
    fillCustomerBlock();
    applyFonts();
    control(QStringLiteral("txt自社名2")).setTop(kCompanyName2Top);
    // Without a second company name the address moves up into its line.
    control(QStringLiteral("txt自社情報"))
        .setTop(control(QStringLiteral("txt自社名2")).text.isEmpty() ? kCompanyName2Top
                                                                     : kCompanyInfoTop);
    control(QStringLiteral("txt担当者")).text = h.Staff;
    control(QStringLiteral("txt税抜計")).text = h.Subtotal;
    control(QStringLiteral("txt税計")).text = h.Tax;
    control(QStringLiteral("txt合計")).text = h.Total;
    if (!h.PeriodFrom.isEmpty())
        control(QStringLiteral("txt請求期間")).text =
            QStringLiteral("[請求期間] ") + h.PeriodFrom + QStringLiteral("～") + h.PeriodTo;
    const CalendarHeadings& headings = m_print.calendar;
    for (int k = 1; k <= kDays; ++k) {
        control(dayName(k)).text = headings.CalendarDayTexts[k - 1];
        control(weekdayName(k)).text = headings.CalendarWeekdayTexts[k - 1];
    }
}

void rptカレンダ伝票明細::fillCompanyBlock() {
    const core::CompanySettings& company = m_ctx.settings;
    if (!company.CompanyName.isEmpty())
        control(QStringLiteral("txt自社名")).text = company.CompanyName;
    if (!company.CompanyName2.isEmpty())
        control(QStringLiteral("txt自社名2")).text = company.CompanyName2;
    control(QStringLiteral("txt自社情報")).text = CompanyInfoText(company, {}, false, false);
}

void rptカレンダ伝票明細::fillCustomerBlock() {
    const SlipPrintHeader& h = m_print.slip;
    const QString printName = TextOrEmpty(h.PrintName);
    const QString group = TextOrEmpty(h.GroupName);
    const QString customer = TextOrEmpty(h.CustomerName);
    QString name;
    if (!printName.isEmpty())
        name = printName + u' ' + h.Honorific;
    else if (group.isEmpty())
        name = customer + QStringLiteral("  ") + h.Honorific;
    else
        name = group + u' ' + customer + u' ' + h.Honorific;
    control(QStringLiteral("txt顧客名")).text = name;

    const QString crlf = kCrLf.toString();
    QString info;
    if (!h.PostalCode.isEmpty()) info += QStringLiteral("〒") + h.PostalCode + crlf;
    if (!h.Address1.isEmpty()) info += h.Address1 + crlf;
    if (!h.Address2.isEmpty()) info += h.Address2 + crlf;
    if (!h.Phone.isEmpty()) info += QStringLiteral("TEL ") + h.Phone;
    if (!h.Fax.isEmpty()) info += QStringLiteral("  FAX ") + h.Fax + crlf;
    control(QStringLiteral("txt顧客情報")).text = info;
}

void rptカレンダ伝票明細::applyFonts() {
    const core::PrintFormRecord& r = form();
    ApplyBlockFont(control(QStringLiteral("txt自社名")), r.自社名フォント, r.自社名サイズ, 15,
                   r.自社名太字);
    // The second name keeps its designed face and, for a stored size of 0, its designed size.
    ApplyBlockFont(control(QStringLiteral("txt自社名2")), QString(), r.自社情報サイズ,
                   std::nullopt);
    ApplyBlockFont(control(QStringLiteral("txt自社情報")), r.自社情報フォント, r.自社情報サイズ,
                   15);
    ApplyBlockFont(control(QStringLiteral("txt顧客名")), r.顧客名フォント, r.顧客名サイズ, 15,
                   r.顧客名太字);
    ApplyBlockFont(control(QStringLiteral("txt顧客情報")), r.顧客情報フォント, r.顧客情報サイズ,
                   10);
}

void rptカレンダ伝票明細::Detail_Format() {
    report::Control& name = control(QStringLiteral("txt商品名"));
    name.font.size = 12;
    if (text::sjisLength(name.text) > kNameBytes) {
        name.text = text::sjisLeft(name.text, kNameBytes);
        name.font.size = 9;
    }
    name.setLeft(170);
    control(QStringLiteral("txt数量計")).setLeft(1920);
    control(QStringLiteral("txt単価")).setLeft(2650);
}

void rptカレンダ伝票明細::GroupFooter1_Format() {
    control(QStringLiteral("txt備考")).setValue(m_print.slip.Remarks);
    // The first line may start at the indent when only a later bank is set.
    control(QStringLiteral("txt銀行情報")).text = BankLinesText(
        m_ctx.settings, {QStringLiteral("　　　　　　 "), QStringLiteral("　　　　　　 ")});
}

}  // namespace rivo::layouts
