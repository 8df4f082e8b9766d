/*
 * Lays out the customer detail list and prints one block per row of the work table w顧客マスタ. The
 * constructor builds the page header, detail and footer sections, and the captions and fields of
 * the block come from one table of positions. When the run starts, reportStart binds the sorted
 * rows and sets up the page; the page header's format callback then fills in the two texts that
 * depend on the print job. Controls are looked up by name, so the names used at build time and
 * later have to agree.
 */
#include "layouts/lists/rpt顧客詳細.h"

#include "layouts/frame/layoutsetup.h"
#include "layouts/lists/listcontrols.h"

namespace rivo::layouts {

using report::Control;
using report::SectionKind;

namespace {

// One line of a customer's block: the caption, then the field it names.
struct Entry {
    const char16_t* caption;
    QRectF captionBox;
    const char16_t* field;
    QRectF fieldBox;
};

// Boxes are left, top, width and height within the detail section. Neighbours leave little room:
// the mail field ends at 2520 + 3818 = 6338 and the group caption starts at 6378. The second
// address line ends at 540 + 240 = 780, exactly where the fax field begins, so redo these sums
// before enlarging a box.
const Entry kEntries[] = {
    {u"名称", {496, 0, 709, 283}, u"名称", {1275, 0, 5370, 285}},
    {u"ふりがな", {6750, 0, 900, 270}, u"ふりがな", {7740, 0, 2520, 270}},
    {u"郵便番号", {1260, 270, 1170, 270}, u"郵便番号", {2520, 270, 1080, 270}},
    {u"住所1", {3690, 270, 720, 270}, u"住所1", {4394, 283, 5882, 284}},
    // Level with its caption: 27 twips lower its line ran into the fax number's.
    {u"住所2", {3690, 540, 720, 270}, u"住所2", {4394, 540, 5811, 240}},
    {u"電話番号", {1260, 810, 1170, 270}, u"電話番号", {2520, 810, 1620, 270}},
    {u"Ｆ　Ａ　Ｘ", {4323, 810, 1205, 270}, u"fax", {5669, 780, 1418, 283}},
    {u"クイック", {7725, 810, 840, 270}, u"クイック", {8717, 810, 1133, 270}},
    // Ends before the group caption, which a long address ran into.
    {u"EMail", {1276, 1100, 1204, 250}, u"Email", {2520, 1095, 3818, 255}},
    {u"グループ名", {6378, 1130, 1205, 250}, u"グループ名", {7724, 1134, 2622, 283}},
    {u"請求先名", {1276, 1400, 1204, 250}, u"請求先名", {2551, 1417, 3118, 240}},
    {u"印刷名", {5669, 1417, 851, 284}, u"印刷名称", {6732, 1417, 3544, 284}},
    {u"敬称", {4181, 1750, 638, 283}, u"敬称", {4890, 1750, 567, 283}},
    {u"税区分", {5669, 1750, 780, 283}, u"税区分", {6591, 1750, 1063, 283}},
    {u"税端数", {7724, 1750, 851, 283}, u"税端数", {8646, 1750, 1063, 283}},
    {u"税処理", {1276, 2080, 1133, 283}, u"税処理", {2551, 2080, 992, 283}},
    {u"締日", {4252, 2080, 638, 283}, u"締日", {4890, 2080, 496, 283}},
    {u"支払月", {5669, 2080, 780, 283}, u"支払月", {6591, 2080, 1063, 283}},
    {u"支払日", {7724, 2080, 851, 283}, u"支払日", {8646, 2055, 637, 284}},
};

}  // namespace

rpt顧客詳細::rpt顧客詳細(core::Context& ctx, PrintContext& print) : PrintLayout(ctx, print) {
    design();
    title = QStringLiteral("顧客詳細");
}

void rpt顧客詳細::design() {
    printWidth = 10560;
    report::Section& h = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 840);
    ListLabel(h, QStringLiteral("Label1"), QStringLiteral("顧客一覧(詳細)"), {180, 90, 2430, 360},
              16)
        .font.bold = true;
    ListLabel(h, QStringLiteral("Label25"), QStringLiteral("区分"), {2790, 270, 540, 270}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt顧客区分"), {3420, 270, 4050, 270}, 12);
    ListLabel(h, QStringLiteral("Label7"), QStringLiteral("Page"), {8370, 90, 630, 270}, 12);
    ListText(h, Control::Kind::PageNumber, QStringLiteral("Field2"), {9000, 90, 360, 270}, 12);
    ListLabel(h, QStringLiteral("Label8"), QStringLiteral("/"), {9360, 90, 270, 270}, 12);
    ListText(h, Control::Kind::PageCount, QStringLiteral("Field3"), {9630, 90, 360, 270}, 12);
    ListLabel(h, QStringLiteral("Label10"), QStringLiteral("印刷日"), {7650, 450, 810, 270}, 12);
    ListText(h, Control::Kind::Field, QStringLiteral("txt印刷日"), {8550, 450, 1530, 270}, 12);
    ListRule(h, QStringLiteral("Line1"), 75, 780, 10275, 780);
    h.onFormat = [this] { PageHeader_Format(); };

    // The lowest boxes end at 2080 + 283 = 2363, the closing rule lies at 2415 and the section
    // ends at 2460. Another line of entries has to push both the rule and the height down.
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 2460);
    for (const Entry& e : kEntries) {
        // The field name, not the caption, forms the control names: the row captioned 印刷名 gives
        // lbl印刷名称 and txt印刷名称. Listing a field twice would therefore repeat both names.
        const QString field = QString::fromUtf16(e.field);
        ListLabel(d, QStringLiteral("lbl") + field, QString::fromUtf16(e.caption), e.captionBox,
                  12);
        ListField(d, QStringLiteral("txt") + field, field, e.fieldBox, 12,
                  field != QStringLiteral("グループ名"));
    }
    ListRule(d, QStringLiteral("Line2"), 75, 2415, 10380, 2415);

    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 15);
}

void rpt顧客詳細::reportStart() {
    // The rowid settles ties, so customers who share a reading still come out in a fixed order.
    BindLineSource(*this, m_ctx.paths.WorkDbPath,
                   QStringLiteral("select * from w顧客マスタ order by ふりがな, rowid;"));
    pageSetup.orientation = report::Orientation::Portrait;
    pageSetup.paper = report::PaperKind::PrinterDefault;
    pageSetup.leftMargin = 1000;
    pageSetup.rightMargin = 500;
    pageSetup.bottomMargin = 500;
}

void rpt顧客詳細::PageHeader_Format() {
    control(QStringLiteral("txt顧客区分")).text = m_print.list.ListCaption;
    control(QStringLiteral("txt印刷日")).text = ShortPrintDate(m_ctx);
}

}  // namespace rivo::layouts
