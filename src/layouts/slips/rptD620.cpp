/*
 * Prints a slip as two copies on one sheet with a receipt stub beneath them. The TwoCopySheet base
 * gets the positions of the copies and a factory for their content, while this class adds the
 * stub's fields to the same detail section. On each format of the detail the stub is filled or
 * cleared according to the slip's current page, and then moved to its printing position. One table
 * of stub fields drives creation, clearing and placing, so these steps cover the same controls.
 */
#include "layouts/slips/rptD620.h"

#include "core/counters.h"
#include "layouts/frame/blockfonts.h"
#include "layouts/frame/fielddesign.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/receiptblock.h"
#include "layouts/slips/rptD620明細.h"
#include "platform/report/report.h"
#include "platform/report/section.h"
#include "platform/report/valueformat.h"

namespace rivo::layouts {

using report::Align;
using report::Control;

namespace {

const QString kFace = QStringLiteral("ＭＳ Ｐ明朝");

// The stub's fields with their run-time tops (before the record's TM3).
struct StubField {
    FieldDesign design;
    // placeReceiptBlock adds TM3 to this top and overrides the one in the design, which holds only
    // from creation until the first format.
    double top;
};
const StubField kStub[] = {
    {{u"txt領収書番号", 7724, 8008, 2410, 425, 12, Align::Right}, 7980},
    {{u"txtYY", 6945, 8865, 1170, 345, 12, Align::Right}, 8800},
    {{u"txtMM", 8646, 8840, 425, 354, 12, Align::Right}, 8800},
    {{u"txtDD", 9567, 8840, 425, 355, 12, Align::Right}, 8800},
    {{u"txt領収書顧客名", 213, 9000, 4818, 425, 14.5, Align::Left}, 8920},
    {{u"txt領収書金額", 3898, 9960, 4889, 567, 28, Align::Left, u"", u"#,##0"}, 9750},
    {{u"txt但書", 3260, 10610, 5740, 425, 12, Align::Left}, 10540},
    {{u"txt領収書自社名", 3615, 11300, 5805, 420, 16, Align::Left}, 11300},
    {{u"txt領収書自社名2", 3615, 11715, 4185, 255, 12, Align::Centre}, 11720},
    {{u"txt領収書自社情報", 3614, 11976, 5811, 922, 10, Align::Left}, 11970},
};

QString name(const StubField& f) { return QString::fromUtf16(f.design.name); }

}  // namespace

// The factory keeps references to ctx and print, so both have to outlive every call the base makes
// to it.
rptD620::rptD620(core::Context& ctx, PrintContext& print)
    : TwoCopySheet(ctx, print, design(),
                   [&ctx, &print] { return std::make_unique<rptD620明細>(ctx, print); }) {
    title = QStringLiteral("売上伝票 D-620");
    // AddFields takes a list of designs, so each row hands over its own as a list of one. The
    // amount's typeface is set after the loop because its control does not exist earlier.
    for (const StubField& f : kStub) AddFields(detail(), kFace, {f.design});
    control(QStringLiteral("txt領収書金額")).font.face = QStringLiteral("ＭＳ ゴシック");
}

const TwoCopySheetDesign& rptD620::design() {
    // The boxes of the second copy end at 7087 + 567 = 7654 and the first stub field prints at
    // 7980. The lowest stub field ends at 11970 + 922 = 12892, which leaves 98 of the detail
    // height for a positive TM3.
    static const TwoCopySheetDesign d{
        .detailHeight = 12990,
        .baseLeft = 1050,
        .baseTop = 380,
        .copies = {{
            {QStringLiteral("SubRpt売上明細1"),
             {0, 120, 10530, 2700},
             80,
             QStringLiteral("txt売伝タイトル1"),
             {220, 260, 3240, 360},
             260,
             QStringLiteral("売上伝票(控)"),
             {600, 2955, 9855, 570}},
            {QStringLiteral("SubRpt売上明細2"),
             {0, 4323, 10488, 2622},
             4080,
             QStringLiteral("txt売伝タイトル2"),
             {220, 4465, 3259, 354},
             4260,
             QStringLiteral("売上伝票"),
             {638, 7087, 9850, 567}},
        }},
    };
    return d;
}

void rptD620::Detail_Format() {
    if (m_print.slip.CurrentPage == 1)
        fillReceiptBlock();
    else
        clearReceiptBlock();
    TwoCopySheet::Detail_Format();
    // Placing comes after filling or clearing because it depends on the text then held by
    // txt領収書自社名2.
    placeReceiptBlock();
}

void rptD620::fillReceiptBlock() {
    const SlipPrintHeader& h = m_print.slip;
    const core::CompanySettings& company = m_ctx.settings;
    control(QStringLiteral("txt領収書顧客名")).text = PayerName(h.CustomerName, h.Honorific);
    // An empty number or amount box arrives as Null: the field prints nothing and the rest
    // of the stub is still filled.
    control(QStringLiteral("txt領収書番号")).text = TextOrEmpty(h.ReceiptNo);
    // An amount of 0 prints nothing.
    control(QStringLiteral("txt領収書金額")).text =
        report::formatValue(QStringLiteral("#,###"), h.ReceiptAmount);
    control(QStringLiteral("txt但書")).text = TextOrEmpty(h.Proviso);
    control(QStringLiteral("txt領収書自社名")).text = company.CompanyName;
    control(QStringLiteral("txt領収書自社名2")).text = company.CompanyName2;
    control(QStringLiteral("txt領収書自社情報")).text = CompanyInfoText(company, {}, false, false);
    const ReceiptDateBoxes date =
        SplitReceiptDate(h.ReceiptDate, company.EraDisplaySetting, EraYearStyle::NameWithYear);
    control(QStringLiteral("txtYY")).text = date.year;
    control(QStringLiteral("txtMM")).text = date.month;
    control(QStringLiteral("txtDD")).text = date.day;
}

void rptD620::clearReceiptBlock() {
    for (const StubField& f : kStub) control(name(f)).setValue(QVariant());
}

void rptD620::placeReceiptBlock() {
    const core::PrintFormRecord& r = form();
    // Tops are computed from the table each time, not from the control's present position, so
    // repeated formats do not add TM3 twice.
    for (const StubField& f : kStub) control(name(f)).setTop(f.top + r.TM3);
    // Without a second company name the company information moves up into that line: with a TM3 of
    // 30 it prints at 11750 and not at 12000.
    if (control(QStringLiteral("txt領収書自社名2")).text.isEmpty())
        control(QStringLiteral("txt領収書自社情報")).setTop(11720 + r.TM3);

    ApplyReceiptBlockFonts(*this, r);
}

// Only an own receipt number moves the counter: a slip number printed as the receipt
// number belongs to the slips. The stub is filled on the first page only.
void rptD620::printProgress(int) {
    const core::PrintFormRecord& r = form();
    const bool slipNumber = r.領収書番号区分 == QStringLiteral("売上伝票");
    // The page index passed in is ignored. CurrentPage is the same test that decides whether the
    // stub is filled, so a number is saved only for a page that shows it.
    if (m_print.slip.CurrentPage != 1 || slipNumber) return;
    SaveReceiptNo(m_ctx, r, m_print.slip.ReceiptNo);
}

}  // namespace rivo::layouts
