/*
 * Supplies the measurements of one copy of the D650 slip to the SlipPart base. The values sit in
 * one constant table that is built on first use and shared by all copies. Section heights, line
 * pitch and padding work together to hold the totals row in place, while the field lists and rules
 * arrange the text inside each section.
 */
#include "layouts/slips/rptD650明細.h"

namespace rivo::layouts {

using report::Align;

// The base receives the table before this class has any state of its own, which works because
// design() is static.
rptD650明細::rptD650明細(core::Context& ctx, PrintContext& print)
    : SlipPart(ctx, print, design()) {}

const SlipPartDesign& rptD650明細::design() {
    // One mask text serves all four totals on pages before the last.
    const QString stars = QStringLiteral("******");
    // With padding equal to the pitch, the totals stay put whatever the number of lines: five
    // lines give 2760 + 5 x 285 + 9 x 285 + 100 = 6850, and so do fourteen. The header prints at
    // 2760, below its designed 2820, and still holds its lowest field, which ends at 1080 + 1630 =
    // 2710. A taller company block has only 50 twips left. The tops 810 and 1080 in the rules and
    // those in headerTops restate the header list, so edit them together.
    static const SlipPartDesign d{
        .headerHeight = 2820,
        .headerRunHeight = 2760,
        .detailHeight = 675,
        .linePitch = 285,
        .footerHeight = 570,
        .footerBase = 210,
        .linesPerPage = 14,
        .padPerMissingLine = 285,
        .padExtra = 100,
        .pageTotalMasks = {stars, stars, stars, stars},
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
                {u"txt自社名", 5315, 380, 5315, 425, 12, Align::Left},
                {u"txt自社名2", 5310, 810, 4770, 255, 12, Align::Centre},
                {u"txt自社情報", 5315, 1080, 5315, 1630, 10, Align::Left},
            },
        .slash = {3543, 142, 142, 212},
        .detail =
            {
                {u"txt商品名", 645, 0, 4815, 390, 12, Align::Left, u"商品名"},
                {u"txt単位", 5580, 0, 630, 390, 12, Align::Centre, u"単位"},
                {u"txt数量", 6285, 0, 890, 390, 12, Align::Right, u"数量", u"#,###"},
                {u"txt数量小数部", 7215, 0, 315, 390, 11.5, Align::Left, u"数量小数部"},
                {u"txt単価", 7590, 0, 1040, 390, 12, Align::Right, u"単価", u"#,###"},
                {u"txt単価小数部", 8625, 0, 330, 390, 11.5, Align::Left, u"単価小数部"},
                {u"txt金額", 8955, 0, 1335, 390, 12, Align::Right, u"金額", u"#,###"},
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
                       {u"txt自社名", 380},
                       {u"txt顧客情報", 496},
                       {u"txt顧客名", 1559}},
        .rules = {.customerNameSize = 16,
                  .customerInfoSize = 11,
                  .companyNameSize = 16,
                  .companyInfoSize = 11,
                  .printNameFirst = false,
                  .companyName2Top = 810,
                  .companyInfoTop = 1080},
    };
    return d;
}

}  // namespace rivo::layouts
