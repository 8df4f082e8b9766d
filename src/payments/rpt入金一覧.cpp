/*
 * Lays out and fills the printed payment list. The constructor places the controls of the page
 * header, the detail line and an empty footer, and reportStart later ties the detail fields to the
 * rows of a work table in the work database. While pages are formatted, two handlers finish the
 * text: one copies the customer, period and total from the shared print context into the header,
 * the other rewrites the kind and date of each row. Layout and handlers meet only through control
 * names, so a renamed control must change in both.
 */
#include "payments/rpt入金一覧.h"

#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"
#include "platform/text/datetext.h"
#include "platform/text/numberformat.h"
#include "platform/types/dbdatetime.h"

namespace rivo::payments {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

// Uses the full-width space U+3000, as wide as the Japanese characters around it, so the gaps
// count in whole characters.
QString repeatSpace(int n) { return QString(n, QChar(0x3000)); }

// One heading line whose words stand over the four detail columns.
QString headingLine() {
    // The gaps of 3, 14 and 3 spaces are matched by eye to the detail columns, which start at 180,
    // 1630, 6210 and 7740. Moving a column or changing the label's font size means counting them
    // again.
    return QStringLiteral("日　付") + repeatSpace(3) + QStringLiteral("名　　　　称") +
           repeatSpace(14) + QStringLiteral("金　　額") + repeatSpace(3) +
           QStringLiteral("伝票区分");
}

}  // namespace

rpt入金一覧::rpt入金一覧(core::Context& ctx, layouts::PrintContext& print)
    : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("入金一覧");
}

