/*
 * Pins date arithmetic on text dates in the yyyy/MM/dd form. AddDate and DaysInMonth run through
 * tables that mix ordinary dates, month ends and unreadable input. The month bounds are read from
 * a test context whose clock is set first, so the results do not depend on the day of the run.
 */
#include "core/datetext.h"

#include <gtest/gtest.h>

#include "support/testcontext.h"

using namespace rivo::core;

TEST(DateText, add_date_steps_days_months_and_years) {
    struct Case {
        const char* date;
        const char* interval;
        int count;
        const char* expected;
    };
    // A day past the end of the target month is cut back to its last day, so 2005/01/31 plus one
    // month gives 2005/02/28. Text that is no date, and an unknown interval such as "q", come back
    // unchanged.
    const Case cases[] = {
        {"2005/01/31", "m", 1, "2005/02/28"},    {"2005/03/31", "m", -1, "2005/02/28"},
        {"2004/01/31", "m", 1, "2004/02/29"},    {"2005/03/01", "d", -1, "2005/02/28"},
        {"2005/12/31", "d", 1, "2006/01/01"},    {"2005/3/5", "d", 1, "2005/03/06"},
        {"2004/02/29", "yyyy", 1, "2005/02/28"}, {"", "d", 1, ""},
        {"not a date", "m", 1, "not a date"},    {"2005/03/05", "q", 1, "2005/03/05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date << " " << c.interval << c.count);
        EXPECT_EQ(AddDate(QString::fromLatin1(c.date), QString::fromLatin1(c.interval), c.count),
                  QString::fromLatin1(c.expected));
    }
    // QString compares null and empty as equal, so the table's empty case cannot tell them apart;
    // this checks that null stays null.
    EXPECT_TRUE(AddDate(QString(), QStringLiteral("d"), 1).isNull());
}

TEST(DateText, days_in_month_with_leap_rule_and_odd_input) {
    struct Case {
        const char* text;
        int days;
        const char* rewritten;
    };
    const Case cases[] = {
        {"2000/02/01", 29, "2000/02/01"},
        {"1900/02/01", 28, "1900/02/01"},
        {"2004/02/01", 29, "2004/02/01"},
        {"2005/02/01", 28, "2005/02/01"},
        {"2005/11/05", 30, "2005/11/05"},
        {"2005/12/05", 31, "2005/12/05"},
        {"2005/4/1", 30, "2005/04/01"},
        {"05/02/10", 28, "2005/02/10"},
        {"2005-06-10 12:00:00", 30, "2005/06/10"},
        {"", 0, ""},
        {"2005/13/01", 30, "2005/13/01"},
        {"2005/02/30", 28, "2005/02/30"},  // no such day: the month still counts
        {"2004/2/31", 29, "2004/2/31"},
        {"nonsense", 0, "nonsense"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // DaysInMonth rewrites its argument, so each case needs its own variable. "05/02/10"
        // becomes "2005/02/10", while text naming no real day keeps its spelling.
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(DaysInMonth(text), c.days);
        EXPECT_EQ(text, QString::fromLatin1(c.rewritten));
    }
}

TEST(DateText, month_bounds_follow_the_context_clock) {
    rivo::test::TestContext t(false);
    t.setNow(QDateTime(QDate(2005, 2, 14), QTime(9, 0)));
    EXPECT_EQ(FirstDayOfMonth(t.ctx()), QStringLiteral("2005/02/01"));
    EXPECT_EQ(LastDayOfMonth(t.ctx()), QStringLiteral("2005/02/28"));
    // Midnight on the first day still belongs to the new month, and 2024 is a leap year.
    t.setNow(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    EXPECT_EQ(LastDayOfMonth(t.ctx()), QStringLiteral("2024/02/29"));
}
