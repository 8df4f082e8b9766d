/*
 * Prints an invoice on blank paper, drawing captions, frames and grid as well as the data. The
 * constructor designs the header and detail sections, and reportStart binds the lines and works
 * out how many rows fit on a sheet. The first PageHeader_Format counts the rows and pages, and
 * Detail_Format relies on those counts, so the header must be formatted before the first row.
 * Detail_Format prints the rows and then repeats itself with empty fields until the sheet is full.
 * If there is nothing to print it stops the run, and reportEnd removes the pages already begun.
 */
#include "layouts/invoices/rpt請求書.h"

#include <cmath>

#include "core/fontfit/fontfit.h"
#include "layouts/frame/blockfonts.h"
#include "layouts/frame/fielddesign.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/receiptblock.h"
#include "layouts/invoices/invoicesummary.h"
#include "layouts/invoices/invoicetexts.h"
#include "platform/text/datetext.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");
// Used both for the header's height when printing and for the room left for rows in reportStart.
// The two must agree, or the row limit no longer matches the sheet.
constexpr double kHeaderHeight = 4135;
// The column rules in a row are 320 long, the same as this pitch, so they join up from row to row
// into unbroken lines. Change both together.
constexpr double kRowPitch = 320;

// The control names by which ShowSummary and MaskSummary find the boxes; they must match the names
// given in designHeader.
const SummaryFields kSummary{QStringLiteral("txt前回請求額"), QStringLiteral("txt入金計"),
                             QStringLiteral("txt入金値引"),   QStringLiteral("txt繰越"),
                             QStringLiteral("txt売上計"),     QStringLiteral("txt税計"),
                             QStringLiteral("txt残高計"),     QStringLiteral("lbl入金値引")};
// Later pages leave the summary boxes empty; the discount caption stays as page 1 left it.
const SummaryMasks kLaterPages{QString(), QString(), LaterDiscount::MaskAlways};

// The captions drawn in the rule colour.
const QStringList kRuleCaptions{
    QStringLiteral("Lblタイトル"), QStringLiteral("Label41"), QStringLiteral("Label36"),
    QStringLiteral("Label37"),     QStringLiteral("Label38"), QStringLiteral("Label39"),
    QStringLiteral("Label40"),     QStringLiteral("Label42"), QStringLiteral("Label43"),
    QStringLiteral("Label44"),     QStringLiteral("Label6"),  QStringLiteral("lbl入金値引")};

// Picks the number format for the quantity column, or for the unit price when quantity is false.
// The setting names the columns that take decimals: with "数量" the quantity gets "#,##0.00" and the
// price "#,###", with "数量+単価" both get decimals, and any other value gives none.
QString quantityFormat(const QString& decimalUse, bool quantity) {
    const bool decimals =
        decimalUse == QStringLiteral("数量+単価") ||
        decimalUse == (quantity ? QStringLiteral("数量") : QStringLiteral("単価"));
    return decimals ? QStringLiteral("#,##0.00") : QStringLiteral("#,###");
}

}  // namespace

rpt請求書::rpt請求書(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    title = QStringLiteral("請求書 A4白紙");
    designHeader();
    designDetail();
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
    // An invoice without lines but with a previous billing still prints its ruled rows.
    detailWhenEmpty = true;
}

