/*
 * Draws a complete delivery note on blank paper and prints the whole slip in one run, without
 * subreports. The run start binds the named lines, resets the row counter and works out the page
 * count from the slip's line count. The detail handler counts rows and repeats the last record as
 * blank ruled rows until the last page is full, and the page footer shows the totals there only.
 * The run end removes pages beyond the computed count. The counter, the page count and the rows
 * per page have to agree, as filling, totals and removal all depend on them.
 */
#include "layouts/slips/rpt納品書A401.h"

#include <QColor>

#include "core/postal/postalcode.h"
#include "layouts/frame/blockfonts.h"
#include "layouts/frame/fielddesign.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/splitlinedecimals.h"
#include "platform/text/sjis.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::FontStyle;
using report::SectionKind;

namespace {

const QString kFace = QStringLiteral("ＭＳ Ｐ明朝");
// Named rows only, in line order: a blank grid row between named ones never ends the note.
const QString kSource = QStringLiteral(
    "select * from w売伝明細 where \"商品名\" is not null order by \"行番号\", rowid");
// A name longer than this many Shift-JIS bytes prints its first 40 bytes at 9 points.
constexpr int kLongNameBytes = 36;
// The cut is longer than the limit for the large font, so there are three cases. With two-byte
// characters, 18 of them (36 bytes) print at 12 points, 19 (38 bytes) print whole at 9 points, and
// 25 (50 bytes) lose the last 5.
constexpr int kCutNameBytes = 40;

// The captions that print in the rule colour.
const QStringList kRuleCaptions{
    QStringLiteral("Lblタイトル"), QStringLiteral("Label3"),  QStringLiteral("Label15"),
    QStringLiteral("Label16"),     QStringLiteral("Label17"), QStringLiteral("Label18"),
    QStringLiteral("Label27"),     QStringLiteral("Label31"), QStringLiteral("Label32")};

// A colour number of the settings (red in the low byte) as a colour.
QColor ruleColour(int number) {
    // The order is the reverse of the usual RGB notation: 0xFF8000 gives red 0x00, green 0x80 and
    // blue 0xFF. Bits above the lowest 24 are ignored.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

// The customer information of this form: " TEL " and " FAX " share the last line.
QString customerInfo(const SlipPrintHeader& h) {
    // Empty parts leave no blank line. The closing break hangs on the fax: phone 1 and fax 2 give
    // " TEL 1 FAX 2" with a break, a phone alone ends without one.
    const QString crlf = kCrLf.toString();
    QString text;
    if (!h.PostalCode.isEmpty())
        text += QStringLiteral("〒") + core::FormatPostalCode(h.PostalCode) + crlf;
    if (!h.Address1.isEmpty()) text += h.Address1 + crlf;
    if (!h.Address2.isEmpty()) text += h.Address2 + crlf;
    if (!h.Phone.isEmpty()) text += QStringLiteral(" TEL ") + h.Phone;
    if (!h.Fax.isEmpty()) text += QStringLiteral(" FAX ") + h.Fax + crlf;
    return text;
}

}  // namespace

rpt納品書A401::rpt納品書A401(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    title = QStringLiteral("納品書 A4白紙");
    design();
    // Paper and margins are set once here, and none of the handlers below changes them.
    pageSetup.orientation = report::Orientation::Portrait;
    pageSetup.rightMargin = 200;
    pageSetup.leftMargin = 1200;
    pageSetup.paper = report::PaperKind::A4;
}

void rpt納品書A401::design() {
    const FontStyle caption{kFace, 11.5};
    const FontStyle heading{kFace, 12, true};

    // This is the design height; the run start lowers it to 4275.
    report::Section& header =
        addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 4575);
    AddLabel(header, QStringLiteral("Lblタイトル"), {7515, 0, 2490, 360}, QStringLiteral("納品書"),
             {kFace, 18, true}, Align::Centre);
    AddLabels(header, caption, Align::Left,
              {{u"Label9", {7200, 615, 630, 270}, u"日付"},
               {u"Label14", {7200, 900, 630, 270}, u"番号"},
               {u"Label29", {7200, 1170, 540, 270}, u"担当"}});
    AddFields(header, kFace,
              {
                  {u"txtCday", 7920, 615, 2070, 255, 11.5, Align::Left},
                  {u"txtNo", 7920, 900, 1170, 270, 11.5, Align::Left},
                  {u"txt担当", 7920, 1170, 1440, 270, 11.5, Align::Left},
                  {u"txt顧客情報", 283, 567, 5528, 1205, 11.5, Align::Left},
                  // Ends on the rule under it (Line21), so a wrapped name is never struck.
                  {u"txt顧客名", 270, 1800, 4770, 400, 16, Align::Left},
                  {u"txt敬称", 5040, 1800, 720, 360, 16, Align::Left},
                  {u"txt自社名", 5953, 1680, 4393, 330, 16, Align::Left},
                  {u"txt自社名2", 6024, 2055, 4181, 213, 12, Align::Centre},
                  {u"txt自社情報", 5811, 2339, 4535, 1488, 10, Align::Left},
              });
    AddLabels(header, heading, Align::Centre,
              {{u"Label3", {1080, 3960, 2340, 270}, u"商　　品　　名"},
               {u"Label15", {4770, 3960, 990, 270}, u"数　量"},
               {u"Label16", {5940, 3960, 720, 270}, u"単位"},
               {u"Label17", {7020, 3960, 1080, 270}, u"単　　価"},
               {u"Label18", {8640, 3960, 1080, 270}, u"金　  額"}});
    // The x positions of Line7 to Line12 (90, 4590, 5940, 6750, 8460, 9900) come back in the
    // vertical rules of the detail section. A column has to be moved in both places, or its rule
    // breaks between heading and rows.
    AddLines(header, {{u"Line1", 90, 450, 10260, 450},
                      {u"Line18", 7110, 870, 10080, 870},
                      {u"Line19", 7110, 1155, 10080, 1155},
                      {u"Line20", 7830, 540, 7830, 1440},
                      {u"Line21", 270, 2200, 5760, 2200},
                      {u"Line6", 90, 3870, 9900, 3870},
                      {u"Line4", 90, 4230, 9900, 4230},
                      {u"Line5", 90, 4260, 9900, 4260},
                      {u"Line7", 90, 3870, 90, 4230},
                      {u"Line8", 4590, 3870, 4590, 4230},
                      {u"Line9", 5940, 3870, 5940, 4230},
                      {u"Line10", 6750, 3870, 6750, 4230},
                      {u"Line11", 8460, 3870, 8460, 4230},
                      {u"Line12", 9900, 3870, 9900, 4260}});
    control(QStringLiteral("Line1")).lineWeight = 2;
    header.add(Control::Kind::RoundRect, QStringLiteral("Shape1"), {7110, 540, 2970, 900}).radius =
        100;

