/*
 * Checks StepPeriod, which moves a period one step earlier or later for a given closing day. A
 * table fixes single steps, a loop chains many steps starting from CalcBillingPeriod, and a last
 * test passes missing dates. A period that ends on its closing day moves to the neighbouring
 * billing period; any other span moves to a whole calendar month.
 */
#include <gtest/gtest.h>

#include "core/datetext.h"
#include "core/stepperiod.h"

using namespace rivo::core;

namespace {

// Dereferences the parse result without a check, so it is only for literals that are valid dates.
QDate d(const char* text) { return *parseDateText(QString::fromLatin1(text)); }

// Inputs first, expected period last. A direction of -1 steps back and +1 forward; closing days 0
// and 31 both give calendar months.
struct StepCase {
    const char* start;
    const char* end;
    int closingDay;
    int direction;
    const char* newStart;
    const char* newEnd;
};

}  // namespace

// The day-30 rows guard against plain month arithmetic: one month after 2024/02/29 would be 03/29,
// but the period has to close on 03/30.
TEST(PeriodStep, billing_periods_and_calendar_months) {
    const StepCase cases[] = {
        {"2024/04/21", "2024/05/20", 20, -1, "2024/03/21", "2024/04/20"},
        {"2024/04/21", "2024/05/20", 20, +1, "2024/05/21", "2024/06/20"},
        {"2024/01/01", "2024/01/31", 0, +1, "2024/02/01", "2024/02/29"},
        {"2024/05/01", "2024/05/31", 0, -1, "2024/04/01", "2024/04/30"},
        {"2024/03/01", "2024/03/31", 31, -1, "2024/02/01", "2024/02/29"},
        {"2024/02/01", "2024/02/29", 31, -1, "2024/01/01", "2024/01/31"},
        // Not ending on the closing day: the calendar month around the start's month.
        {"2024/05/10", "2024/05/25", 20, -1, "2024/04/01", "2024/04/30"},
        {"2024/05/10", "2024/05/25", 20, +1, "2024/06/01", "2024/06/30"},
        // Closing days below 10 step by billing periods as well.
        {"2024/04/06", "2024/05/05", 5, -1, "2024/03/06", "2024/04/05"},
        {"2024/04/06", "2024/05/05", 5, +1, "2024/05/06", "2024/06/05"},
        // Day 30 closes on the last day of February; the steps keep to the closing days.
        {"2024/01/31", "2024/02/29", 30, +1, "2024/03/01", "2024/03/30"},
        {"2024/03/01", "2024/03/30", 30, -1, "2024/01/31", "2024/02/29"},
    };
    for (const StepCase& c : cases) {
        const BillingPeriod p = StepPeriod(d(c.start), d(c.end), c.closingDay, c.direction);
        EXPECT_EQ(p.start, d(c.newStart)) << c.start << " " << c.closingDay << " " << c.direction;
        EXPECT_EQ(p.end, d(c.newEnd)) << c.start << " " << c.closingDay << " " << c.direction;
    }
}

// Thirty monthly steps from late 2023 pass one leap February and two ordinary ones, where closing
// days 29 to 31 may have to be shortened.
TEST(PeriodStep, repeated_steps_cover_every_day_once_for_every_closing_day) {
    for (int closingDay = 0; closingDay <= 31; ++closingDay) {
        BillingPeriod p = CalcBillingPeriod(d("2023/11/15"), closingDay);
        for (int i = 0; i < 30; ++i) {
            const BillingPeriod next = StepPeriod(p.start, p.end, closingDay, +1);
            // Starting on the day after the previous end means no gap and no overlap. Stopping at
            // the first failure matters because each result is the input of the next round.
            ASSERT_EQ(next.start, p.end.addDays(1)) << closingDay << " " << i;
            ASSERT_EQ(StepPeriod(next.start, next.end, closingDay, -1).start, p.start);
            p = next;
        }
    }
}

// One missing date is enough, whichever of the two it is.
TEST(PeriodStep, an_empty_box_gives_no_period) {
    EXPECT_FALSE(StepPeriod(QDate(), d("2024/05/31"), 0, 1).start.isValid());
    EXPECT_FALSE(StepPeriod(d("2024/05/01"), QDate(), 0, -1).end.isValid());
}