// Lays out the fixed parts of the form and leaves the data boxes empty for PageHeader_Format. The
// control names matter beyond this method, since the summary, the font and the colour code look
// controls up by name.
void rpt請求書::designHeader() {
    report::Section& h = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 4155);
    const report::FontStyle caption{kMincho, 11.5, false};
    const report::FontStyle bold{kMincho, 11.5, true};
    const report::FontStyle bold12{kMincho, 12, true};
    AddLabel(h, QStringLiteral("Lblタイトル"), {8745, 0, 1260, 360}, QStringLiteral("請求書"),
             {QStringLiteral("ＭＳ ゴシック"), 18, true});
    AddLabel(h, QStringLiteral("Label19"), {5670, 450, 540, 270}, QStringLiteral("Page  "),
             caption);
    // Page number and page count are control kinds of their own; no code in this class writes
    // their text.
    Control& page =
        h.add(Control::Kind::PageNumber, QStringLiteral("Field1"), {6210, 450, 270, 270});
    page.font = caption;
    page.align = Align::Right;
    AddLabel(h, QStringLiteral("Label20"), {6480, 450, 180, 270}, QStringLiteral("/ "), caption);
    h.add(Control::Kind::PageCount, QStringLiteral("tcp"), {6660, 450, 270, 270}).font = caption;
    AddLabel(h, QStringLiteral("lbl印刷日付"), {7560, 450, 630, 270}, QStringLiteral("日付"),
             caption);
    // These boxes are bound to no column, because their contents come from the invoice header and
    // not from a line. The name ends at 5130, exactly where the honorific begins, so widening one
    // means moving the other.
    AddFields(h, kMincho,
              {
                  {u"txtCday", 8280, 450, 2250, 270, 11.5},
                  {u"txt顧客情報", 285, 570, 4605, 1005, 12},
                  {u"txt自社名", 6307, 760, 4252, 354, 14},
                  {u"txt自社名2", 6300, 1140, 4230, 250, 12, Align::Centre},
                  {u"txt自社情報", 5953, 1417, 4677, 1276, 10},
                  // Ends on the rule under it (Line19), so a wrapped name is never struck.
                  {u"txt顧客名", 270, 1620, 4860, 400, 16},
                  {u"txt敬称", 5130, 1620, 720, 360, 16},
                  {u"txt請求期間", 270, 2160, 5580, 270, 11.5},
                  {u"txt前回請求額", 270, 3240, 1350, 270, 12, Align::Right, u"", u"#,##0"},
                  {u"txt入金計", 1710, 3240, 1350, 270, 12, Align::Right, u"", u"#,##0"},
                  {u"txt入金値引", 3240, 3240, 1260, 270, 12, Align::Right, u"", u"#,##0"},
                  {u"txt繰越", 4590, 3240, 1350, 270, 12, Align::Right, u"", u"#,##0"},
                  {u"txt売上計", 6030, 3240, 1350, 270, 12, Align::Right, u"", u"#,##0"},
                  {u"txt税計", 7470, 3240, 1350, 270, 12, Align::Right, u"", u"#,##0"},
                  {u"txt残高計", 9090, 3240, 1440, 270, 12, Align::Right, u"", u"#,##0"},
              });
    // The flag twelve chooses the bold 12 point style over the bold 11.5 point one.
    struct Caption {
        const char16_t* name;
        QRectF box;
        const char16_t* text;
        bool twelve;
    };
    const Caption captions[] = {
        {u"Label36", {160, 2880, 1530, 270}, u"前回御請求額", false},
        {u"Label37", {1890, 2880, 1080, 270}, u"御入金額", false},
        {u"lbl入金値引", {3240, 2880, 1260, 270}, u"入金値引額", false},
        {u"Label38", {4590, 2880, 1440, 270}, u"繰越金額", false},
        {u"Label39", {6030, 2880, 1440, 270}, u"御買上額", false},
        {u"Label40", {7470, 2880, 1440, 270}, u"消費税", false},
        {u"Label41", {9090, 2880, 1530, 270}, u"今回御請求額", false},
        {u"Label43", {270, 3870, 720, 255}, u"日　付", true},
        {u"Label42", {1140, 3870, 1080, 255}, u"伝票番号", false},
        {u"Label44", {3060, 3870, 1710, 255}, u"商　品　名", true},
    };
    for (const Caption& c : captions)
        AddLabel(h, QString::fromUtf16(c.name), c.box, QString::fromUtf16(c.text),
                 c.twelve ? bold12 : bold, Align::Centre);
    // One label carries the captions of four columns, and the blanks inside the text place each
    // word over its column. A change of font, size or box shifts them against the rules.
    AddLabel(h, QStringLiteral("Label6"), {5740, 3860, 4890, 283},
             QStringLiteral("　数　量    単位　   　単　価　 　　 　金　 額　"), bold12);

    AddLine(h, QStringLiteral("Line1"), 80, 400, 10620, 400, 3);
    AddLine(h, QStringLiteral("Line19"), 270, 2020, 5850, 2020);
    // The frame runs from 71 to 8929 and Line42 cuts it at 3150, with the captions above and the
    // amounts below. The amount now billed has a frame of its own to the right.
    h.add(Control::Kind::RoundRect, QStringLiteral("Shape3"), {71, 2764, 8858, 851}).radius = 100;
    AddLine(h, QStringLiteral("Line42"), 71, 3150, 8910, 3150);
    // Five rules make six columns, one for each summary amount from the previous billing to the
    // tax.
    const std::pair<const char16_t*, double> summaryRules[] = {{u"Line44", 1710},
                                                               {u"Line41", 3150},
                                                               {u"Line40", 4590},
                                                               {u"Line22", 6030},
                                                               {u"Line24", 7470}};
    for (const auto& [name, x] : summaryRules)
        AddLine(h, QString::fromUtf16(name), x, 2790, x, 3600);
    h.add(Control::Kind::RoundRect, QStringLiteral("Shape4"), {9071, 2764, 1559, 850}).radius = 100;
    AddLine(h, QStringLiteral("Line43"), 9090, 3150, 10620, 3150);
    h.add(Control::Kind::Rect, QStringLiteral("Shape2"), {90, 3780, 10485, 360});
    // The same positions as the column rules in designDetail, less the left edge at 90, which the
    // heading frame draws here. Move both lists together, or the heading no longer lines up with
    // the grid. The loop names the rules Line34 to Line39.
    const double headingRules[] = {1170, 2160, 5670, 6840, 7470, 9030};
    for (int i = 0; i < 6; ++i)
        AddLine(h, QStringLiteral("Line%1").arg(34 + i), headingRules[i], 3780, headingRules[i],
                4140);
    h.onFormat = [this] { PageHeader_Format(); };
}

