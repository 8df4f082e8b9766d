#include "core/stepperiod.h"

#include <gtest/gtest.h>

#include "core/datetext.h"

using namespace rivo::core;

namespace {

QDate d(const char* text) { return *parseDateText(QString::fromLatin1(text)); }

}  // namespace

TEST(StepPeriod, free_spans_step_by_the_start_month_and_billing_periods_by_period) {
    const struct {
        const char* start;
        const char* end;
        int closingDay;
        int direction;
        const char* toStart;
        const char* toEnd;
    } cases[] = {
        // A free span: the calendar month before or after the start's month.
        {"2005/11/15", "2005/12/20", 0, -1, "2005/10/01", "2005/10/31"},
        {"2005/11/15", "2005/12/20", 0, 1, "2005/12/01", "2005/12/31"},
        {"2005/03/31", "2005/04/15", 0, -1, "2005/02/01", "2005/02/28"},
        {"2005/12/10", "2005/12/12", 0, 1, "2006/01/01", "2006/01/31"},
        // Ending on a closing date: the period before the start's or after the end's.
        {"2005/03/31", "2005/03/31", 0, -1, "2005/02/01", "2005/02/28"},
        {"2005/11/01", "2005/11/30", 0, 1, "2005/12/01", "2005/12/31"},
        {"2005/02/21", "2005/03/20", 20, -1, "2005/01/21", "2005/02/20"},
        {"2005/02/21", "2005/03/20", 20, 1, "2005/03/21", "2005/04/20"},
        {"2005/01/06", "2005/02/05", 5, -1, "2004/12/06", "2005/01/05"},
    };
    for (const auto& c : cases) {
        const BillingPeriod p = StepPeriod(d(c.start), d(c.end), c.closingDay, c.direction);
        EXPECT_EQ(p.start, d(c.toStart)) << c.start << "-" << c.end << " " << c.direction;
        EXPECT_EQ(p.end, d(c.toEnd)) << c.start << "-" << c.end << " " << c.direction;
    }
    EXPECT_FALSE(StepPeriod(QDate(), d("2005/03/31"), 0, 1).start.isValid());
}

TEST(StepPeriod, stepping_through_billing_periods_skips_and_repeats_no_day) {
    for (int closingDay : {0, 5, 20, 28, 29, 30}) {
        BillingPeriod p = CalcBillingPeriod(d("2004/01/15"), closingDay);
        for (int i = 0; i < 26; ++i) {
            const BillingPeriod next = StepPeriod(p.start, p.end, closingDay, 1);
            ASSERT_EQ(next.start, p.end.addDays(1)) << closingDay << " " << i;
            ASSERT_EQ(StepPeriod(next.start, next.end, closingDay, -1).start, p.start);
            p = next;
        }
    }
}
