/*
 * Prints a customer's ledger lines on cards whose measurements come from a geometry object, so one
 * layout serves cards of different shapes. The constructor designs the sections from it, and
 * reportStart applies the margins and heights and binds the line table. PageHeader_Format decides
 * whether a page gets its heading, using CurPage, which the page footer advances. Detail_Format
 * reshapes each row: it shortens the date, blanks zeros, and moves payments from the amount column
 * to the payment column.
 */
#include "layouts/lists/ledgercardlayout.h"

#include "core/fontfit/fontfit.h"
#include "core/ledgerdefs.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"
#include "layouts/lists/saleslisttable.h"
#include "platform/text/datetext.h"

namespace rivo::layouts {

using report::Align;
using report::Control;
using report::SectionKind;

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

constexpr double kNameFitWidthMm = 50.0;
const QString kDefaultTitle = QStringLiteral("顧客元帳");
const QString kNoDecimals = QStringLiteral("#,###");
const QString kTwoDecimals = QStringLiteral("#,##0.00");

// A value that cannot be read as money counts as not zero, so callers leave its text alone.
bool isZero(const Control& c) {
    const auto value = Money::fromVariant(c.value());
    return value && value->isZero();
}

}  // namespace

LedgerCardLayout::LedgerCardLayout(core::Context& ctx, PrintContext& print,
                                   const LedgerCardGeometry& geometry)
    : PrintLayout(ctx, print), m_geometry(geometry) {
    // design() reads m_geometry, which is why the member is set in the initialiser list before
    // this call.
    design();
}

void LedgerCardLayout::design() {
    const LedgerCardGeometry& g = m_geometry;
    report::Section& h =
        addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), g.headerHeight);
    // Title and captions are fields and not fixed labels, because PageHeader_Format must be able
    // to leave them blank on a first page without a heading.
    ListText(h, Control::Kind::Field, QStringLiteral("txt売上一覧タイトル"), {3780, 213, 2551, 354},
             14.5, Align::Centre);
    ListText(h, Control::Kind::Field, QStringLiteral("txt顧客名"), {283, 921, 5882, 355}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt年"), g.year, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt月"), g.month, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt日"), g.day, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("lbl伝票番号"), g.slipCaption, 10);
    ListText(h, Control::Kind::Field, QStringLiteral("lbl品名"), g.nameCaption, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("lbl金額"), g.amountCaption, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("lbl入金額"), g.paymentCaption, 12);
    h.onFormat = [this] { PageHeader_Format(); };

    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), g.detailHeight);
    ListField(d, QStringLiteral("txt日付"), QStringLiteral("日付"), g.date, 10).align = g.dateAlign;
    ListField(d, QStringLiteral("txt伝票番号"), QStringLiteral("伝票番号"), g.slip, 10).align =
        g.slipAlign;
    ListField(d, QStringLiteral("txt商品名"), QStringLiteral("商品名"), g.name, 11.5);
    ListField(d, QStringLiteral("txt数量"), QStringLiteral("数量"), g.quantity, 10).align =
        Align::Right;
    ListField(d, QStringLiteral("txt単価"), QStringLiteral("単価"), g.price, 10).align =
        Align::Right;
    ListField(d, QStringLiteral("txt単位"), QStringLiteral("単位"), g.unit, 11.5).align =
        Align::Centre;
    // The three money columns differ only in name, column and box, so they share one setup. The
    // format "0" prints them without thousands separators.
    for (const auto& [name, field, box] : {std::tuple{s(u"txt金額"), s(u"金額"), g.amount},
                                           std::tuple{s(u"txt入金額"), s(u"入金額"), g.payment},
                                           std::tuple{s(u"txt残高"), s(u"残高"), g.balance}}) {
        Control& c = ListField(d, name, field, box, 12);
        c.align = Align::Right;
        c.outputFormat = QStringLiteral("0");
    }
    // A hidden box of no size that brings the row's kind into the section; Detail_Format reads it
    // there to recognise payment rows.
    Control& kind =
        ListField(d, QStringLiteral("txt伝票区分"), QStringLiteral("伝票区分"), {0, 0, 0, 0}, 10);
    kind.visible = false;
    d.onFormat = [this] { Detail_Format(); };

    report::Section& f = addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 720);
    // Raised at the foot of the page, so the next page's header already sees the new number while
    // the current page's rows still see the old one.
    f.onFormat = [this] { ++CurPage; };
}