// Designs one ruled row, printed again and again to make the grid. The fields are bound to the
// line table, while the rules are plain controls that stay when the fields are cleared for a blank
// row. The height given here gives way to kRowPitch in reportStart.
void rpt請求書::designDetail() {
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 855);
    AddFields(d, kMincho,
              {
                  // Ends before the column rule at 1170, which a full date ran into.
                  {u"txt日付", 120, 20, 1010, 255, 12, Align::Left, u"日付"},
                  {u"txt伝票番号", 1245, 20, 900, 255, 12, Align::Left, u"伝票番号"},
                  {u"txt商品名", 2160, 20, 3510, 255, 11.5, Align::Left, u"商品名"},
                  // Number and unit stand clear of the column rules at 6840 and 7470.
                  {u"txt数量", 5670, 20, 1130, 255, 12, Align::Right, u"数量", u"#,##0.00"},
                  {u"txt単位", 6870, 20, 570, 255, 12, Align::Centre, u"単位"},
                  {u"txt単価", 7470, 20, 1530, 255, 12, Align::Right, u"単価", u"#,##0.00"},
                  {u"txt金額", 9000, 20, 1530, 255, 12, Align::Right, u"金額", u"#,##0"},
              });
    AddLine(d, QStringLiteral("Line25"), 90, 315, 10565, 315);
    // Seven rules, named Line26 to Line32, include the left edge; the right edge at 10560 is drawn
    // on its own below.
    const double columnRules[] = {90, 1170, 2160, 5670, 6840, 7470, 9030};
    for (int i = 0; i < 7; ++i)
        AddLine(d, QStringLiteral("Line%1").arg(26 + i), columnRules[i], 0, columnRules[i], 320);
    AddLine(d, QStringLiteral("Line33"), 10560, 0, 10560, 315);
    d.onFormat = [this] { Detail_Format(); };
}

