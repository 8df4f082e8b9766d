// The table of how the four analysis screens differ.
#include "analysis/customerranking.h"
#include "analysis/dailytotals.h"
#include "analysis/monthlytotals.h"
#include "analysis/productranking.h"
#include "analysis/ui/framedesign.h"

namespace rivo::analysis {

namespace {

// The defaults suit a number column: right-aligned and without a format. Text columns have to pass
// an empty format and false.
grid::GridColumn column(const char16_t* field, const char16_t* caption, int width,
                        const char16_t* format = u"", bool right = true) {
    grid::GridColumn c =
        grid::GridColumn::bound(QString::fromUtf16(field), QString::fromUtf16(caption), width);
    c.format = QString::fromUtf16(format);
    c.alignment = (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    c.locked = true;
    return c;
}

// The daily and monthly lists show the same columns under their own key.
QList<grid::GridColumn> totalsColumns(const char16_t* key, const char16_t* caption) {
    // The key column must stay first: the daily screen sets its date format and reads the
    // drill-down day by column 0. It gets no format here because that depends on the era setting.
    return {column(key, caption, 1700, u"", false), column(u"金額", u"金    額", 1900, u"#,###"),
            column(u"構成比", u"構成比", 1300, u"Standard"),
            column(u"累計", u"累    計", 1900, u"#,###")};
}

}  // namespace

// Built on the first call and kept until the program ends, so the frame can hold a reference to
// it. The values go by position in the order of FrameDesign's members, and swapped neighbours of
// the same type, such as the flags after the total label, still compile.
const FrameDesign& KokyakuJuniDesign() {
    static const FrameDesign design{
        u"KokyakuJuni",
        u"顧客別売上順位",
        9405,
        8445,
        kCustomerRankingTable,
        PeriodDates::Box::Range,
        u"期間",
        {1320, 2505, 2160, 3930},
        {2370, 3420, 3150, 5880},
        true,
        u"データを読込中です････",
        u"合　　計",
        true,
        false,
        true,
        2,
        1,
        {column(u"no", u"順位", 900), column(u"名称", u"顧　客　名", 4200, u"", false),
         column(u"金額", u"金    額", 1900, u"#,###"),
         column(u"構成比", u"構成比", 1300, u"Standard")}};
    return design;
}

// Two filter columns share the 6135 twips left of the hint button, so narrowing the window narrows
// the controls placeFilter() makes. In the western places the boxes run from 840 to 2160 and from
// 2505 to 3825, inside a panel of 3930.
const FrameDesign& SyohinJuniDesign() {
    static const FrameDesign design{
        u"SyohinJuni",
        u"商品別売上順位",
        10995,
        7470,
        kProductRankingTable,
        PeriodDates::Box::Range,
        u"日付",
        {1320, 2505, 2160, 3930},
        {2370, 3420, 3150, 5880},
        true,
        u"データを読込中です････",
        u"合  計",
        false,
        false,
        true,
        2,
        2,
        {column(u"no", u"順位", 800), column(u"品名", u"品名", 3700, u"", false),
         column(u"数量", u"数量", 1300), column(u"数量構成比", u"構成比", 1100, u"0.00"),
         column(u"金額", u"金額", 1800, u"#,###"), column(u"構成比", u"構成比", 1100, u"0.00")}};
    return design;
}

// An endLeft of 0 in both places means a single box, standing at 780 and ending at 2325 in the
// 2400 panel, or at 3540 of 3620 in the era style. With no end box, fillOnLeave has to stay false,
// since its wiring uses both boxes.
const FrameDesign& DaysListDesign() {
    static const FrameDesign design{u"DaysList",
                                    u"売上日計",
                                    7650,
                                    8580,
                                    kDailyTable,
                                    PeriodDates::Box::Day,
                                    u"日付",
                                    {1545, 0, 780, 2400},
                                    {2760, 0, 780, 3620},
                                    false,
                                    u"データを読込中です････",
                                    u"合計",
                                    true,
                                    true,
                                    false,
                                    0,
                                    0,
                                    totalsColumns(u"日", u"日")};
    return design;
}

// The start box lies at 1940 - 1100 = 840 in western style and at 3060 - 2190 = 870 in era style.
// A changed box width needs a matching tildeLeft, endLeft and panel.
const FrameDesign& MonthListDesign() {
    static const FrameDesign design{u"MonthList",
                                    u"売上月計",
                                    7680,
                                    8760,
                                    kMonthlyTable,
                                    PeriodDates::Box::Month,
                                    u"年月",
                                    {1100, 2260, 1940, 3400},
                                    {2190, 3420, 3060, 5685},
                                    false,
                                    u"読み込み中です･････",
                                    u"合計",
                                    true,
                                    true,
                                    true,
                                    0,
                                    0,
                                    totalsColumns(u"月", u"月")};
    return design;
}

}  // namespace rivo::analysis