    report::Section& detail = addSection(SectionKind::Detail, QStringLiteral("Detail"), 390);
    AddFields(detail, kFace,
              {
                  {u"txt商品名", 195, 0, 4305, 270, 12, Align::Left, u"商品名"},
                  {u"txt数量", 4620, 0, 1260, 270, 12, Align::Right, u"数量", u"#,##0.00"},
                  {u"txt単位", 6030, 0, 660, 270, 12, Align::Centre, u"単位"},
                  {u"txt単価", 6840, 0, 1530, 270, 12, Align::Right, u"単価", u"#,##0.00"},
                  {u"txt金額", 8550, 0, 1350, 270, 12, Align::Right, u"金額", u"#,##0"},
              });
    // The verticals run from 0 to 270, where Line2 closes the row. Every printed row, blank ones
    // included, draws its own piece of the grid.
    AddLines(detail, {{u"Line2", 90, 270, 9900, 270},
                      {u"Line13", 90, 0, 90, 270},
                      {u"Line3", 4590, 0, 4590, 270},
                      {u"Line14", 5940, 0, 5940, 270},
                      {u"Line15", 6750, 0, 6750, 270},
                      {u"Line16", 8460, 0, 8460, 270},
                      {u"Line17", 9900, 0, 9900, 270}});

