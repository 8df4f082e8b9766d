/*
 * Checks the sums of a calendar slip: net, tax, total and quantity, formed from rows of day
 * quantities and a tax choice of mode, timing and rounding. Rows are built in memory by rowsOf and
 * passed on with a CalendarDays, because tax is worked out day by day at the rate valid on that
 * date. Results are optionals, and one without a value means an empty box, which is not the same
 * as 0. The rates come from the settings of the TestContext.
 */
#include "calendar/calendartotals.h"

#include <gtest/gtest.h>

#include "calendar/calendardays.h"
#include "calendar/calendarperiod.h"
#include "support/testcontext.h"

namespace rivo::calendar {
namespace {

// Kept an aggregate so that the case tables can write a row as nested braces. The name comes last
// with a default, so a case gives it only to make a row without a product.
struct Line {
    qint64 price;
    QVariant exempt;                        // invalid: no value
    std::vector<std::pair<int, int>> days;  // (day column, quantity)
    const char* name = "P";
};

QList<CalendarRow> rowsOf(const std::vector<Line>& lines) {
    QList<CalendarRow> rows;
    int lineNo = 1;
    for (const Line& l : lines) {
        CalendarRow row = EmptyCalendarRow(lineNo++);
        row[kPos商品名] = QString::fromUtf8(l.name);
        row[kPos単価] = l.price;
        row[kPos非課税] = l.exempt;
        for (auto [k, q] : l.days) row[kFirstDayPos + k] = q;
        // Has to follow the price and the quantities, since the row's totals are formed from them.
        RecalcRow(row);
        rows << row;
    }
    return rows;
}

// Shows a missing amount as "-", so that a failure message tells it apart from an amount of 0.
QString text(const std::optional<Money>& m) { return m ? m->toPlainString() : QStringLiteral("-"); }

// May has 31 days, so every column is shown and column k is day k + 1.
const CalendarDays kMay2024(CalendarMonthOf(QDate(2024, 5, 1)));

TEST(Calcカレンダ明細, worked_examples_at_five_percent) {
    struct Case {
        const char* mode;
        const char* timing;
        const char* rounding;
        std::vector<Line> lines;
        const char* net;
        const char* tax;
        const char* total;
    };
    // In the first case only 1050 is taxable: 5 % is 52.5, cut to 52, and the exempt 200 enters
    // the net alone. Under 内税 the tax is inside the price: 1000 * 5 / 105 = 47.6, so rounding down
    // gives 47 and a net of 953, the other two roundings 48 and 952. Under 請求書 the slip shows no
    // tax.
    const Case cases[] = {
        {"外税",
         "伝票",
         "切り捨て",
         {{1050, 0, {{0, 1}}}, {200, 1, {{0, 1}}}},
         "1250",
         "52",
         "1302"},
        {"外税", "伝票", "四捨五入", {{1050, 0, {{0, 1}}}}, "1050", "53", "1103"},
        {"内税", "伝票", "切り捨て", {{1000, 0, {{0, 1}}}}, "953", "47", "1000"},
        {"内税", "伝票", "四捨五入", {{1000, 0, {{0, 1}}}}, "952", "48", "1000"},
        {"内税", "伝票", "切り上げ", {{1000, 0, {{0, 1}}}}, "952", "48", "1000"},
        {"内税",
         "伝票",
         "切り捨て",
         {{1050, 0, {{0, 1}}}, {200, 1, {{0, 1}}}},
         "1200",
         "50",
         "1250"},
        {"外税", "請求書", "切り捨て", {{1000, 0, {{0, 1}}}}, "1000", "-", "1000"},
        {"内税", "請求書", "切り捨て", {{1000, 0, {{0, 1}}}}, "1000", "-", "1000"},
        {"非課税", "伝票", "切り捨て", {{1000, 0, {{0, 1}}}}, "1000", "-", "1000"},
        // A total of 0 empties the three amount boxes, also with rows that carry amounts.
        {"外税", "伝票", "切り捨て", {{100, 0, {{0, 1}}}, {-100, 0, {{0, 1}}}}, "-", "-", "-"},
        {"外税", "伝票", "切り捨て", {{0, 0, {{0, 3}}}}, "-", "-", "-"},
        // No 非課税 value counts as exempt: no tax on it, and net + tax = total under 内税.
        {"外税",
         "伝票",
         "切り捨て",
         {{1000, 0, {{0, 1}}}, {500, {}, {{0, 1}}}},
         "1500",
         "50",
         "1550"},
        {"内税",
         "伝票",
         "切り捨て",
         {{1000, 0, {{0, 1}}}, {500, {}, {{0, 1}}}},
         "1453",
         "47",
         "1500"},
        // The tax is the sum of the days' taxes, each rounded: 1.5 + 1.5 gives 2, not 3.
        {"外税", "伝票", "切り捨て", {{30, 0, {{0, 1}, {1, 1}}}}, "60", "2", "62"},
        // A row without a product is not posted, so it does not count.
        {"外税",
         "伝票",
         "切り捨て",
         {{1000, 0, {{0, 1}}}, {900, 0, {{0, 1}}, ""}},
         "1000",
         "50",
         "1050"},
    };
    test::TestContext t;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + "/" + c.timing + "/" + c.rounding + " " + c.total);
        const CalendarTotals totals =
            Calcカレンダ明細(t.ctx(), rowsOf(c.lines), kMay2024,
                             {QString::fromUtf8(c.mode), QString::fromUtf8(c.timing),
                              QString::fromUtf8(c.rounding)});
        EXPECT_EQ(text(totals.税抜計), QString::fromUtf8(c.net));
        EXPECT_EQ(text(totals.税計), QString::fromUtf8(c.tax));
        EXPECT_EQ(text(totals.合計), QString::fromUtf8(c.total));
    }
}