void rpt請求書::reportStart() {
    const core::PrintFormRecord& r = form();
    BindLineSource(*this, m_ctx.paths.WorkDbPath, QStringLiteral("w請求明細"));
    ApplyPageSetupA4(*this);
    ApplyMargins(*this, r, 900, 1000, 0, 200);
    // 34 rows a sheet; a top offset above 623 twips leaves room for fewer, and then every
    // sheet holds as many as fit, so no row is ever cut at the foot.
    const double room = pageSetup.paperSize().height() - pageSetup.topMargin -
                        pageSetup.bottomMargin - kHeaderHeight;
    // On A4, about 16838 twips high, with margins of 1000 and 200, the room is 11503, or 35 rows,
    // which is cut to 34. A top offset of 800 leaves 10703 and so 33 rows. The lower bound of 1
    // matters because the limit is used as a divisor.
    m_lineLimit = std::clamp(int(std::floor(room / kRowPitch)), 1, kLinesPerPage);
    const QString& decimals = m_ctx.settings.DecimalUseSetting;
    // The design gives both columns two decimals; the setting decides the real format before the
    // first row is formatted.
    control(QStringLiteral("txt数量")).outputFormat = quantityFormat(decimals, true);
    control(QStringLiteral("txt単価")).outputFormat = quantityFormat(decimals, false);
    control(QStringLiteral("txt日付")).outputFormat =
        text::isWesternEra(m_ctx.settings.EraDisplaySetting) ? QStringLiteral("yy/mm/dd")
                                                             : QStringLiteral("ee/mm/dd");
    section(SectionKind::Detail)->height = kRowPitch;
    // The counts start afresh for each run. A page counter of 0 is also the sign by which
    // PageHeader_Format knows the first page.
    m_rowCount = m_rowsRead = m_rowsOnPage = m_pageCounter = m_layoutTotalPages = 0;
    m_filling = false;
}

// Runs once for each page and treats page 1 apart: there it counts rows and pages and shows the
// summary and period, which later pages leave out. It also sets the rule colour for the detail
// section, before that page's rows are formatted.
void rpt請求書::PageHeader_Format() {
    const InvoicePrintHeader& h = m_print.invoice;
    const core::PrintFormRecord& r = form();
    const core::CompanySettings& company = m_ctx.settings;
    if (m_pageCounter == 0) {
        // Pages count every row the sheet prints, a row without a product name too.
        m_rowCount = dataControl.rowCount();
        // Division rounded up: with 34 rows a sheet, 34 rows give 67 / 34 = 1 page, 35 rows give
        // 68 / 34 = 2, and no rows give 33 / 34 = 0.
        m_layoutTotalPages = (m_rowCount + m_lineLimit - 1) / m_lineLimit;
        // Without rows the total stays 0, which Detail_Format and reportEnd take to mean that
        // nothing prints. A previous billing other than zero, or the header's own flag, raises it
        // to one sheet of blank rows.
        if (m_rowCount == 0 && (!h.PreviousBilling.isZero() || h.PrintsWithoutLines))
            m_layoutTotalPages = 1;
        // With no rows at all, the very first detail is already a blank one.
        m_filling = m_rowCount == 0;
    }
    section(SectionKind::PageHeader)->height = kHeaderHeight;
    control(QStringLiteral("Lblタイトル")).text = TitleText(r, 1, QStringLiteral("請求書"));
    control(QStringLiteral("txt顧客名")).setValue(h.CustomerName);
    control(QStringLiteral("lbl印刷日付")).visible = !h.IssueDateText.isEmpty();
    control(QStringLiteral("txtCday")).text =
        text::formatDate(h.IssueDateA4, text::isWesternEra(company.EraDisplaySetting)
                                            ? QStringLiteral("yyyy/mm/dd")
                                            : QStringLiteral("ggg ee年mm月dd日"));
    control(QStringLiteral("txt顧客情報")).text = InvoiceCustomerInfo(h, CustomerLines::EachEnded);
    control(QStringLiteral("txt敬称")).setValue(h.Honorific);
    if (m_pageCounter == 0) {
        ShowSummary(*this, kSummary, h);
        control(QStringLiteral("txt請求期間")).text = PeriodLine(h, company.EraDisplaySetting);
    } else {
        MaskSummary(*this, kSummary, kLaterPages, h);
        control(QStringLiteral("txt請求期間")).text.clear();
    }
    Control& name = control(QStringLiteral("txt自社名"));
    Control& name2 = control(QStringLiteral("txt自社名2"));
    Control& info = control(QStringLiteral("txt自社情報"));
    info.text.clear();
    // With company printing off, the information stays cleared and the two name boxes are not
    // written to.
    if (r.自社情報印刷) {
        info.text = CompanyInfoText(company);
        name.text = company.CompanyName;
        name2.text = company.CompanyName2;
    }
    // Must follow the tests for page 1 above, which expect 0 on the first page.
    ++m_pageCounter;
    // A stored size of 0 keeps the design size: this form has no defaults of its own.
    ApplyHeaderBlockFonts(*this, r, {});
    name2.setTop(1140);
    // Without a second company name the information takes its place at 1140; with one it starts at
    // 1417, clear of that box, which ends at 1390.
    info.setTop(name2.text.isEmpty() ? 1140 : 1417);
    applyRuleColour();
}

