/*
 * Supplies the measurements of one copy of the D630 slip, which the SlipPart base receives at
 * construction. All of it is one constant table: section heights, line spacing and padding, field
 * boxes, and the rules for the customer and company blocks. The heights, the pitch and the padding
 * belong together, since they jointly decide where the totals row lands.
 */
#include "layouts/slips/rptD630明細.h"

namespace rivo::layouts {

using report::Align;

// The table comes from a static function, so it is ready before any part of this object is
// constructed.
rptD630明細::rptD630明細(core::Context& ctx, PrintContext& print)
    : SlipPart(ctx, print, design()) {}

const SlipPartDesign& rptD630明細::design() {
    // Padding equals the pitch, so the number of lines does not move the totals: two lines give
    // 3360 + 2 x 575 + 4 x 575 - 10 = 6800, as do six. A new pitch therefore needs the same new
    // padding. Among the tops listed again in headerTops only that of txt顧客情報 differs from its
    // design, 496 against 495; the others have to be kept equal by hand, as do 960 and 1305 in the
    // rules. Designated initialisers must also stay in the order in which SlipPartDesign declares
    // its members.
    static const SlipPartDesign d{
        .headerHeight = 2820,
        .headerRunHeight = 3360,
        .detailHeight = 1050,
        .linePitch = 575,
        .footerHeight = 570,
        .footerBase = 210,
        .linesPerPage = 6,
        // A full page pushes the totals 10 twips up, so the row stays 6,800 below the top.
        .padPerMissingLine = 575,
        .padExtra = -10,
        .pageTotalMasks = {QStringLiteral("　"), QString(), QString(), QString()},
        .fitProductName = false,
        .header =
            {
                {u"txt日付", 4770, 0, 1950, 270, 11.5, Align::Centre},
                {u"txt伝票番号", 7380, 0, 1305, 270, 12, Align::Centre},
                {u"txt担当者", 9210, 0, 1245, 270, 11.5, Align::Centre},
                {u"txtカレントページ", 3118, 142, 425, 212, 10, Align::Right},
                {u"txtトータルページ", 3685, 142, 354, 212, 10, Align::Left},
                {u"txt顧客情報", 420, 495, 4860, 1065, 10, Align::Left},
                {u"txt顧客名", 638, 1559, 4606, 992, 12, Align::Left},
                {u"txt自社名", 5315, 520, 5315, 425, 12, Align::Left},
                {u"txt自社名2", 5315, 960, 5315, 300, 12, Align::Centre},
                {u"txt自社情報", 5310, 1305, 5310, 1455, 10, Align::Left},
            },
        .slash = {3543, 142, 142, 212},
        .detail =
            {
                {u"txt商品名", 645, 0, 4815, 570, 12, Align::Left, u"商品名"},
                {u"txt単位", 5580, 0, 630, 570, 12, Align::Centre, u"単位"},
                {u"txt数量", 6280, 0, 921, 567, 12, Align::Right, u"数量", u"#,###"},
                {u"txt数量小数部", 7210, 0, 320, 567, 11.5, Align::Left, u"数量小数部"},
                {u"txt単価", 7583, 0, 1063, 567, 12, Align::Right, u"単価", u"#,###"},
                {u"txt単価小数部", 8630, 0, 330, 570, 11.5, Align::Left, u"単価小数部"},
                {u"txt金額", 8960, 0, 1330, 570, 12, Align::Right, u"金額", u"#,###"},
            },
        .footer =
            {
                {u"txt入金計", 1455, 160, 1560, 270, 12, Align::Right, u"", u"#,###"},
                {u"txt税抜計", 3780, 160, 1650, 270, 12, Align::Right, u"", u"#,###"},
                {u"txt税計", 6315, 160, 1560, 270, 12, Align::Right, u"", u"#,###"},
                {u"txt合計", 8640, 160, 1560, 270, 12, Align::Right, u"", u"#,###"},
            },
        .headerTops = {{u"txt日付", 0},
                       {u"txt伝票番号", 0},
                       {u"txt担当者", 0},
                       {u"txt自社名", 520},
                       {u"txt顧客情報", 496},
                       {u"txt顧客名", 1559}},
        .rules = {.customerNameSize = 14,
                  .customerInfoSize = 11,
                  .companyNameSize = 16,
                  .companyInfoSize = 11,
                  .printNameFirst = false,
                  .companyName2Top = 960,
                  .companyInfoTop = 1305},
    };
    return d;
}

}  // namespace rivo::layouts
