/*
 * Checks how StepPeriod chooses between its two rules and that its steps join up. The end date
 * decides: if it falls on the closing day, the period moves to its neighbour, otherwise the month
 * of the start date is taken as the base and a full calendar month before or after it is returned.
 * The table covers single steps under both rules, and the loop feeds each result back in as the
 * next input.
 */
#include "core/stepperiod.h"

#include <gtest/gtest.h>

#include "core/datetext.h"

using namespace rivo::core;

namespace {

// The literal has to be a valid date, since the parsed value is used without asking whether there
// is one.
QDate d(const char* text) { return *parseDateText(QString::fromLatin1(text)); }

// One step: the period in the boxes, the closing day (0 for the end of the month), the direction
// as -1 or +1, and the period expected.
struct StepCase {
    const char* start;
    const char* end;
    int closingDay;
    int direction;
    const char* newStart;
    const char* newEnd;
};

}  // namespace

// A free span loses its length. From 2005/11/15 to 2005/12/20 a step forward gives the whole of
// December, although the span already reaches into it, because only November, the month of the
// start, is counted from.
TEST(StepPeriod, free_spans_step_by_the_start_month_and_billing_periods_by_period) {
    // The end date alone makes a billing period: the single day 2005/03/31 with closing day 0 ends
    // on a month end, so it steps back from March to 2005/02/01 through 02/28.
    const StepCase cases[] = {
        // A free span: the calendar month before or after the start's month.
        {"2005/11/15", "2005/12/20", 0, -1, "2005/10/01", "2005/10/31"},
        {"2005/11/15", "2005/12/20", 0, +1, "2005/12/01", "2005/12/31"},
        {"2005/03/31", "2005/04/15", 0, -1, "2005/02/01", "2005/02/28"},
        {"2005/12/10", "2005/12/12", 0, +1, "2006/01/01", "2006/01/31"},
        {"2024/05/10", "2024/05/25", 20, -1, "2024/04/01", "2024/04/30"},
        {"2024/05/10", "2024/05/25", 20, +1, "2024/06/01", "2024/06/30"},
        // Ending on a closing date: the period before the start's or after the end's.
        {"2005/03/31", "2005/03/31", 0, -1, "2005/02/01", "2005/02/28"},
        {"2005/11/01", "2005/11/30", 0, +1, "2005/12/01", "2005/12/31"},
        {"2024/01/01", "2024/01/31", 0, +1, "2024/02/01", "2024/02/29"},
        {"2024/05/01", "2024/05/31", 0, -1, "2024/04/01", "2024/04/30"},
        {"2005/02/21", "2005/03/20", 20, -1, "2005/01/21", "2005/02/20"},
        {"2005/02/21", "2005/03/20", 20, +1, "2005/03/21", "2005/04/20"},
        {"2024/04/21", "2024/05/20", 20, -1, "2024/03/21", "2024/04/20"},
        {"2024/04/21", "2024/05/20", 20, +1, "2024/05/21", "2024/06/20"},
        {"2024/03/01", "2024/03/31", 31, -1, "2024/02/01", "2024/02/29"},
        {"2024/02/01", "2024/02/29", 31, -1, "2024/01/01", "2024/01/31"},
        // Closing days below 10 step by billing periods as well.
        {"2005/01/06", "2005/02/05", 5, -1, "2004/12/06", "2005/01/05"},
        {"2024/04/06", "2024/05/05", 5, -1, "2024/03/06", "2024/04/05"},
        {"2024/04/06", "2024/05/05", 5, +1, "2024/05/06", "2024/06/05"},
        // Day 30 closes on the last day of February; the steps keep to the closing days.
        {"2024/01/31", "2024/02/29", 30, +1, "2024/03/01", "2024/03/30"},
        {"2024/03/01", "2024/03/30", 30, -1, "2024/01/31", "2024/02/29"},
    };
    for (const StepCase& c : cases) {
        // Attaches the inputs to both checks below, so a failure names its row.
        SCOPED_TRACE(testing::Message() << c.start << "-" << c.end << " closing " << c.closingDay
                                        << " step " << c.direction);
        const BillingPeriod p = StepPeriod(d(c.start), d(c.end), c.closingDay, c.direction);
        EXPECT_EQ(p.start, d(c.newStart));
        EXPECT_EQ(p.end, d(c.newEnd));
    }
}

TEST(StepPeriod, repeated_steps_cover_every_day_once_for_every_closing_day) {
    // The range takes in 0 and 31, which both follow the calendar months, and days 29 and 30,
    // which a February may not have.
    for (int closingDay = 0; closingDay <= 31; ++closingDay) {
        BillingPeriod p = CalcBillingPeriod(d("2023/11/15"), closingDay);
        for (int i = 0; i < 30; ++i) {
            SCOPED_TRACE(testing::Message() << "closing " << closingDay << " step " << i);
            const BillingPeriod next = StepPeriod(p.start, p.end, closingDay, +1);
            // Together the two checks demand that periods neither overlap nor leave a day out, and
            // that a step back undoes a step forward.
            EXPECT_EQ(next.start, p.end.addDays(1));
            EXPECT_EQ(StepPeriod(next.start, next.end, closingDay, -1).start, p.start);
            // The chain continues from the computed period, so after one wrong step the later
            // failures may only be its consequences.
            p = next;
        }
    }
}

// An invalid QDate plays the part of the empty box, once as the start and once as the end.
TEST(StepPeriod, an_empty_box_gives_no_period) {
    EXPECT_FALSE(StepPeriod(QDate(), d("2024/05/31"), 0, 1).start.isValid());
    EXPECT_FALSE(StepPeriod(d("2024/05/01"), QDate(), 0, -1).end.isValid());
}
