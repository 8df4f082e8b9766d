/*
 * Checks the rules for payment cells as plain functions, with no screen or database: which input
 * counts as an amount, what the limits and the zero setting do to it, and how the discount mark
 * sets the kind.
 */
#include <gtest/gtest.h>

#include "payments/paymentcellrules.h"

using namespace rivo;
using namespace rivo::payments;

TEST(PaymentCellRules, amounts_are_numbers_within_the_limits_and_zero_follows_the_setting) {
    EXPECT_FALSE(typedAmount(QStringLiteral("abc")));
    EXPECT_FALSE(typedAmount(QStringLiteral("")));
    EXPECT_FALSE(typedAmount(QVariant()));
    EXPECT_EQ(typedAmount(QStringLiteral("1,500")), Money::fromYen(1500));

    struct Case {
        qint64 amount;
        bool showZero;
        std::optional<qint64> kept;
        bool refused;
    };
    // An empty result has two causes: 1,000,000,000 is refused as too large, while 0 with zeros
    // hidden is accepted and leaves the cell blank.
    const Case cases[] = {
        {1'000'000'000, true, {}, true},
        {-1'000'000'000, true, {}, true},
        {999'999'999, false, 999'999'999, false},
        {-999'999'999, false, -999'999'999, false},
        {0, false, {}, false},
        {0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << (c.showZero ? " zero shown" : ""));
        const AmountRule r = settleAmount(Money::fromYen(c.amount), c.showZero);
        EXPECT_EQ(r.amount, c.kept ? std::optional(Money::fromYen(*c.kept)) : std::nullopt);
        EXPECT_EQ(r.refused, c.refused);
    }
}

TEST(PaymentCellRules, the_kind_follows_the_discount_mark) {
    // A mark not yet set counts as off, so its first flip turns it on.
    EXPECT_TRUE(flippedDiscount(std::nullopt));
    EXPECT_TRUE(flippedDiscount(false));
    EXPECT_FALSE(flippedDiscount(true));
    EXPECT_EQ(kindForDiscount(true), QStringLiteral("入金値引き"));
    EXPECT_EQ(kindForDiscount(false), QString());
    EXPECT_FALSE(kindForDiscount(std::nullopt));
}
