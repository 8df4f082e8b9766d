/*
 * Describes the pre-printed form B610 as data and hands it to PrePrintedInvoice, which does the
 * printing. The header boxes carry no column name, while the line boxes name the column each one
 * shows. Nothing is overridden here, so a change to this form is a change to the numbers below,
 * and a change in behaviour belongs in the base class.
 */
#include "layouts/invoices/rpt請求明細610.h"

namespace rivo::layouts {

using report::Align;

namespace {

// Builds the whole design in a free function because the base constructor needs it finished,
// before the body of the derived constructor runs. The header tops count from the top of the
// header band, the line tops from the top of each row.
InvoiceFormDesign designB610() {
    InvoiceFormDesign d;
    d.headerHeight = 4840;
    d.detailHeight = 283;
    d.baseLeft = 920;
    d.baseTop = 460;
    d.rightMargin = 100;
    d.bottomMargin = 500;
    d.header = {
        {u"txt印刷日付", 5220, 450, 3510, 255, 12},
        {u"txt顧客情報", 425, 580, 4606, 709, 12},
        {u"txt自社名", 5250, 760, 5100, 400, 12},
        {u"txt自社名2", 5598, 1180, 4748, 212, 11, Align::Centre},
        {u"txt顧客名", 425, 1350, 4606, 992, 14.5},
        {u"txt自社情報", 5400, 1460, 5200, 1488, 11.5},
        {u"txt請求期間", 450, 3060, 6030, 255, 12},
        {u"txt合計金額", 8700, 3940, 1665, 285, 14.5, Align::Right, u"", u"#,##0"},
        {u"txt前回請求", 90, 3980, 1440, 270, 12, Align::Right, u"", u"#,##0"},
        {u"txt入金計", 1530, 3980, 1440, 270, 12, Align::Right, u"", u"#,##0"},
        // Ends before the carried-over amount beside it, which a long amount fills.
        {u"txt入金値引", 3047, 3980, 1323, 284, 12, Align::Right, u"", u"#,###"},
        {u"txt繰越", 4410, 3980, 1350, 270, 12, Align::Right, u"", u"#,##0"},
        {u"txt売上計", 5775, 3980, 1440, 270, 12, Align::Right, u"", u"#,##0"},
        {u"txt税計", 7200, 3980, 1440, 270, 12, Align::Right, u"", u"#,##0"},
    };
    // The caption stands 400 above the discount amount, whose box has its top at 3980; move the
    // two together.
    d.discountLabel = {3331, 3580, 1134, 283};
    d.pageLabel = {8850, 450, 510, 270};
    d.pageNumber = {9405, 450, 390, 270};
    // Unlike the boxes around it, this is a stroke given by its two end points, (9975, 480) and
    // (9825, 705). It leans between the page number, which ends at 9795, and the page count, which
    // starts at 10055.
    d.slash = {9975, 480, 9825, 705};
    d.pageCount = {10055, 450, 390, 270};
    d.customerLines = CustomerLines::Compact;
    d.printName = true;
    // These tops repeat those of the company boxes in the header list, so a change there must be
    // made here too. Without a second name the information takes that name's top, 1180 in place of
    // 1460.
    d.companyNameTop = 760;
    d.name2Top = 1180;
    d.infoTopBelowName2 = 1460;
    d.infoTopAlone = 1180;
    // Quantity and unit price are each split over two columns, whole part and decimals. The whole
    // part is right-aligned and its box ends just before the decimals start, for the quantity at
    // 6660 against 6670, so the two read as one number.
    d.lines = {
        {u"txt日付", 270, 0, 630, 255, 11.5, Align::Left, u"日付", u"mm/dd"},
        {u"Field3", 990, 0, 780, 255, 11.5, Align::Right, u"伝票番号", u"###"},
        {u"txt商品名", 1950, 0, 3880, 255, 11.5, Align::Left, u"商品名"},
        {u"txt数量", 5780, 0, 880, 255, 11.5, Align::Right, u"数量", u"#,###"},
        {u"txt数量小数部", 6670, 0, 315, 255, 11.5, Align::Right, u"数量小数部"},
        {u"txt単位", 6990, 0, 560, 255, 11.5, Align::Centre, u"単位"},
        {u"txt単価", 7470, 0, 1140, 255, 11.5, Align::Right, u"単価", u"#,###"},
        {u"txt単価小数部", 8610, 0, 340, 255, 11.5, Align::Right, u"単価小数部"},
        {u"txt金額", 9000, 0, 1380, 255, 11.5, Align::Right, u"金額", u"#,###"},
        {u"txtメモ", 3118, 71, 780, 283, 9, Align::Left, u"メモ"},
    };
    d.lineRules = {68, 0, true};
    return d;
}

}  // namespace

rpt請求明細610::rpt請求明細610(core::Context& ctx, PrintContext& print)
    : PrePrintedInvoice(ctx, print, designB610()) {
    title = QStringLiteral("請求書 B-610");
}

}  // namespace rivo::layouts
