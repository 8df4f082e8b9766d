/*
 * Checks how a billing period becomes up to 31 day columns, and how the period itself follows from
 * a closing day, a month button or a typed start. The small tests pin known months with literal
 * dates. The last one feeds the periods of DerivedPeriod and StepCalendarPeriod into CalendarDays
 * for each closing day from 0 to 31, so an error in either half shows there. Columns count from 0:
 * column k is the start date plus k days.
 */
#include "calendar/calendardays.h"

#include <gtest/gtest.h>

#include "calendar/calendarperiod.h"
#include "layouts/frame/printheaders.h"

namespace rivo::core {
// Sits in the namespace of BillingPeriod so that argument-dependent lookup finds it from inside
// the EXPECT_EQ templates; in the test's own namespace it would not be seen there.
bool operator==(const BillingPeriod& a, const BillingPeriod& b) {
    return a.start == b.start && a.end == b.end;
}
}  // namespace rivo::core

namespace rivo::calendar {
namespace {

QDate d(int y, int m, int day) { return QDate(y, m, day); }
QString u(const char* s) { return QString::fromUtf8(s); }

TEST(CalendarDays, calendar_month_of_february_shows_28_columns) {
    const CalendarDays days(CalendarMonthOf(d(2023, 2, 14)));
    EXPECT_EQ(days.hiddenCount(), 3);
    // Each hidden column takes 280 twips off the full width of 12040: 12040 - 3 * 280 = 11200.
    EXPECT_EQ(days.gridWidthTwips(), 11200);
    EXPECT_EQ(days.heading(27), u("28火"));
    layouts::CalendarHeadings headings;
    // Puts old text into a hidden day's slot, so the test fails if fillHeadings merely skips
    // hidden days instead of emptying them.
    headings.CalendarDayTexts[29] = u("stale");
    days.fillHeadings(headings);
    for (int k = 28; k <= 31; ++k) {
        EXPECT_TRUE(headings.CalendarDayTexts[k].isEmpty()) << k;
        EXPECT_TRUE(headings.CalendarWeekdayTexts[k].isEmpty()) << k;
        // The printed headings have a slot 31 as well, while the day columns end at index 30.
        if (k < 31) {
            EXPECT_TRUE(days.heading(k).isEmpty()) << k;
        }
    }
    EXPECT_EQ(headings.CalendarDayTexts[0], u("1"));
    EXPECT_EQ(headings.CalendarWeekdayTexts[0], u("水"));
}

TEST(CalendarDays, headings_colours_and_dates_of_may_2024) {
    const CalendarDays days(CalendarMonthOf(d(2024, 5, 20)));
    EXPECT_EQ(days.heading(0), u("1水"));
    EXPECT_EQ(days.heading(3), u("4土"));
    EXPECT_EQ(days.color(3), QColor(0, 0, 192));
    EXPECT_EQ(days.heading(4), u("5日"));
    EXPECT_EQ(days.color(4), QColor(192, 0, 0));
    EXPECT_EQ(days.color(5), QColor(0, 0, 0));
    EXPECT_EQ(days.dateText(4), u("2024/05/05"));
    EXPECT_EQ(days.gridWidthTwips(), 12040);
}

TEST(CalendarDays, closing_day_period_runs_over_the_month_end) {
    // Nine days of February (21 to 29, a leap year) and twenty of March make 29 columns, so
    // columns 0 to 8 are February, 9 to 28 are March and 29 is the first hidden one.
    const CalendarDays days({d(2024, 2, 21), d(2024, 3, 20)});
    EXPECT_EQ(days.hiddenCount(), 2);
    EXPECT_EQ(days.gridWidthTwips(), 11480);
    EXPECT_EQ(days.heading(8), u("29木"));
    EXPECT_EQ(days.dateText(8), u("2024/02/29"));
    EXPECT_EQ(days.heading(9), u("1金"));
    EXPECT_EQ(days.dateText(9), u("2024/03/01"));
    EXPECT_EQ(days.dateText(28), u("2024/03/20"));
    EXPECT_TRUE(days.dateText(29).isEmpty());
}

TEST(CalendarPeriod, closing_day_gives_the_last_period_closed_before_the_date) {
    struct Case {
        int closingDay;
        QDate date, start, end;
    };
    // A period closing on the date itself is not taken yet: with closing day 15, 15 May still
    // gives the period to 15 April and 16 May the next one. Closing day 1 gives the calendar month
    // of the date, and 0 and 31 give the month before.
    const Case cases[] = {
        {15, d(2024, 5, 10), d(2024, 3, 16), d(2024, 4, 15)},
        {15, d(2024, 5, 15), d(2024, 3, 16), d(2024, 4, 15)},
        {15, d(2024, 5, 16), d(2024, 4, 16), d(2024, 5, 15)},
        {1, d(2024, 5, 10), d(2024, 5, 1), d(2024, 5, 31)},
        {0, d(2024, 5, 10), d(2024, 4, 1), d(2024, 4, 30)},
        {31, d(2024, 5, 10), d(2024, 4, 1), d(2024, 4, 30)},
        // Closing days the short months lack close on their last day.
        {30, d(2024, 3, 10), d(2024, 1, 31), d(2024, 2, 29)},
        {29, d(2023, 3, 31), d(2023, 3, 1), d(2023, 3, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closingDay);
        const core::BillingPeriod p = DerivedPeriod(c.closingDay, c.date);
        EXPECT_EQ(p.start, c.start);
        EXPECT_EQ(p.end, c.end);
    }
}

TEST(CalendarPeriod, month_buttons_and_typed_start) {
    struct Case {
        std::optional<int> closingDay;
        QDate start, end;
        int direction;
        QDate newStart, newEnd;
    };
    // The last case still ends on closing day 30, because February 2024 stops at the 29th; so it
    // steps to 1 to 30 March and not to the whole month.
    const Case cases[] = {
        {20, d(2024, 4, 21), d(2024, 5, 20), -1, d(2024, 3, 21), d(2024, 4, 20)},
        {5, d(2024, 4, 6), d(2024, 5, 5), -1, d(2024, 3, 6), d(2024, 4, 5)},
        {std::nullopt, d(2024, 1, 1), d(2024, 1, 31), 1, d(2024, 2, 1), d(2024, 2, 29)},
        {1, d(2024, 1, 1), d(2024, 1, 31), 1, d(2024, 2, 1), d(2024, 2, 29)},
        // A period that does not end on the closing day steps by calendar months.
        {20, d(2024, 4, 3), d(2024, 5, 2), 1, d(2024, 5, 1), d(2024, 5, 31)},
        {30, d(2024, 1, 31), d(2024, 2, 29), 1, d(2024, 3, 1), d(2024, 3, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        const core::BillingPeriod p =
            StepCalendarPeriod({c.start, c.end}, c.closingDay, c.direction);
        EXPECT_EQ(p.start, c.newStart);
        EXPECT_EQ(p.end, c.newEnd);
    }
    // A typed start of 31 January ends on 28 February, the day before the 29th: 1 + 28 = 29 days,
    // two columns hidden.
    const core::BillingPeriod typed = TypedStartPeriod(d(2024, 1, 31));
    EXPECT_EQ(typed.end, d(2024, 2, 28));
    EXPECT_EQ(CalendarDays(typed).hiddenCount(), 2);
}

// Every closing day over two years: the columns are the real days of the period in order,
// headed and coloured by their own weekday, and stepping walks the periods without a gap.
TEST(CalendarDays, columns_are_the_real_days_of_every_period) {
    for (int closingDay = 0; closingDay <= 31; ++closingDay) {
        SCOPED_TRACE(closingDay);
        core::BillingPeriod period = DerivedPeriod(closingDay, d(2023, 1, 15));
        for (int month = 0; month < 24; ++month) {
            const CalendarDays days(period);
            const qint64 length = period.start.daysTo(period.end) + 1;
            ASSERT_GE(length, 28);
            ASSERT_LE(length, 31);
            EXPECT_EQ(days.hiddenCount(), 31 - length);
            for (int k = 0; k < 31; ++k) {
                if (k >= length) {
                    EXPECT_FALSE(days.shown(k));
                    continue;
                }
                const QDate date = period.start.addDays(k);
                ASSERT_EQ(days.date(k), date);
                EXPECT_EQ(days.dateText(k), date.toString(u("yyyy/MM/dd")));
                EXPECT_EQ(days.heading(k), QString::number(date.day()) + WeekdayLetter(date));
                const QColor expected = date.dayOfWeek() == 7   ? QColor(192, 0, 0)
                                        : date.dayOfWeek() == 6 ? QColor(0, 0, 192)
                                                                : QColor(0, 0, 0);
                EXPECT_EQ(days.color(k), expected);
            }
            // The last shown column: with 28 days, 3 are hidden and column 27 holds the end date.
            EXPECT_EQ(days.date(30 - days.hiddenCount()), period.end);
            // For closing day 1 DerivedPeriod gives a whole calendar month, so that day is left
            // out of the comparison with CalcBillingPeriod.
            if (closingDay != 1) {
                EXPECT_EQ(period, core::CalcBillingPeriod(period.end, closingDay));
            }
            const core::BillingPeriod next = StepCalendarPeriod(period, closingDay, 1);
            // Stops the test on a gap, since the next round starts from this period.
            ASSERT_EQ(next.start, period.end.addDays(1));
            EXPECT_EQ(StepCalendarPeriod(next, closingDay, -1), period);
            period = next;
        }
    }
}

}  // namespace
}  // namespace rivo::calendar
