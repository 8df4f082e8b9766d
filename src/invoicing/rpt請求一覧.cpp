/*
 * Lays out and prints the rows of the work table as a list. The constructor builds the sections
 * and controls through design(); reportStart() then binds the table and sets up the page, and the
 * detail fields take their values from the table's columns. The page header's dates are not bound:
 * PageHeader_Format writes them when the header is formatted, the period from the print context.
 */
#include "invoicing/rpt請求一覧.h"

#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"

namespace rivo::invoicing {

using report::Align;
using report::Control;
using report::SectionKind;

rpt請求一覧::rpt請求一覧(core::Context& ctx, layouts::PrintContext& print)
    : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("請求一覧");
}

void rpt請求一覧::design() {
    using layouts::ListLabel;
    using layouts::ListText;
    report::Section& h = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1035);
    ListLabel(h, QStringLiteral("Label1"), QStringLiteral("請求一覧"), {90, 90, 1530, 360}, 16)
        .font.bold = true;
    ListLabel(h, QStringLiteral("Label2"), QStringLiteral("期間"), {1800, 180, 630, 270}, 12);
    // A Western date is wider than the form leaves it before "～": "～" and the end date
    // stand a little to the right so that neither date is cut.
    ListText(h, Control::Kind::Field, QStringLiteral("txt開始日付"), {2430, 180, 1440, 270}, 12);
    // The period runs edge to edge: the start date ends at 2430 + 1440 = 3870, where "～" begins,
    // and that ends at 3870 + 270 = 4140, where the end date begins. Widening one means moving
    // those after it.
    ListLabel(h, QStringLiteral("Label3"), QStringLiteral("～"), {3870, 180, 270, 270}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt終了日付"), {4140, 180, 1620, 270}, 12);
    ListLabel(h, QStringLiteral("Label4"), QStringLiteral("印刷日"), {5850, 180, 810, 270}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt印刷日"), {6660, 180, 1620, 270}, 12);
    ListLabel(h, QStringLiteral("Label5"), QStringLiteral("Page"), {8820, 90, 540, 270}, 12);
    ListText(h, Control::Kind::PageNumber, QStringLiteral("Field1"), {9360, 180, 360, 270}, 12,
             Align::Right);
    ListLabel(h, QStringLiteral("Label6"), QStringLiteral("/"), {9720, 180, 270, 270}, 12);
    ListText(h, Control::Kind::PageCount, QStringLiteral("Field2"), {9990, 180, 360, 270}, 12);
    // The frame spans 530 to 965 within the 1035-high header and encloses the captions at 630 to
    // 900; its right edge, 90 + 10350 = 10440, is also that of the rows' rule.
    h.add(Control::Kind::Rect, QStringLiteral("Shape1"), {90, 530, 10350, 435});
    ListLabel(h, QStringLiteral("Label7"), QStringLiteral("名　　　　　称"), {540, 630, 2160, 270},
              12);
    ListLabel(h, QStringLiteral("Label8"), QStringLiteral("金　　額"), {3510, 630, 1080, 270}, 12);
    ListLabel(h, QStringLiteral("Label9"), QStringLiteral("住　　　　　所"), {5580, 630, 2160, 270},
              12);
    ListLabel(h, QStringLiteral("Label10"), QStringLiteral("電話番号"), {9000, 630, 1080, 270}, 12);
    h.onFormat = [this] { PageHeader_Format(); };

    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 300);
    // The third argument is a column of w請求一覧 and must match the names Calc請求書 inserts; the second
    // is the control's own name.
    layouts::ListField(d, QStringLiteral("txt名称"), QStringLiteral("請求先名"), {90, 0, 2715, 270},
                       12);
    Control& amount = layouts::ListField(d, QStringLiteral("txt金額"), QStringLiteral("残高"),
                                         {2880, 0, 1620, 270}, 12);
    amount.align = Align::Right;
    // A balance of 1234567 prints as 1,234,567.
    amount.outputFormat = QStringLiteral("#,##0");
    layouts::ListField(d, QStringLiteral("txt住所1"), QStringLiteral("住所1"), {4605, 0, 4125, 270},
                       12);
    layouts::ListField(d, QStringLiteral("txt電話番号"), QStringLiteral("電話番号"),
                       {8820, 0, 1620, 270}, 12);
    // At 285 the rule lies just under the 270-high fields and still inside the 300-high row.
    layouts::ListRule(d, QStringLiteral("Line1"), 0, 285, 10440, 285);

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void rpt請求一覧::reportStart() {
    // The table name repeats kInvoiceListTable and must change together with it.
    layouts::BindLineSource(*this, m_ctx.paths.WorkDbPath, QStringLiteral("w請求一覧"));
    pageSetup.orientation = report::Orientation::Portrait;
    pageSetup.paper = report::PaperKind::PrinterDefault;
    pageSetup.leftMargin = 900;
    pageSetup.topMargin = 600;
    pageSetup.rightMargin = 0;
    pageSetup.bottomMargin = 400;
}

void rpt請求一覧::PageHeader_Format() {
    // control() finds the fields by the names given in design(), so a control renamed there must
    // be renamed here too.
    control(QStringLiteral("txt開始日付")).text =
        layouts::ShortPrintDate(m_ctx, m_print.list.PeriodFrom);
    control(QStringLiteral("txt終了日付")).text =
        layouts::ShortPrintDate(m_ctx, m_print.list.PeriodTo);
    control(QStringLiteral("txt印刷日")).text = layouts::ShortPrintDate(m_ctx);
}

}  // namespace rivo::invoicing
