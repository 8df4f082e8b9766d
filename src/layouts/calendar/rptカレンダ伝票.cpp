/*
 * Lays out the B-710 page: two copies of the slip, each a sub-report under its own title, above a
 * receipt stub. Everything stands in the page header, while detail and footer have no height. The
 * constructor sets up the design, reportStart creates the two detail layouts and hooks them into
 * their frames, and PageHeader_Format places and fills the page from the form record and the slip
 * header in the print context. That header must therefore be filled before the page is formatted.
 * reportEnd unhooks and frees the detail layouts.
 */
#include "layouts/calendar/rptカレンダ伝票.h"

#include "layouts/calendar/rptカレンダ伝票明細.h"
#include "layouts/frame/blockfonts.h"
#include "layouts/frame/fielddesign.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/receiptblock.h"
#include "platform/report/valueformat.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

const QString kFace = QStringLiteral("ＭＳ Ｐ明朝");
const QString kTitleFace = QStringLiteral("ＭＳ 明朝");

// One copy of the slip: its frame and title with their designed tops, before the record's
// TMn and Tn, and the title the record's empty タイトルn stands for.
struct CopyDesign {
    const char16_t* frame;
    double frameTop;
    const char16_t* title;
    double titleTop;
    double titleWidth;
    const char16_t* defaultTitle;
};
// Entry 0 is copy 1 of the form record. With a frame height of 5000 the copies end at 5070 and
// 10670, clear of each other and of the stub, which begins at 11385.
const CopyDesign kCopies[] = {
    {u"SubRptカレンダ伝票明細1", 70, u"txt売伝タイトル1", 150, 2880, u"納品書"},
    {u"SubRptカレンダ伝票明細2", 5670, u"txt売伝タイトル2", 5770, 2910, u"請求書"},
};
constexpr double kFrameWidth = 10845;
constexpr double kFrameHeight = 5000;

// Each row gives name, left, top, width, height and font size, then an alignment where one is set.
const std::vector<FieldDesign> kStub{
    {u"txt領収書顧客名", 230, 12360, 4845, 435, 14.5},
    {u"txt領収書番号", 7755, 11385, 2400, 390, 12, Align::Right},
    {u"txt領収書金額", 3870, 13150, 4920, 555, 28},
    {u"txt領収書自社名", 3600, 14950, 5835, 315, 16},
    {u"txt領収書自社情報", 3600, 15480, 5835, 885, 10},
    {u"txt領収書自社名2", 3630, 15270, 4440, 210, 12, Align::Centre},
    {u"txtYY", 7380, 12220, 780, 390, 12, Align::Right},
    {u"txtMM", 8640, 12220, 420, 390, 12, Align::Right},
    {u"txtDD", 9540, 12220, 420, 390, 12, Align::Right},
    {u"txt但書", 3420, 14040, 6180, 375, 14.5},
};
// These two tops repeat those in kStub, and PageHeader_Format sets them on each page; a change in
// the table alone would have no effect.
constexpr double kCompanyName2Top = 15270;
constexpr double kCompanyInfoTop = 15480;

QString str(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

// Builds the fixed design; the form record's offsets are applied later, at each format. The
// reference page is still used after two more addSection calls, so sections must keep their
// address when others are added.
rptカレンダ伝票::rptカレンダ伝票(core::Context& ctx, PrintContext& print)
    : PrintLayout(ctx, print) {
    title = QStringLiteral("請求書 B-710");
    report::Section& page =
        addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 16485);
    for (const CopyDesign& c : kCopies) {
        Control& frame = page.add(Control::Kind::SubReport, str(c.frame),
                                  {0, c.frameTop, kFrameWidth, kFrameHeight});
        frame.keepsHeight = true;
        // This local reference hides the layout's own title, set above, inside the loop.
        Control& title =
            page.add(Control::Kind::Field, str(c.title), {180, c.titleTop, c.titleWidth, 360});
        title.font = {kTitleFace, 14.5, true};
        title.align = Align::Centre;
    }
    AddFields(page, kFace, kStub);
    // Must follow AddFields, which gives the stub fields the common face.
    control(QStringLiteral("txt領収書金額")).font.face = QStringLiteral("ＭＳ ゴシック");
    addSection(SectionKind::Detail, QStringLiteral("Detail"), 0);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
    page.onFormat = [this] { PageHeader_Format(); };
}

