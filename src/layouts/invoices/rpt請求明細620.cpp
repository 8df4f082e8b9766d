/*
 * Describes the pre-printed form B620 as data for PrePrintedInvoice, which does the printing.
 * Compared with B610 it adds a title box and a balance column, and it has no box for the
 * carried-forward amount. The control names are shared with that form, so the base class can fill
 * either one by name, while the positions are this form's own.
 */
#include "layouts/invoices/rpt請求明細620.h"

namespace rivo::layouts {

using report::Align;

namespace {

// Returns the finished design by value, for use as the base constructor's argument. The summary
// amounts stand in another order than on B610, with sales and tax before the payments; the names
// tie each amount to its box, so the order of the list does not matter for that.
InvoiceFormDesign designB620() {
    InvoiceFormDesign d;
    d.headerHeight = 4800;
    d.detailHeight = 283;
    d.baseLeft = 880;
    d.baseTop = 540;
    d.rightMargin = 100;
    d.bottomMargin = 500;
    d.header = {
        {u"txtTitle", 180, 210, 2610, 360, 14.5, Align::Centre},
        {u"txt印刷日付", 5220, 450, 3510, 255, 12},
        {u"txt顧客情報", 425, 670, 4606, 708, 12},
        {u"txt自社名", 5100, 780, 5280, 420, 12},
        {u"txt自社名2", 5220, 1200, 4950, 255, 11, Align::Centre},
        {u"txt顧客名", 425, 1460, 4606, 850, 14.5},
        {u"txt自社情報", 5350, 1485, 5200, 1530, 11.5},
        {u"txt請求期間", 450, 3060, 5670, 255, 12},
        {u"txt合計金額", 8715, 3940, 1665, 285, 14.5, Align::Right, u"", u"#,##0"},
        {u"txt前回請求", 270, 4000, 1530, 270, 12, Align::Right, u"", u"#,##0"},
        {u"txt売上計", 1905, 4000, 1620, 270, 12, Align::Right, u"", u"#,##0"},
        {u"txt税計", 3600, 4000, 1620, 270, 12, Align::Right, u"", u"#,##0"},
        {u"txt入金計", 5330, 4000, 1530, 270, 12, Align::Right, u"", u"#,##0"},
        {u"txt入金値引", 7130, 4000, 1417, 284, 12, Align::Right, u"", u"#,###"},
    };
    d.titleTop = 210;
    // The caption belongs to the last box of the summary row, the discount at 7130 to 8547, and
    // stands 386 above it.
    d.discountLabel = {7370, 3614, 1134, 284};
    d.pageLabel = {8850, 450, 510, 270};
    d.pageNumber = {9405, 450, 390, 270};
    d.slash = {9975, 480, 9825, 705};
    d.pageCount = {10055, 450, 390, 270};
    d.customerLines = CustomerLines::Compact;
    // Repeats the tops of the second name and the information in the header list; keep both places
    // equal. When there is no second name, the information moves up from 1485 to 1200.
    d.name2Top = 1200;
    d.infoTopBelowName2 = 1485;
    d.infoTopAlone = 1200;
    // The header list has no carried-forward box, so the summary's name for it is emptied; a name
    // left here would refer to a control this form does not have.
    d.summary.carried.clear();
    // The columns sit closer than on B610 to make room for the balance: the amount ends at 9260
    // and the balance starts at 9270. Widening one box therefore means moving its neighbours.
    d.lines = {
        {u"txt日付", 320, 0, 630, 255, 11.5, Align::Centre, u"日付", u"mm/dd"},
        // Starts where the date's box ends: a seven-digit slip number ran into the date.
        {u"Field3", 950, 0, 850, 255, 11.5, Align::Centre, u"伝票番号", u"###"},
        {u"txt商品名", 1820, 0, 3180, 255, 11.5, Align::Left, u"商品名"},
        {u"txt数量", 4970, 0, 855, 255, 11.5, Align::Right, u"数量", u"#,###"},
        {u"txt数量小数部", 5855, 0, 315, 255, 11.5, Align::Right, u"数量小数部"},
        {u"txt単位", 6170, 0, 540, 255, 11.5, Align::Centre, u"単位"},
        {u"txt単価", 6720, 0, 1065, 255, 11.5, Align::Right, u"単価", u"#,###"},
        {u"txt単価小数部", 7770, 0, 340, 255, 11.5, Align::Right, u"単価小数部"},
        {u"txt金額", 8090, 0, 1170, 255, 11.5, Align::Right, u"金額", u"#,###"},
        {u"txt残高", 9270, 0, 1170, 255, 11.5, Align::Right, u"残高", u"#,###"},
        {u"txtメモ", 2764, 0, 354, 283, 9, Align::Left, u"メモ"},
    };
    d.lineRules = {56, 0, false};
    return d;
}

}  // namespace

rpt請求明細620::rpt請求明細620(core::Context& ctx, PrintContext& print)
    : PrePrintedInvoice(ctx, print, designB620()) {
    title = QStringLiteral("請求書 B-620");
}

}  // namespace rivo::layouts