    report::Section& footer =
        addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 960);
    AddLabel(footer, QStringLiteral("Label19"), {180, 180, 540, 270}, QStringLiteral("Page  "),
             caption);
    // The page-number control supplies the current page, and the footer handler compares its text
    // with the total. Tcp beside it is a plain field which that handler fills.
    Control& page =
        footer.add(Control::Kind::PageNumber, QStringLiteral("Cp"), {720, 180, 270, 270});
    page.font = caption;
    page.align = Align::Right;
    AddLabel(footer, QStringLiteral("Label20"), {990, 180, 180, 270}, QStringLiteral("/ "),
             caption);
    AddFields(footer, kFace, {{u"Tcp", 1170, 180, 270, 270, 11.5, Align::Left}});
    AddLabels(footer, heading, Align::Centre,
              {{u"Label27", {1913, 213, 993, 283}, u"税抜計"},
               {u"Label31", {4780, 213, 638, 283}, u"税計"},
               {u"Label32", {6870, 210, 1035, 285}, u"税込合計"}});
    AddFields(footer, kFace,
              {
                  {u"txt税抜計", 2835, 210, 1875, 285, 14.5, Align::Right, u"", u"#,##0"},
                  {u"txt税計", 5457, 213, 1300, 283, 14.5, Align::Right, u"", u"#,##0"},
                  {u"txt合計", 8010, 210, 1800, 285, 14.5, Align::Right, u"", u"#,##0"},
              });
    // The design rows carry no weight, so bold is set by name once the fields exist.
    for (const char16_t* total : {u"txt税抜計", u"txt税計", u"txt合計"})
        control(QString::fromUtf16(total)).font.bold = true;
    footer.add(Control::Kind::Rect, QStringLiteral("Shape2"), {1913, 71, 8008, 496});
    AddLines(footer, {{u"Line25", 2835, 70, 2835, 550},
                      {u"Line26", 4748, 70, 4748, 550},
                      {u"Line27", 5386, 70, 5386, 550},
                      {u"Line28", 6803, 70, 6803, 550},
                      {u"Line29", 7937, 70, 7937, 550}});

    header.onFormat = [this] { PageHeader_Format(); };
    detail.onFormat = [this] { Detail_Format(); };
    // The footer handler needs the page number already in Cp, so it is tied to the moment before
    // printing and not to formatting, unlike the other two.
    footer.onBeforePrint = [this] { PageFooter_BeforePrint(); };
}

void rpt納品書A401::reportStart() {
    BindLineSource(*this, m_ctx.paths.WorkDbPath, kSource);
    // The counter runs on across pages and is reset only here, so a second run of the same object
    // starts again at row 1.
    m_rowCounter = 0;
    const int lines = m_print.slip.LineCount;
    // Rounds up: 31 lines give 61 / 31 = 1 page, 32 lines give 62 / 31 = 2, and 0 lines give 0.
    // The count comes from the slip, not from the bound rows, and the two may differ.
    m_layoutTotalPages = (lines + kLinesPerPage - 1) / kLinesPerPage;

    const QString setting = m_ctx.settings.DecimalUseSetting;
    const QString decimals = QStringLiteral("#,##0.00");
    const QString whole = QStringLiteral("#,###");
    // Quantity and unit price are decided separately from the same setting, so one may show two
    // decimals while the other shows whole numbers.
    control(QStringLiteral("txt数量")).outputFormat =
        QuantityHasDecimals(setting) ? decimals : whole;
    control(QStringLiteral("txt単価")).outputFormat = PriceHasDecimals(setting) ? decimals : whole;
    // 31 rows of 275 take 8525 twips. With the header of 4275 and the footer of 960 that makes
    // 13760, within the 16838 or so of an upright A4 sheet before margins. A larger value here has
    // to keep that sum in bounds, or a page no longer holds 31 rows.
    section(SectionKind::Detail)->height = 275;
    section(SectionKind::PageHeader)->height = 4275;
}

