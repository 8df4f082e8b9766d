/*
 * Checks how GetTaxRate chooses between two rates set around a switch date. The first applies
 * before that date and the second from the day itself; if the chosen rate is 0 or either date is
 * missing, the result is 5 percent. One context serves all cases, so the settings have to be read
 * afresh on each call.
 */
#include "core/taxrate.h"

#include <gtest/gtest.h>

#include "support/testcontext.h"

using namespace rivo::core;

TEST(TaxRate, one_rule_first_rate_before_switch_second_from_it_five_percent_fallbacks) {
    struct Case {
        double rate;
        std::optional<QDate> start;
        double rate2;
        QDate date;
        // Whole hundredths of a percent allow an exact comparison: 6.5 percent is 650.
        int expectedHundredths;
    };
    const QDate sw(2005, 4, 1);
    // In the first case neither 8 nor 10 is used: without a switch date the fallback of 500 wins
    // over both rates.
    const Case cases[] = {
        {8, std::nullopt, 10, QDate(2005, 6, 1), 500},  // no switch date
        {5, sw, 8, QDate(2005, 3, 31), 500},
        {5, sw, 8, QDate(2005, 4, 1), 800},
        {3, sw, 8, QDate(2005, 3, 31), 300},
        {0, sw, 0, QDate(2005, 4, 1), 500},   // both rates 0
        {3, sw, 0, QDate(2005, 4, 1), 500},   // second rate 0: fallback, not the first
        {0, sw, 8, QDate(2005, 3, 31), 500},  // first rate 0 before the switch
        {0, sw, 8, QDate(2005, 4, 1), 800},
        {5, sw, 8, QDate(), 500},  // no date
        {8, QDate(2019, 10, 1), 10, QDate(2019, 9, 30), 800},
        {8, QDate(2019, 10, 1), 10, QDate(2019, 10, 1), 1000},
        {8, QDate(2019, 10, 1), 6.5, QDate(2020, 1, 1), 650},
    };
    rivo::test::TestContext t(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rate << "/" << c.rate2 << " on " << c.date.toString().toStdString());
        // All three settings are written each time, since values from the previous case would
        // otherwise remain.
        t->settings.TaxRateSetting = c.rate;
        t->settings.TaxStartDateSetting = c.start;
        t->settings.TaxRate2Setting = c.rate2;
        EXPECT_EQ(GetTaxRate(t.ctx(), c.date).hundredthsOfPercent(), c.expectedHundredths);
    }
}
