/*
 * Describes one pre-printed form as data and hands it to PrePrintedInvoice, which does all the
 * layout and printing. The design function runs once, while the base class is being constructed,
 * and whatever it leaves unset keeps the default of InvoiceFormDesign: full A4, the printer's
 * copies untouched and a page footer of no height.
 */
#include "layouts/invoices/rptB630.h"

namespace rivo::layouts {

using report::Align;

namespace {

InvoiceFormDesign designB630() {
    InvoiceFormDesign d;
    d.headerHeight = 4900;
    // On A4, 16838 twips high, the base margins and the header leave 16838 - 400 - 400 - 4900 =
    // 11138, room for 19 lines of 560.
    d.detailHeight = 560;
    d.baseLeft = 940;
    d.baseTop = 400;
    d.rightMargin = 100;
    d.bottomMargin = 400;
    d.header = {
        {u"txtTitle", 350, 220, 2500, 354, 14.5, Align::Centre},
        {u"txt印刷日付", 5220, 450, 3510, 255, 12},
        {u"txt顧客情報", 425, 638, 4677, 880, 12},
        {u"txt自社名", 5250, 840, 5100, 400, 12},
        {u"txt自社名2", 5220, 1260, 5130, 250, 11, Align::Centre},
        {u"txt自社情報", 5350, 1530, 5000, 1500, 11.5},
        {u"txt顧客名", 425, 1560, 4677, 1063, 14.5},
        {u"txt請求期間", 285, 3045, 5775, 285, 12},
        {u"txt前回請求", 142, 4100, 1417, 284, 12, Align::Right, u"", u"#,##0"},
        {u"txt入金計", 1559, 4100, 1460, 284, 12, Align::Right, u"", u"#,##0"},
        {u"txt入金値引", 3047, 4100, 1418, 284, 12, Align::Right, u"", u"#,###"},
        {u"txt繰越", 4465, 4100, 1346, 284, 12, Align::Right, u"", u"#,##0"},
        {u"txt売上計", 5811, 4100, 1460, 284, 12, Align::Right, u"", u"#,##0"},
        {u"txt税計", 7228, 4100, 1450, 284, 12, Align::Right, u"", u"#,##0"},
        {u"txt合計金額", 8717, 4040, 1629, 354, 14.5, Align::Right, u"", u"#,##0"},
    };
    d.titleTop = 220;
    // Ends at 3331 + 1134 = 4465, flush with the right edge of the discount box at 3047 + 1418.
    d.discountLabel = {3331, 3580, 1134, 283};
    d.pageLabel = {8850, 450, 510, 270};
    d.pageNumber = {9405, 450, 390, 270};
    // Drawn from upper right to lower left in the gap between the page number, which ends at 9795,
    // and the page count, which starts at 10055.
    d.slash = {9975, 480, 9825, 705};
    d.pageCount = {10055, 450, 390, 270};
    d.customerLines = CustomerLines::CompactWithPhone;
    // These tops are applied on every page and override those in the field list above, so a move
    // of the block has to change both places.
    d.name2Top = 1260;
    d.infoTopBelowName2 = 1530;
    d.infoTopAlone = 1260;
    d.masks = {QStringLiteral("*********"), QStringLiteral("********"), LaterDiscount::AsPageOne};
    // Quantity and unit price are each split over two fields: the whole part is right-aligned and
    // ends just before the left-aligned decimals, as 5780 + 860 = 6640 against 6675. lineRules
    // stays at its defaults, so product names are not fitted and units not cut.
    d.lines = {
        {u"txt日付", 250, 30, 630, 550, 11.5, Align::Left, u"日付", u"mm/dd"},
        {u"Field3", 1020, 30, 820, 550, 11.5, Align::Right, u"伝票番号", u"###"},
        {u"txt商品名", 1900, 30, 3760, 550, 12, Align::Left, u"商品名"},
        {u"txt数量", 5780, 30, 860, 550, 11.5, Align::Right, u"数量", u"#,###"},
        {u"txt数量小数部", 6675, 30, 315, 550, 11.5, Align::Left, u"数量小数部"},
        {u"txt単位", 7000, 30, 520, 550, 11.5, Align::Centre, u"単位"},
        {u"txt単価", 7500, 30, 1130, 550, 11.5, Align::Right, u"単価", u"#,###"},
        {u"txt単価小数部", 8620, 30, 315, 550, 11.5, Align::Left, u"単価小数部"},
        {u"txt金額", 9030, 30, 1350, 550, 11.5, Align::Right, u"金額", u"#,###"},
    };
    return d;
}

}  // namespace

rptB630::rptB630(core::Context& ctx, PrintContext& print)
    : PrePrintedInvoice(ctx, print, designB630()) {
    title = QStringLiteral("請求書 B-630");
}

}  // namespace rivo::layouts
