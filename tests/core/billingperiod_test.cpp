/*
 * Checks how a date and a closing day give a billing period, which runs from the day after one
 * closing to the next closing, both ends included. Chosen dates pin exact results around month
 * ends, year ends and leap years; a walk over consecutive days then shows that the periods join
 * without gap or overlap for closing days 0 to 31. The last test covers the overload that works on
 * texts in place.
 */
#include "core/billingperiod.h"

#include <gtest/gtest.h>

#include "core/datetext.h"

using namespace rivo::core;

namespace {

// The parse result is dereferenced unchecked, so pass only dates that exist.
QDate d(const char* text) { return *parseDateText(QString::fromLatin1(text)); }

struct PeriodCase {
    const char* date;
    // 0 and 31 both close on the last day of the month.
    int closingDay;
    const char* start;
    const char* end;
};

}  // namespace

TEST(BillingPeriod, periods_for_closing_days_across_month_and_year_ends) {
    // With closing day 20, 2005/03/20 still belongs to the period ending that day, while
    // 2005/03/25 falls in the one ending 2005/04/20. With 30, February 2005 closes on the 28th, so
    // the next period starts on 03/01, not 03/31.
    const PeriodCase cases[] = {
        {"2005/03/25", 20, "2005/03/21", "2005/04/20"},
        {"2005/03/15", 20, "2005/02/21", "2005/03/20"},
        {"2005/03/20", 20, "2005/02/21", "2005/03/20"},
        {"2005/12/25", 20, "2005/12/21", "2006/01/20"},
        {"2006/01/05", 20, "2005/12/21", "2006/01/20"},
        {"2005/01/03", 5, "2004/12/06", "2005/01/05"},
        {"2005/02/10", 0, "2005/02/01", "2005/02/28"},
        {"2004/02/10", 0, "2004/02/01", "2004/02/29"},
        {"2005/04/30", 31, "2005/04/01", "2005/04/30"},
        {"2005/12/31", 31, "2005/12/01", "2005/12/31"},
        // Closing days that short months lack close on the month's last day.
        {"2005/02/28", 28, "2005/01/29", "2005/02/28"},
        {"2004/02/29", 28, "2004/02/29", "2004/03/28"},
        {"2005/02/28", 29, "2005/01/30", "2005/02/28"},
        {"2005/03/01", 29, "2005/03/01", "2005/03/29"},
        {"2004/02/29", 29, "2004/01/30", "2004/02/29"},
        {"2005/01/31", 30, "2005/01/31", "2005/02/28"},
        {"2005/03/01", 30, "2005/03/01", "2005/03/30"},
        {"2005/03/31", 30, "2005/03/31", "2005/04/30"},
        {"2005/04/15", 30, "2005/03/31", "2005/04/30"},
        {"2000/02/15", 30, "2000/01/31", "2000/02/29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date << " closing " << c.closingDay);
        const BillingPeriod p = CalcBillingPeriod(d(c.date), c.closingDay);
        EXPECT_EQ(toDateText(p.start), QString::fromLatin1(c.start));
        EXPECT_EQ(toDateText(p.end), QString::fromLatin1(c.end));
    }
}

// Every date lies in exactly one period: each period holds its date, and consecutive dates
// either share a period or the second one starts the day after the first one ends.
TEST(BillingPeriod, every_date_lies_in_exactly_one_period) {
    for (int closing = 0; closing <= 31; ++closing) {
        BillingPeriod prev = CalcBillingPeriod(QDate(2003, 12, 1), closing);
        // The range takes in the leap February of 2004, the shorter one of 2005 and three year
        // ends.
        for (QDate day(2003, 12, 2); day <= QDate(2006, 3, 31); day = day.addDays(1)) {
            const BillingPeriod p = CalcBillingPeriod(day, closing);
            ASSERT_TRUE(p.start <= day && day <= p.end)
                << closing << " " << day.toString().toStdString();
            if (p.start != prev.start) {
                ASSERT_EQ(p.start, prev.end.addDays(1))
                    << closing << " " << day.toString().toStdString();
                // The days advance one at a time, so a new period must show up on its very first
                // day.
                ASSERT_EQ(p.start, day);
            } else {
                ASSERT_EQ(p.end, prev.end);
            }
            prev = p;
        }
    }
}

TEST(BillingPeriod, text_form_rewrites_the_date_and_leaves_bad_input_alone) {
    // The placeholders x and y show whether the outputs were written at all.
    QString date = QStringLiteral("2005/3/5"), start = QStringLiteral("x"),
            end = QStringLiteral("y");
    CalcBillingPeriod(date, start, end, 20);
    EXPECT_EQ(date, QStringLiteral("2005/03/05"));
    EXPECT_EQ(start, QStringLiteral("2005/02/21"));
    EXPECT_EQ(end, QStringLiteral("2005/03/20"));

    // Taken by value because the call needs a string it may change. 2005/02/30 has the right form
    // but is no date.
    for (QString bad :
         {QString(), QStringLiteral(""), QStringLiteral("2005/02/30"), QStringLiteral("abc")}) {
        QString s = QStringLiteral("x"), e = QStringLiteral("y");
        const QString before = bad;
        CalcBillingPeriod(bad, s, e, 20);
        EXPECT_EQ(bad, before);
        EXPECT_EQ(s, QStringLiteral("x"));
        EXPECT_EQ(e, QStringLiteral("y"));
    }

    // The same variable as date and period start ends holding the start.
    QString both = QStringLiteral("2005/03/25");
    // This works only if the date is read before the start is written, and the start is written
    // after the tidied date; otherwise the variable would end as 2005/03/25.
    CalcBillingPeriod(both, both, end, 20);
    EXPECT_EQ(both, QStringLiteral("2005/03/21"));
    EXPECT_EQ(end, QStringLiteral("2005/04/20"));
}
