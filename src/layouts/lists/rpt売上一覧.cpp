/*
 * Prints the sales list of one customer, with the totals in the page header and the sales lines
 * below. The constructor builds all controls; reportStart sets the landscape page and binds the
 * sales list table. The totals are not added up here: the header handler copies finished texts
 * from the print context, which must therefore be filled before the first header is formatted. The
 * detail handler then reshapes the date and the name size of each line. Both handlers find
 * controls by name, so names in design and in the handlers must match.
 */
#include "layouts/lists/rpt売上一覧.h"

#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"
#include "layouts/lists/saleslisttable.h"
#include "platform/text/datetext.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

// Lets the tables below hold plain char16_t pointers; the text is read up to its terminating zero,
// so it must be a complete literal.
QString s(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

rpt売上一覧::rpt売上一覧(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("売上一覧");
}

void rpt売上一覧::design() {
    report::Section& h = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1905);
    ListLabel(h, QStringLiteral("Label1"), s(u"売上一覧"), {0, 90, 1500, 360}, 16).font.bold = true;
    ListLabel(h, QStringLiteral("Label2"), s(u"顧客名"), {3510, 120, 810, 285}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt顧客名"), {4320, 90, 3600, 345}, 14.5);
    ListLabel(h, QStringLiteral("Label3"), s(u"期間"), {8190, 120, 540, 285}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt開始"), {8730, 120, 1440, 285}, 12);
    ListLabel(h, QStringLiteral("Label15"), s(u"～"), {10170, 120, 300, 285}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt終了"), {10470, 120, 1440, 285}, 12);
    ListLabel(h, QStringLiteral("Label7"), QStringLiteral("Page"), {12600, 120, 630, 285}, 12);
    ListText(h, Control::Kind::PageNumber, QStringLiteral("txtPage"), {13230, 120, 450, 285}, 12,
             Align::Right);
    ListLabel(h, QStringLiteral("Label8"), QStringLiteral("/"), {13740, 120, 240, 285}, 12);
    ListText(h, Control::Kind::PageCount, QStringLiteral("txtPages"), {13980, 120, 450, 285}, 12);

    // One heading over the six totals, its blanks placing each word over its field.
    Control& totalsHeading = ListLabel(
        h, QStringLiteral("Label4"),
        s(u"　　　繰越　　　　　売上計　　　　　税計　　　　入金計　　　　　残高　　　伝票枚数"),
        {630, 540, 9900, 285}, 12);
    totalsHeading.font.bold = true;
    // Wrapping would push the last words to a second line, away from the fields they head.
    totalsHeading.wordWrap = false;
    // The boxes follow each other without overlap: the first ends at 630 + 1800 = 2430 and the
    // next starts at 2520. The last ends at 9540 + 990 = 10530, which is also the right end of the
    // heading, 630 + 9900.
    const struct {
        const char16_t* name;
        double left, width;
    } totals[] = {{u"txt繰越", 630, 1800},    {u"txt売上計", 2520, 1800},
                  {u"txt税計", 4410, 1440},   {u"txt入金計", 5940, 1710},
                  {u"txt残高計", 7740, 1710}, {u"txt伝票枚数", 9540, 990}};
    for (const auto& t : totals)
        ListText(h, Control::Kind::Field, s(t.name), {t.left, 810, t.width, 285}, 12, Align::Right);
    ListLabel(h, QStringLiteral("Label5"), s(u"印刷日"), {11430, 540, 810, 285}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt印刷日"), {12240, 540, 1620, 285}, 12);

    h.add(Control::Kind::Rect, QStringLiteral("Shape1"), {0, 1155, 14580, 465});
    // Two headings cover the seven detail columns, split at the unit column, whose field also
    // starts at 7380. The tuples deduce left and width as int, and a braced QRectF takes no int
    // variable without a cast, hence the double() below.
    for (auto [name, caption, left, width] :
         {std::tuple{u"Label6", u"　　日付　　　　　伝票番号　　　　　　　商品名", 60, 7200},
          std::tuple{u"Label9", u"単位　　　数量　　　　単価　　　　　金額　　　　　残高", 7380,
                     7020}}) {
        Control& heading =
            ListLabel(h, s(name), s(caption), {double(left), 1260, double(width), 285}, 12);
        heading.font.bold = true;
        heading.wordWrap = false;
    }
    h.onFormat = [this] { PageHeader_Format(); };

    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 285);
    ListField(d, QStringLiteral("txt日付"), QStringLiteral("日付"), {60, 0, 1440, 270}, 12);
    ListField(d, QStringLiteral("txt伝票番号"), QStringLiteral("伝票番号"), {1575, 0, 1080, 270},
              12)
        .align = Align::Right;
    ListField(d, QStringLiteral("txt商品名"), QStringLiteral("商品名"), {2760, 0, 4530, 270}, 12);
    ListField(d, QStringLiteral("txt単位"), QStringLiteral("単位"), {7380, 0, 630, 270}, 12);
    // Quantity and unit price keep two decimals, amount and balance none: 1234.5 as a unit price
    // prints as 1,234.50. The last box ends at 12870 + 1530 = 14400, the same point as the rule
    // under the line.
    const struct {
        const char16_t* name;
        const char16_t* field;
        double left, width;
        const char* format;
    } numbers[] = {{u"txt数量", u"数量", 8100, 1350, "#,##0.00"},
                   {u"txt単価", u"単価", 9540, 1620, "#,##0.00"},
                   {u"txt金額", u"金額", 11250, 1530, "#,##0"},
                   {u"txt残高", u"残高", 12870, 1530, "#,##0"}};
    for (const auto& n : numbers) {
        Control& c = ListField(d, s(n.name), s(n.field), {n.left, 0, n.width, 270}, 12);
        c.align = Align::Right;
        c.outputFormat = QString::fromLatin1(n.format);
    }
    ListRule(d, QStringLiteral("Line1"), 0, 270, 14400, 270);
    // The handler captures this, so the layout object must stay in place for as long as the
    // section may call it.
    d.onFormat = [this] { Detail_Format(); };

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rpt売上一覧::reportStart() {
    pageSetup.orientation = report::Orientation::Landscape;
    // The paper is left to the printer. On A4 landscape, 16838 twips wide, the side margins leave
    // 14938, enough for the 14580 of the heading frame.
    pageSetup.paper = report::PaperKind::PrinterDefault;
    pageSetup.leftMargin = 1200;
    pageSetup.topMargin = 1000;
    pageSetup.rightMargin = 700;
    pageSetup.bottomMargin = 100;
    BindLineSource(*this, m_ctx.paths.WorkDbPath, kSalesListTable);
}

// Writes every unbound header field; page number and page count are missing here because their
// control kinds supply them.
void rpt売上一覧::PageHeader_Format() {
    const ListPrintHeader& l = m_print.list;
    const QString format = text::isWesternEra(m_ctx.settings.EraDisplaySetting)
                               ? QStringLiteral("yyyy/mm/dd")
                               : QStringLiteral("gee/mm/dd");
    control(QStringLiteral("txt顧客名")).text = l.CustomerName;
    // The period arrives as text in either date form and is parsed first, so that it prints in the
    // form of the current setting: 2000/05/03 becomes H12/05/03 under the era setting.
    control(QStringLiteral("txt開始")).text = text::formatDate(ListLineDate(l.PeriodFrom), format);
    control(QStringLiteral("txt終了")).text = text::formatDate(ListLineDate(l.PeriodTo), format);
    control(QStringLiteral("txt繰越")).text = l.CarryOver;
    control(QStringLiteral("txt売上計")).text = l.SalesTotal;
    control(QStringLiteral("txt税計")).text = l.TaxTotal;
    control(QStringLiteral("txt入金計")).text = l.PaymentTotal;
    control(QStringLiteral("txt残高計")).text = l.Balance;
    control(QStringLiteral("txt伝票枚数")).text = l.SlipCount;
    control(QStringLiteral("txt印刷日")).text = ShortPrintDate(m_ctx);
}

void rpt売上一覧::Detail_Format() {
    Control& date = control(QStringLiteral("txt日付"));
    // A line without a date keeps its empty text and is not sent through the date parser.
    if (!date.text.isEmpty()) {
        // Only the exact value 和暦 selects the era form; any other setting gives a two-digit
        // Western year, so 2000/05/03 prints as 00/05/03, shorter than in the header.
        const bool era = m_ctx.settings.EraDisplaySetting == QStringLiteral("和暦");
        date.text = text::formatDate(ListLineDate(date.text), era ? QStringLiteral("gee/mm/dd")
                                                                  : QStringLiteral("yy/mm/dd"));
    }
    Control& name = control(QStringLiteral("txt商品名"));
    // A name of 20 characters stays at 12 points and one of 21 drops to 11. Both sizes are
    // assigned because the same control serves every line, and a reduced size would otherwise stay
    // for the short names after it.
    name.font.size = name.text.size() > 20 ? 11 : 12;
}

}  // namespace rivo::layouts
