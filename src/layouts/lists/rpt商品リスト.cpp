/*
 * Prints the product list as a table with a framed heading on each page header and one ruled line
 * per product. The constructor lays out the sections, and reportStart later sets the paper and
 * binds the work table. Product fields get their values through their dataField, while the class
 * and the print date in the header have no binding and are written by the header handler. That
 * handler finds them by name, so a control renamed in design must be renamed there too.
 */
#include "layouts/lists/rpt商品リスト.h"

#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"
#include "platform/text/datetext.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {
const QString kMincho = QStringLiteral("ＭＳ 明朝");
}  // namespace

rpt商品リスト::rpt商品リスト(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("商品リスト");
}

void rpt商品リスト::design() {
    report::Section& header =
        addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1845);
    // This local hides the layout's own title inside design; the constructor sets that one, a
    // plain string, afterwards.
    Control& title = ListLabel(header, QStringLiteral("Label1"), QStringLiteral("商品情報"),
                               {360, 180, 1440, 360}, 16);
    // Replaces the whole font, face included, so the heading alone leaves the face that ListLabel
    // gives.
    title.font = {kMincho, 16, true};
    ListLabel(header, QStringLiteral("Label2"), QStringLiteral("印刷日"), {4320, 180, 810, 270},
              12);
    ListText(header, Control::Kind::Field, QStringLiteral("cday"), {5130, 180, 2250, 270}, 11.5);
    ListLabel(header, QStringLiteral("Label19"), QStringLiteral("Page  "), {7470, 180, 540, 270},
              11.5);
    ListText(header, Control::Kind::PageNumber, QStringLiteral("Cp"), {8010, 180, 270, 270}, 11.5,
             Align::Right);
    ListLabel(header, QStringLiteral("Label20"), QStringLiteral("/ "), {8280, 180, 180, 270}, 11.5);
    ListText(header, Control::Kind::PageCount, QStringLiteral("Field1"), {8433, 213, 496, 212},
             11.5);
    ListLabel(header, QStringLiteral("Label25"), QStringLiteral("区分"), {1890, 540, 720, 270}, 12);
    ListText(header, Control::Kind::Field, QStringLiteral("txt商品区分"), {2700, 540, 3240, 270},
             12);
    header.add(Control::Kind::Rect, QStringLiteral("Shape1"), {71, 921, 8858, 355});
    ListLabel(header, QStringLiteral("Label22"), QStringLiteral("商　品　名"),
              {1134, 960, 1842, 284}, 12, Align::Centre);
    ListLabel(header, QStringLiteral("Label26"), QStringLiteral("商品区分"), {4890, 960, 1134, 284},
              12, Align::Centre);
    ListLabel(header, QStringLiteral("Label23"), QStringLiteral("単位"), {6300, 960, 720, 270}, 12,
              Align::Centre);
    ListLabel(header, QStringLiteral("Label24"), QStringLiteral("単　　価"), {7470, 960, 990, 270},
              12, Align::Centre);
    // The three rules stand in the gaps between the detail columns: the name box ends at 75 + 4680
    // = 4755, before 4840; the class at 4890 + 1204 = 6094, before 6210; the unit at 6300 + 780 =
    // 7080, before 7110. A column that is moved or widened needs its rule and its heading moved
    // with it.
    ListRule(header, QStringLiteral("Line11"), 4840, 915, 4840, 1260);
    ListRule(header, QStringLiteral("Line12"), 6210, 915, 6210, 1260);
    ListRule(header, QStringLiteral("Line13"), 7110, 915, 7110, 1260);
    header.onFormat = [this] { PageHeader_Format(); };

    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 300);
    ListText(detail, Control::Kind::Field, QStringLiteral("txt名称"), {75, 0, 4680, 285}, 12)
        .dataField = QStringLiteral("名称");
    // Shows the class of the row itself; the name txt商品区分 belongs to the header control that holds
    // the class of the whole list.
    ListText(detail, Control::Kind::Field, QStringLiteral("Field2"), {4890, 0, 1204, 283}, 12)
        .dataField = QStringLiteral("商品区分");
    ListText(detail, Control::Kind::Field, QStringLiteral("txt単位"), {6300, 0, 780, 270}, 12)
        .dataField = QStringLiteral("単位");
    Control& price = ListText(detail, Control::Kind::Field, QStringLiteral("txt単価"),
                              {7110, 0, 1530, 270}, 12, Align::Right);
    price.dataField = QStringLiteral("単価");
    // Whole numbers with thousands separators: 1234 prints as 1,234.
    price.outputFormat = QStringLiteral("#,##0");
    // Lies at 285 in a section 300 high, just under the text boxes, so each product gets its own
    // underline.
    ListRule(detail, QStringLiteral("Line1"), 75, 285, 8930, 285);

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rpt商品リスト::reportStart() {
    ApplyPageSetupA4(*this);
    // Top and bottom margins stay the engine's own.
    pageSetup.leftMargin = 1400;
    pageSetup.rightMargin = 300;
    // SQL promises no row order without an order by, so the rowid order is what keeps the lines in
    // the sequence of the table.
    BindLineSource(*this, m_ctx.paths.WorkDbPath,
                   QStringLiteral("select * from w商品マスタ order by rowid"));
}

// Fills the two unbound header fields from the print context and the current settings. The date
// has a long era form here, with 年, 月 and 日 written out, so ShortPrintDate, which gives the short
// gee/mm/dd, cannot stand in for it.
void rpt商品リスト::PageHeader_Format() {
    control(QStringLiteral("txt商品区分")).text = m_print.list.ListCaption;
    const QString format = text::isWesternEra(m_ctx.settings.EraDisplaySetting)
                               ? QStringLiteral("yyyy/mm/dd")
                               : QStringLiteral("ggg ee年mm月dd日");
    control(QStringLiteral("cday")).text = text::formatDate(m_ctx.today(), format);
}

}  // namespace rivo::layouts
