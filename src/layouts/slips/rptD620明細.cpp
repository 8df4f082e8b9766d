/*
 * Supplies the measurements of one copy of the D620 slip as a single table handed to the SlipPart
 * base at construction. The table covers section heights, line spacing, the fields of the header,
 * lines and totals, and the rules for the customer and company blocks. Nothing is overridden here,
 * so the class differs from other slip parts only by these values.
 */
#include "layouts/slips/rptD620明細.h"

namespace rivo::layouts {

using report::Align;

// design() is static and can therefore run before the base is constructed. It returns a
// function-local static, so the reference stays valid for as long as the program's parts use it.
rptD620明細::rptD620明細(core::Context& ctx, PrintContext& print)
    : SlipPart(ctx, print, design()) {}

const SlipPartDesign& rptD620明細::design() {
    // Adjoining boxes form one printed value. The current page ends at 3402 + 354 = 3756, where
    // the slash starts, and the slash ends at 3898, where the page total starts. The right-aligned
    // unit price likewise ends at 7530 + 1080 = 8610, where its left-aligned decimals begin. Move
    // such boxes together. The tops 780 and 992 in the rules repeat those of txt自社名2 and txt自社情報
    // in the header list, so change them in both places.
    static const SlipPartDesign d{
        .headerHeight = 2355,
        .headerRunHeight = 2355,
        .detailHeight = 840,
        .linePitch = 286,
        .footerHeight = 495,
        .footerBase = 229,
        .linesPerPage = 6,
        .padPerMissingLine = 290,
        .padExtra = 0,
        .pageTotalMasks = {QStringLiteral("　"), QString(), QString(), QString()},
        .fitProductName = true,
        .header =
            {
                {u"txt日付", 4770, 20, 1950, 270, 11.5, Align::Centre},
                {u"txt伝票番号", 7380, 0, 1305, 270, 12, Align::Centre},
                {u"txt担当者", 9210, 0, 1245, 270, 11.5, Align::Centre},
                {u"txtカレントページ", 3402, 40, 354, 283, 10, Align::Right},
                {u"txtトータルページ", 3898, 40, 354, 283, 10, Align::Left},
                {u"txt自社名", 5310, 360, 5325, 420, 12, Align::Left},
                {u"txt顧客情報", 645, 585, 4530, 1005, 10, Align::Left},
                {u"txt自社名2", 5315, 780, 5315, 212, 12, Align::Centre},
                {u"txt自社情報", 5315, 992, 5315, 1276, 10, Align::Left},
                {u"txt顧客名", 638, 1630, 4606, 638, 12, Align::Left},
            },
        .slash = {3756, 40, 142, 283},
        .detail =
            {
                {u"txt商品名", 660, 0, 4830, 270, 12, Align::Left, u"商品名"},
                {u"txt単位", 5580, 0, 630, 270, 12, Align::Centre, u"単位"},
                {u"txt数量", 6270, 0, 900, 270, 12, Align::Right, u"数量", u"#,###"},
                {u"txt数量小数部", 7180, 0, 285, 270, 11.5, Align::Left, u"数量小数部"},
                {u"txt単価", 7530, -15, 1080, 285, 12, Align::Right, u"単価", u"#,###"},
                {u"txt単価小数部", 8610, 0, 330, 270, 11.5, Align::Left, u"単価小数部"},
                {u"txt金額", 8946, 0, 1350, 270, 12, Align::Right, u"金額", u"#,###"},
            },
        .footer =
            {
                {u"txt入金計", 1455, 180, 1560, 270, 12, Align::Right, u"", u"#,###"},
                {u"txt税抜計", 3780, 180, 1650, 270, 12, Align::Right, u"", u"#,###"},
                {u"txt税計", 6315, 180, 1560, 270, 12, Align::Right, u"", u"#,###"},
                {u"txt合計", 8640, 180, 1600, 270, 12, Align::Right, u"", u"#,###"},
            },
        .headerTops = {},
        .rules = {.customerNameSize = 16,
                  .customerInfoSize = 11,
                  .companyNameSize = 16,
                  .companyInfoSize = 11,
                  .printNameFirst = true,
                  .companyName2Top = 780,
                  .companyInfoTop = 992},
    };
    return d;
}

}  // namespace rivo::layouts
