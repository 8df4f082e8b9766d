/*
 * Describes the half-A4 form as data for PrePrintedInvoice, which builds the bands, chooses the
 * custom paper and fills each page from it. Beyond geometry it asks for three things: copies taken
 * from the header record, a customer block of fixed height, and a discount box that is masked
 * whether or not there is a discount.
 */
#include "layouts/invoices/rptB640.h"

namespace rivo::layouts {

using report::Align;

namespace {

InvoiceFormDesign designB640() {
    InvoiceFormDesign d;
    d.headerHeight = 3770;
    // The half sheet is 8418.9 twips high; less the base margins 380 and 5, the header 3770 and
    // the footer 765, 3498.9 remain, which is 10 lines of 340. A few more twips in any band can
    // cost a line.
    d.detailHeight = 340;
    d.footerHeight = 765;
    d.baseLeft = 950;
    d.baseTop = 380;
    d.rightMargin = 50;
    d.bottomMargin = 5;
    d.halfA4 = true;
    d.copies = true;
    d.header = {
        {u"txt印刷日付", 5244, 0, 3473, 213, 12},
        {u"txt自社名", 5244, 283, 5102, 450, 12},
        {u"txtTitle", 213, 320, 2540, 355, 14.5, Align::Centre},
        {u"txt顧客情報", 425, 720, 4606, 820, 12},
        {u"txt自社名2", 5244, 750, 5102, 260, 11, Align::Centre},
        {u"txt自社情報", 5450, 1020, 5050, 1205, 11.5},
        {u"txt顧客名", 420, 1550, 4605, 500, 14.5},
        {u"txt請求期間", 213, 2100, 6023, 212, 12},
        {u"txt前回請求", 71, 2880, 1488, 283, 12, Align::Right, u"", u"#,##0"},
        {u"txt入金計", 1559, 2880, 1417, 283, 12, Align::Right, u"", u"#,##0"},
        // Ends before the carried-over amount beside it, which a long amount fills.
        {u"txt入金値引", 3047, 2880, 1307, 283, 12, Align::Right, u"", u"#,###"},
        {u"txt繰越", 4394, 2880, 1346, 283, 12, Align::Right, u"", u"#,##0"},
        {u"txt売上計", 5740, 2880, 1460, 283, 12, Align::Right, u"", u"#,##0"},
        {u"txt税計", 7228, 2880, 1400, 283, 12, Align::Right, u"", u"#,##0"},
        {u"txt合計金額", 8717, 2840, 1629, 283, 14.5, Align::Right, u"", u"#,##0"},
    };
    // reportStart places the title from this value plus T1, so the top in the field list does not
    // decide where it prints.
    d.titleTop = 320;
    d.discountLabel = {3331, 2400, 1134, 284};
    d.pageLabel = {8858, 0, 496, 283};
    d.pageNumber = {9425, 0, 355, 283};
    d.slash = {9992, 0, 9850, 283};
    d.pageCount = {10063, 0, 354, 283};
    // The control is created under this name in place of the default Field5; code that looks it up
    // has to use the same one.
    d.pageCountName = QStringLiteral("txtTotalPage");
    d.customerLines = CustomerLines::ThreeLines;
    // The company information moves from 1020 up to 750, the second name's own line, when that
    // name is empty.
    d.name2Top = 750;
    d.infoTopBelowName2 = 1020;
    d.infoTopAlone = 750;
    // Only the choice changes; both mask texts keep their default of six asterisks.
    d.masks.discount = LaterDiscount::MaskAlways;
    d.lines = {
        {u"txt日付", 240, 0, 630, 300, 11.5, Align::Left, u"日付", u"mm/dd"},
        {u"Field3", 990, 0, 800, 300, 11.5, Align::Right, u"伝票番号", u"###"},
        {u"txt商品名", 1910, 0, 3920, 320, 11.5, Align::Left, u"商品名"},
        {u"txt数量", 5820, 0, 800, 300, 11.5, Align::Right, u"数量", u"#,###"},
        {u"txt数量小数部", 6675, 0, 315, 300, 11.5, Align::Left, u"数量小数部"},
        {u"txt単位", 6980, 0, 550, 300, 11.5, Align::Centre, u"単位"},
        {u"txt単価", 7450, 0, 1155, 300, 11.5, Align::Right, u"単価", u"#,###"},
        {u"txt単価小数部", 8600, 0, 315, 300, 11.5, Align::Left, u"単価小数部"},
        {u"txt金額", 9000, 0, 1350, 300, 11.5, Align::Right, u"金額", u"#,###"},
    };
    // A width other than 0 turns on the fitting of the product name; the last value leaves the
    // unit uncut.
    d.lineRules = {68, 1, false};
    return d;
}

}  // namespace

rptB640::rptB640(core::Context& ctx, PrintContext& print)
    : PrePrintedInvoice(ctx, print, designB640()) {
    title = QStringLiteral("請求書 B-640");
}

}  // namespace rivo::layouts