// Defined here, where the detail layout's type is complete, as destroying the pointers in m_parts
// requires.
rptカレンダ伝票::~rptカレンダ伝票() = default;

// Creates the detail layouts for this run. m_parts owns them and the frames hold bare pointers, so
// both must live until reportEnd. The index is shared with kCopies, so m_parts must not be longer
// than that table.
void rptカレンダ伝票::reportStart() {
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        m_parts[i] = std::make_unique<rptカレンダ伝票明細>(m_ctx, m_print);
        control(str(kCopies[i].frame)).subreport = m_parts[i].get();
    }
    ApplyPageSetupA4(*this);
    ApplyMargins(*this, form(), rptカレンダ伝票明細::kPageLeft, 300, 50, 0);
}

void rptカレンダ伝票::PageHeader_Format() {
    const core::PrintFormRecord& r = form();
    for (int n = 1; n <= 2; ++n) {
        const CopyDesign& c = kCopies[n - 1];
        // Offsets are added to the designed top, not the current one, so they do not pile up from
        // page to page: an offset of 100 puts the second frame at 5770 each time.
        control(str(c.title)).setTop(c.titleTop + TitleOffset(r, n));
        control(str(c.frame)).box = {0, c.frameTop + PartOffset(r, n), kFrameWidth, kFrameHeight};
        control(str(c.title)).text = TitleText(r, n, str(c.defaultTitle));
    }
    // Filled before the address is placed, because its position depends on whether the second
    // company name is empty.
    fillReceiptBlock();
    ApplyReceiptBlockFonts(*this, r);
    control(QStringLiteral("txt領収書自社名2")).setTop(kCompanyName2Top);
    // Without a second company name the address takes its line.
    control(QStringLiteral("txt領収書自社情報"))
        .setTop(control(QStringLiteral("txt領収書自社名2")).text.isEmpty() ? kCompanyName2Top
                                                                           : kCompanyInfoTop);
}

// Fills the stub from the slip header and the company settings.
void rptカレンダ伝票::fillReceiptBlock() {
    const SlipPrintHeader& h = m_print.slip;
    const core::CompanySettings& company = m_ctx.settings;
    const QString printName = TextOrEmpty(h.PrintName);
    const QString group = TextOrEmpty(h.GroupName);
    const QString customer = TextOrEmpty(h.CustomerName);
    // No honorific on the receipt.
    QString name = printName;
    // A print name wins. Otherwise group "A" and customer "B" give "A B", and without a group the
    // customer stands alone, with no leading space.
    if (name.isEmpty()) name = group.isEmpty() ? customer : group + u' ' + customer;
    control(QStringLiteral("txt領収書顧客名")).text = name;
    control(QStringLiteral("txt領収書番号")).text = TextOrEmpty(h.ReceiptNo);
    // An amount of 0 prints nothing.
    control(QStringLiteral("txt領収書金額")).text =
        report::formatValue(QStringLiteral("#,###"), h.ReceiptAmount);
    // An empty setting is not written, so the box keeps the text it had; the same holds for the
    // second name.
    if (!company.CompanyName.isEmpty())
        control(QStringLiteral("txt領収書自社名")).text = company.CompanyName;
    if (!company.CompanyName2.isEmpty())
        control(QStringLiteral("txt領収書自社名2")).text = company.CompanyName2;
    control(QStringLiteral("txt領収書自社情報")).text = CompanyInfoText(company, {}, false, false);

    // The receipt date, or the payment date when the receipt has none.
    const QString receiptDate = TextOrEmpty(h.ReceiptDate);
    const QVariant date = !receiptDate.isEmpty() ? QVariant(receiptDate) : h.PaymentDate;
    const ReceiptDateBoxes boxes =
        SplitReceiptDate(date, company.EraDisplaySetting, EraYearStyle::Initial);
    control(QStringLiteral("txtYY")).text = boxes.year;
    control(QStringLiteral("txtMM")).text = boxes.month;
    control(QStringLiteral("txtDD")).text = boxes.day;
    control(QStringLiteral("txt但書")).text = TextOrEmpty(h.Proviso);
}

// The frames let go of the detail layouts before these are destroyed, or they would be left
// pointing at freed objects.
void rptカレンダ伝票::reportEnd() {
    for (const CopyDesign& c : kCopies) control(str(c.frame)).subreport = nullptr;
    for (auto& part : m_parts) part.reset();
}

}  // namespace rivo::layouts