void rpt入金一覧::design() {
    using layouts::ListLabel;
    using layouts::ListText;
    report::Section& h = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1560);
    ListLabel(h, QStringLiteral("Label1"), QStringLiteral("入金一覧"), {180, 90, 1530, 360}, 16)
        .font.bold = true;
    ListLabel(h, QStringLiteral("Label2"), QStringLiteral("顧客名"), {1980, 90, 810, 270}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt顧客名"), {2880, 90, 4950, 270}, 14.5);
    ListLabel(h, QStringLiteral("Label7"), QStringLiteral("Page"), {7920, 90, 630, 270}, 12);
    ListText(h, Control::Kind::PageNumber, QStringLiteral("Field2"), {8280, 90, 360, 270}, 12,
             Align::Right);
    ListLabel(h, QStringLiteral("Label8"), QStringLiteral("/"), {8640, 90, 270, 270}, 12);
    ListText(h, Control::Kind::PageCount, QStringLiteral("Field3"), {8910, 90, 360, 270}, 12);
    ListLabel(h, QStringLiteral("Label3"), QStringLiteral("期　　　間"), {2250, 450, 1080, 270},
              12);
    // Ends before the "～": an era date filled the designed box and ran into it.
    ListText(h, Control::Kind::Field, QStringLiteral("txt開始日付"), {3420, 450, 1290, 270}, 12);
    // The start date box ends at 3420 + 1290 = 4710, just before this mark at 4730; the mark ends
    // at 5014, before the end date at 5102.
    ListLabel(h, QStringLiteral("Label4"), QStringLiteral("～"), {4730, 425, 284, 284}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt終了日付"), {5102, 425, 1630, 284}, 12);
    ListLabel(h, QStringLiteral("Label10"), QStringLiteral("印刷日"), {6930, 450, 810, 270}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt印刷日"), {7724, 425, 1772, 284}, 12);
    ListLabel(h, QStringLiteral("Label11"), QStringLiteral("入金合計"), {2250, 720, 1080, 270}, 12);
    // The total comes formatted from the screen's box; a number format here would read the
    // yen sign as part of the number and drop it.
    ListText(h, Control::Kind::Field, QStringLiteral("txt合計"), {3420, 720, 1440, 270}, 12,
             Align::Right);
    // Frames the heading line: the box spans 1134 to 1488 from the top, the label 1205 to 1417,
    // both within the section's 1560.
    h.add(Control::Kind::Rect, QStringLiteral("Shape1"), {71, 1134, 9354, 354});
    ListLabel(h, QStringLiteral("Label6"), headingLine(), {71, 1205, 9283, 212}, 12).font.bold =
        true;
    h.onFormat = [this] { PageHeader_Format(); };

    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 285);
    layouts::ListField(d, QStringLiteral("txt日付"), QStringLiteral("日付"), {180, 0, 1350, 270},
                       12);
    layouts::ListField(d, QStringLiteral("txt名称"), QStringLiteral("名称"), {1630, 0, 4464, 283},
                       12);
    Control& amount = layouts::ListField(d, QStringLiteral("txt入金額"), QStringLiteral("入金額"),
                                         {6210, 0, 1440, 270}, 12);
    amount.align = Align::Right;
    // The final 0 keeps a zero amount visible as 0; 1234567 prints as 1,234,567.
    amount.outputFormat = QStringLiteral("#,##0");
    layouts::ListField(d, QStringLiteral("txt伝票区分"), QStringLiteral("伝票区分"),
                       {7740, 0, 1440, 270}, 12)
        .align = Align::Centre;
    // Marks a payment discount, which the kind column names apart from payments.
    layouts::ListField(d, QStringLiteral("txt値引"), QStringLiteral("値引"), {7740, 0, 0, 270}, 12)
        .visible = false;
    layouts::ListRule(d, QStringLiteral("Line1"), 90, 270, 9270, 270);
    d.onFormat = [this] { Detail_Format(); };

    // Height 0, so the footer takes no room from the detail lines.
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

// The field names given to the detail controls in design() must be columns of the table bound
// here.
void rpt入金一覧::reportStart() {
    layouts::BindLineSource(*this, m_ctx.paths.WorkDbPath, QStringLiteral("w入金一覧"));
    pageSetup.orientation = report::Orientation::Portrait;
    pageSetup.paper = report::PaperKind::PrinterDefault;
    pageSetup.leftMargin = 1300;
    pageSetup.rightMargin = 700;
    pageSetup.bottomMargin = 500;
}

void rpt入金一覧::PageHeader_Format() {
    const layouts::ListPrintHeader& header = m_print.list;
    control(QStringLiteral("txt顧客名")).text = header.CustomerName;
    control(QStringLiteral("txt開始日付")).text = layouts::ShortPrintDate(m_ctx, header.PeriodFrom);
    control(QStringLiteral("txt終了日付")).text = layouts::ShortPrintDate(m_ctx, header.PeriodTo);
    // A month without payments totals 0, not a yen mark alone.
    control(QStringLiteral("txt合計")).text =
        text::withYenMark(header.SalesTotal.isEmpty() ? QStringLiteral("0") : header.SalesTotal);
    control(QStringLiteral("txt印刷日")).text = layouts::ShortPrintDate(m_ctx);
}

void rpt入金一覧::Detail_Format() {
    // Runs before the date check, because that check returns early and a row without a date still
    // needs its kind text.
    if (control(QStringLiteral("txt値引")).value().toInt() == 1)
        control(QStringLiteral("txt伝票区分")).text = QStringLiteral("入金値引");
    Control& date = control(QStringLiteral("txt日付"));
    if (date.text.isEmpty()) return;
    // The emptiness test looks at the shown text, but the date is parsed from the bound value. A
    // value that is no date keeps the text it had; 5 March 2024 becomes 24/03/05 in the western
    // setting.
    const std::optional<QDate> d = fromDbDate(date.value());
    date.text = d ? text::formatDate(*d, text::isWesternEra(m_ctx.settings.EraDisplaySetting)
                                             ? QStringLiteral("yy/mm/dd")
                                             : QStringLiteral("gee/mm/dd"))
                  : date.text;
}

}  // namespace rivo::payments