TEST(Calcカレンダ明細, quantity_total_is_empty_without_quantities) {
    test::TestContext t;
    const CalendarTaxChoice tax{QStringLiteral("外税"), QStringLiteral("伝票"),
                                QStringLiteral("切り捨て")};
    QList<CalendarRow> rows;
    for (int line = 1; line <= 5; ++line) rows << EmptyCalendarRow(line);
    CalendarTotals totals = Calcカレンダ明細(t.ctx(), rows, kMay2024, tax);
    EXPECT_FALSE(totals.数量計);
    EXPECT_FALSE(totals.税抜計);
    EXPECT_FALSE(totals.合計);

    // A price of 0 still counts its quantities, 2 + 4 = 6, while the amount boxes stay empty.
    totals = Calcカレンダ明細(t.ctx(), rowsOf({{0, 0, {{0, 2}, {3, 4}}}}), kMay2024, tax);
    EXPECT_EQ(totals.数量計, Money::fromYen(6));
    EXPECT_FALSE(totals.税抜計);
}

TEST(CalendarDayTaxes, each_day_is_taxed_at_its_own_rate) {
    test::TestContext t;
    t->settings.TaxRateSetting = 5;
    t->settings.TaxRate2Setting = 8;
    // The second rate applies from this date on, so the month is split between 5 % and 8 %.
    t->settings.TaxStartDateSetting = QDate(2024, 5, 16);
    const CalendarTaxChoice tax{QStringLiteral("外税"), QStringLiteral("伝票"),
                                QStringLiteral("切り捨て")};
    // Column 0 is 1 May and column 19 is 20 May, on either side of the rate change: 100 gives a
    // tax of 5 on the first and 8 on the second, 13 together.
    const QList<CalendarRow> rows = rowsOf({{100, 0, {{0, 1}, {19, 1}}}, {50, 1, {{2, 1}}}});
    const std::vector<DayTax> days = CalendarDayTaxes(t.ctx(), rows, kMay2024, tax);
    ASSERT_EQ(days.size(), 2u);  // the exempt day has no tax row
    EXPECT_EQ(days[0].date, QDate(2024, 5, 1));
    EXPECT_EQ(days[0].tax, Money::fromYen(5));
    EXPECT_EQ(days[1].date, QDate(2024, 5, 20));
    EXPECT_EQ(days[1].tax, Money::fromYen(8));
    EXPECT_EQ(text(Calcカレンダ明細(t.ctx(), rows, kMay2024, tax).税計), QStringLiteral("13"));
}

}  // namespace
}  // namespace rivo::calendar