void rpt納品書A401::PageHeader_Format() {
    const SlipPrintHeader& h = m_print.slip;
    const core::PrintFormRecord& r = form();
    control(QStringLiteral("txtNo")).text = h.SlipNo;
    control(QStringLiteral("txtCday")).text =
        SlipDateAsShown(h.SlipDate, m_ctx.settings.EraDisplaySetting);
    // The title of the record replaces the designed caption, even when it is empty.
    control(QStringLiteral("Lblタイトル")).text = r.タイトル1;

    Control& name = control(QStringLiteral("txt自社名"));
    Control& name2 = control(QStringLiteral("txt自社名2"));
    Control& info = control(QStringLiteral("txt自社情報"));
    Control& staff = control(QStringLiteral("txt担当"));
    if (r.自社情報印刷) {
        // The information text comes from the settings, but both company names and the staff name
        // come from the slip.
        info.text = CompanyInfoText(m_ctx.settings);
        name.text = h.CompanyName;
        name2.text = h.CompanyName2;
        staff.text = h.Staff;
    } else {
        // On this form the staff name belongs to the company block.
        for (Control* c : {&info, &name, &name2, &staff}) c->text.clear();
    }

    Control& customer = control(QStringLiteral("txt顧客名"));
    Control& customerText = control(QStringLiteral("txt顧客情報"));
    customerText.text = customerInfo(h);
    customer.text = h.CustomerName.toString();
    control(QStringLiteral("txt敬称")).text = h.Honorific;

    // This form takes the stored sizes as they are: no default for a size of 0.
    ApplyHeaderBlockFonts(*this, r, {});

    name2.setTop(2055);
    // Reads the field after it was filled or cleared above: without a second name the information
    // starts at 2055, in that name's place.
    info.setTop(name2.text.isEmpty() ? 2055 : 2339);

    // The colour is set for all three sections here, because the page header is formatted before
    // the rows and the footer of its page. Labels outside kRuleCaptions keep their own colour.
    const QColor colour = ruleColour(r.白紙罫線色);
    for (report::SectionKind kind :
         {SectionKind::PageHeader, SectionKind::Detail, SectionKind::PageFooter})
        for (Control* c : section(kind)->controls())
            if (c->kind() == Control::Kind::Line || c->kind() == Control::Kind::Rect ||
                c->kind() == Control::Kind::RoundRect)
                c->color = colour;
    for (const QString& caption : kRuleCaptions) control(caption).color = colour;
}

void rpt納品書A401::Detail_Format() {
    // With 3 named rows and one page, rows 1 to 3 print their values. Row 3 is the first to ask
    // for a repeat, rows 4 to 31 are cleared repeats of it, and row 31 no longer asks because 31 <
    // 31 fails.
    ++m_rowCounter;
    const int rows = dataControl.rowCount();
    if (m_rowCounter > rows) {
        // A repeat still carries the last record's values, so they are emptied before the row
        // prints.
        ClearDetailFields();
    } else {
        Control& name = control(QStringLiteral("txt商品名"));
        // The control is shared by all rows, so the size goes back to 12 first; otherwise every
        // row after a long name would stay at 9.
        name.font.size = 12;
        if (text::sjisLength(name.text) > kLongNameBytes) {
            name.text = text::sjisLeft(name.text, kCutNameBytes);
            name.font.size = 9;
        }
    }
    // The last named row prints its own values; blank ruled rows follow it to the foot of
    // the last page.
    if (m_rowCounter >= rows && m_rowCounter < m_layoutTotalPages * kLinesPerPage)
        layoutAction = LayoutAction::PrintAgain;
}

void rpt納品書A401::PageFooter_BeforePrint() {
    const QString pages = QString::number(m_layoutTotalPages);
    control(QStringLiteral("Tcp")).text = pages;
    // The comparison is between texts, so Cp has to hold the bare page number. With 2 pages, "1"
    // blanks the totals and "2" shows them.
    const bool last = control(QStringLiteral("Cp")).text == pages;
    const SlipPrintHeader& h = m_print.slip;
    // Other pages get an explicit empty text, because the control would otherwise keep what it
    // held before.
    control(QStringLiteral("txt税抜計")).text = last ? h.Subtotal : QString();
    control(QStringLiteral("txt税計")).text = last ? h.Tax : QString();
    control(QStringLiteral("txt合計")).text = last ? h.Total : QString();
}

// Pages past the note's own (a line source longer than its line count) never print; with
// no named line there is no page at all.
void rpt納品書A401::reportEnd() {
    // Goes from the back so that removing a page does not shift the ones still to be removed: with
    // 4 pages made and 2 due, it removes index 3, then 2. A count of 0 removes them all.
    for (int p = pages().pageCount() - 1; p >= m_layoutTotalPages; --p) pages().removePage(p);
}

void rpt納品書A401::ClearDetailFields() {
    // Empties only the bound fields; the rules are of another kind and stay, which is what makes a
    // blank row a ruled one.
    for (Control* c : section(SectionKind::Detail)->controls())
        if (c->kind() == Control::Kind::Field) c->setValue(QVariant());
}

}  // namespace rivo::layouts