void LedgerCardLayout::reportStart() {
    ApplyPageSetupA4(*this);
    ApplyMargins(*this, form(), m_geometry.baseLeftMargin, 380, 10, 50);
    BindLineSource(*this, m_ctx.paths.WorkDbPath, kSalesListPrintTable);
    section(SectionKind::PageHeader)->height = m_geometry.headerHeight;
    section(SectionKind::Detail)->height = m_geometry.detailHeight;
    section(SectionKind::PageFooter)->height = 720;
    // Must be 1 and not 0: the heading test asks for a number above 1 to recognise later pages.
    CurPage = 1;
}

void LedgerCardLayout::PageHeader_Format() {
    const ListPrintHeader& l = m_print.list;
    const bool heading = CurPage > 1 || l.StartLine == 1;
    const QString title = form().タイトル1.isEmpty() ? kDefaultTitle : form().タイトル1;
    control(QStringLiteral("txt売上一覧タイトル")).text = heading ? title : QString();
    control(QStringLiteral("txt顧客名")).text = heading ? l.CustomerName : QString();
    control(QStringLiteral("lbl伝票番号")).text = heading ? s(u"伝票番号") : QString();
    control(QStringLiteral("lbl品名")).text = heading ? s(u"品　　名") : QString();
    control(QStringLiteral("lbl金額")).text = heading ? s(u"金　額") : QString();
    control(QStringLiteral("lbl入金額")).text = heading ? s(u"入金額") : QString();
    QString year, month, day;
    // The three parts stay empty when there is no heading or no valid date, so a date is never
    // printed in part.
    if (heading && l.PrintDate.isValid()) {
        if (text::isWesternEra(m_ctx.settings.EraDisplaySetting)) {
            const QString date = text::formatDate(l.PrintDate, QStringLiteral("yyyy/mm/dd"));
            // The parts are cut at fixed positions, which works because the format pads month and
            // day to two digits: "2024/05/07" gives "2024", "05" and "07".
            year = date.left(4), month = date.mid(5, 2), day = date.right(2);
        } else {
            const QString date = text::formatDate(l.PrintDate, QStringLiteral("gee/mm/dd"));
            // The era form is one character shorter, so the month starts at 4 and not 5:
            // "R06/05/07" gives "R06", "05" and "07". Changing the format means changing these
            // positions.
            year = date.left(3), month = date.mid(4, 2), day = date.right(2);
        }
    }
    control(QStringLiteral("txt年")).text = year;
    control(QStringLiteral("txt月")).text = month;
    control(QStringLiteral("txt日")).text = day;
}

void LedgerCardLayout::Detail_Format() {
    Control& name = control(QStringLiteral("txt商品名"));
    // Only cards whose geometry asks for it fit the name; the others keep the design size of 11.5.
    if (m_geometry.fitName) name.font.size = core::FitFontSize(name.text, kNameFitWidthMm, 2);

    Control& date = control(QStringLiteral("txt日付"));
    // An empty date is left empty and is not sent through the conversion. Other dates lose their
    // year, so 7 May prints as "05/07".
    if (!date.text.isEmpty())
        date.text = text::formatDate(ListLineDate(date.text), QStringLiteral("mm/dd"));

    Control& quantity = control(QStringLiteral("txt数量"));
    Control& price = control(QStringLiteral("txt単価"));
    const QString decimals = m_ctx.settings.DecimalUseSetting;
    // The setting names the columns that take decimals; "単価" alone gives the price two decimals
    // and the quantity none.
    const bool both = decimals == s(u"数量+単価");
    quantity.outputFormat = both || decimals == s(u"数量") ? kTwoDecimals : kNoDecimals;
    price.outputFormat = both || decimals == s(u"単価") ? kTwoDecimals : kNoDecimals;
    for (Control* c : {&quantity, &price})
        if (isZero(*c)) c->text.clear();

    Control& amount = control(QStringLiteral("txt金額"));
    Control& payment = control(QStringLiteral("txt入金額"));
    const int kind = control(QStringLiteral("txt伝票区分")).value().toInt();
    // A zero amount is blanked before the row's kind is looked at, so a payment row with a zero
    // amount moves nothing to the payment column.
    if (isZero(amount)) {
        amount.text.clear();
    } else if (amount.value().isValid() && (kind == int(core::LedgerRowKind::PaymentRow) ||
                                            kind == int(core::LedgerRowKind::SlipPaymentRow))) {
        // Payments stand negative in the list; the card's payment column shows them as paid.
        const auto paid = Money::fromVariant(amount.value());
        // An amount of -5000 prints as 5000 under payments. One that cannot be read as money
        // leaves the payment blank, and the amount column is cleared in either case, so the figure
        // never stands in both.
        payment.text = paid ? (-*paid).toPlainString() : QString();
        amount.text.clear();
    }
    for (Control* c : {&payment, &control(QStringLiteral("txt残高"))})
        if (isZero(*c)) c->text.clear();
}

}  // namespace rivo::layouts