// Colours the captions by name and the lines and frames by kind. A new rule in either section is
// therefore coloured without further work, but a new caption must be added to kRuleCaptions. Data
// fields keep their own colour.
void rpt請求書::applyRuleColour() {
    const QColor colour = StoredColour(form().白紙罫線色);
    for (const QString& name : kRuleCaptions) control(name).color = colour;
    for (SectionKind kind : {SectionKind::PageHeader, SectionKind::Detail})
        for (Control* c : section(kind)->controls())
            if (c->kind() == Control::Kind::Line || c->kind() == Control::Kind::Rect ||
                c->kind() == Control::Kind::RoundRect)
                c->color = colour;
}

// Prints either a row of the table or a blank ruled row. With 3 rows and a limit of 34, the first
// three calls print data, the third turns filling on, and the next 31 print blank rows up to the
// foot of the sheet.
void rpt請求書::Detail_Format() {
    if (m_layoutTotalPages == 0) {
        // No lines and nothing to print without them: the invoice prints nothing.
        stop();
        return;
    }
    if (m_filling) {
        // The fields still hold the last row's contents when the section is repeated, so they are
        // emptied first.
        ClearDetailFields();
    } else {
        // Becomes true on the last row itself. That row still prints its data, because the test
        // above was made before the change; the blank rows begin with the next call.
        m_filling = ++m_rowsRead >= m_rowCount;
        Control& name = control(QStringLiteral("txt商品名"));
        // The size is worked out again for each product name. The width of 60 is in millimetres
        // and stays just inside the column's 3510 twips, about 62 mm.
        name.font.size = core::FitFontSize(name.text, 60, 0);
        Control& unit = control(QStringLiteral("txt単位"));
        unit.cutText = CutUnit(unit.text);
    }
    // Counts from 1 to the limit and starts over: after row 34 of 34 comes 34 % 34 + 1 = 1.
    m_rowsOnPage = m_rowsOnPage % m_lineLimit + 1;
    // Each sheet holds its rows and no more; after the last line blank rows fill the sheet.
    section(SectionKind::Detail)->newPageAfter = m_rowsOnPage == m_lineLimit;
    // Repeats the section until the sheet is full. If the last row falls on the last line of a
    // sheet, nothing is repeated, so no sheet of blank rows follows.
    if (m_filling && m_rowsOnPage < m_lineLimit) layoutAction = LayoutAction::PrintAgain;
}

// Goes by the "txt" prefix, so the rules, named "Line", stay and the grid is still drawn. A new
// data field needs that prefix, or its last value would show again in the blank rows.
void rpt請求書::ClearDetailFields() {
    for (Control* c : section(SectionKind::Detail)->controls())
        if (c->name().startsWith(QStringLiteral("txt"))) c->setValue(QVariant());
}

void rpt請求書::reportEnd() {
    // Stopping in Detail_Format comes after the page header was formatted, so pages may exist
    // already. They are taken from the end until none is left.
    if (m_layoutTotalPages == 0)
        while (!pages().isEmpty()) pages().removePage(pages().pageCount() - 1);
}

}  // namespace rivo::layouts
