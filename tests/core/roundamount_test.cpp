/*
 * Checks how amounts are rounded to whole yen, how tax is worked out on top of an amount or from
 * within it, and which totals count as too large. Amounts are written as decimal text and turned
 * into Money by m, which keeps the expected values exact. An amount over the limit comes back as
 * 0, so the last test ties that limit to the one the total checks use.
 */
#include "core/roundamount.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/taxrate.h"
#include "core/totallimit.h"

using namespace rivo;
using namespace rivo::core;

namespace {
// Dereferences the result of parse unchecked, so pass only text that parses.
Money m(const char* text) { return *Money::parse(QString::fromLatin1(text)); }
}  // namespace

TEST(RoundAmount, three_modes_limits_and_unknown_mode_texts) {
    struct Case {
        const char* amount;
        const char16_t* mode;
        const char* expected;
    };
    // Cutting goes toward zero and rounding up goes away from it, so -3.7 gives -3 and -3.2 gives
    // -4. An unknown mode rounds up: 1.1 becomes 2, where half-up would give 1. The limit of
    // 9999999999.99 is tested before rounding, so that amount may still round to 10000000000,
    // while 9999999999.991 gives 0.
    const Case cases[] = {
        {"1234.5", u"切り捨て", "1234"},
        {"1234.5", u"四捨五入", "1235"},
        {"1234.5", u"切り上げ", "1235"},
        {"-1234.5", u"切り捨て", "-1234"},
        {"-1234.5", u"四捨五入", "-1235"},
        {"-1234.5", u"切り上げ", "-1235"},
        {"2.4999", u"四捨五入", "2"},
        {"-3.7", u"切り捨て", "-3"},
        {"-3.2", u"切り上げ", "-4"},
        {"10.0000", u"切り上げ", "10"},
        {"10.0001", u"切り上げ", "11"},
        {"3", u"切り上げ", "3"},
        {"1.5", u"", "2"},
        {"1.1", u"でたらめ", "2"},
        {"9999999999.99", u"切り捨て", "9999999999"},
        {"9999999999.99", u"四捨五入", "10000000000"},
        {"9999999999.99", u"切り上げ", "10000000000"},
        {"-9999999999.99", u"切り捨て", "-9999999999"},
        {"10000000000", u"切り捨て", "0"},
        {"9999999999.991", u"四捨五入", "0"},
        {"-10000000000", u"切り上げ", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundAmount(m(c.amount), QString::fromUtf16(c.mode)), m(c.expected))
            << c.amount << " " << QString::fromUtf16(c.mode).toStdString();
}

TEST(RoundAmount, outer_and_inner_tax_are_exact) {
    const TaxRate five = TaxRate::fromPercent(5);
    const TaxRate eight = TaxRate::fromPercent(8);
    EXPECT_EQ(five.taxOn(m("10000"), RoundingMode::Down), m("500"));
    EXPECT_EQ(five.taxIncludedIn(m("10500"), RoundingMode::Down), m("500"));
    EXPECT_EQ(five.taxOn(m("10"), RoundingMode::Down), m("0"));
    EXPECT_EQ(five.taxOn(m("10"), RoundingMode::HalfUp), m("1"));
    // 10000 × 8 / 108 = 740.74…
    EXPECT_EQ(eight.taxIncludedIn(m("10000"), RoundingMode::Down), m("740"));
    EXPECT_EQ(eight.taxIncludedIn(m("10000"), RoundingMode::HalfUp), m("741"));
    EXPECT_EQ(eight.taxIncludedIn(m("-10000"), RoundingMode::Up), m("-741"));
    // 0.1 × 3 in binary would fall short of 0.3; exact arithmetic does not.
    EXPECT_EQ(TaxRate::fromPercent(10).taxOn(m("3"), RoundingMode::Up), m("1"));
    // 10 % of 30 is exactly 3, so rounding up must leave it; the smallest excess would make it 4.
    EXPECT_EQ(TaxRate::fromPercent(10).taxOn(m("30"), RoundingMode::Up), m("3"));
}

TEST(RoundAmount, slip_inner_tax_takes_the_net_to_four_decimals_first) {
    // For 999 the net is 951.428…, so the tax is about 47.571 either way: 47 when cut, 48 in the
    // other modes.
    const TaxRate five = TaxRate::fromPercent(5);
    // Whole-yen totals give the same tax either way.
    for (const char* gross : {"10500", "1050", "999", "-1234"})
        for (RoundingMode mode : {RoundingMode::Down, RoundingMode::HalfUp, RoundingMode::Up})
            EXPECT_EQ(five.slipTaxIncludedIn(m(gross), mode), five.taxIncludedIn(m(gross), mode))
                << gross;
    // 20.9999 ÷ 1.05 = 19.99990476… → net 19.9999, so the tax is exactly 1; the exact
    // quotient leaves 0.99999… and rounds down to 0.
    EXPECT_EQ(five.slipTaxIncludedIn(m("20.9999"), RoundingMode::Down), m("1"));
    EXPECT_EQ(five.taxIncludedIn(m("20.9999"), RoundingMode::Down), m("0"));
    // The net becomes -19.9999, the mirror of the positive case; taking it down to -20.0000 would
    // leave -0.9999, which is cut to 0.
    EXPECT_EQ(five.slipTaxIncludedIn(m("-20.9999"), RoundingMode::Down), m("-1"));
}

// Products far beyond 64 bits (and beyond 128 bits once scaled) are refused as over the
// limit, never wrapped into a small amount.
TEST(RoundAmount, huge_products_are_over_the_limit) {
    const Money max = Money::max();
    for (RoundingMode mode : {RoundingMode::Down, RoundingMode::HalfUp, RoundingMode::Up}) {
        SCOPED_TRACE(int(mode));
        EXPECT_EQ(RoundAmount(max, mode), Money());
        EXPECT_EQ(RoundAmount(max, INT64_MAX, 1, mode), Money());
        EXPECT_EQ(RoundAmount(-max, INT64_MAX, 1, mode), Money());
        EXPECT_EQ(RoundAmount(max, INT64_MIN, 1, mode), Money());
    }
    // The limit applies to the quotient, not to the huge product on the way: multiplying and
    // dividing by the same number gives the amount back.
    EXPECT_EQ(RoundAmount(m("9999999999.99"), INT64_MAX, INT64_MAX, RoundingMode::Down),
              m("9999999999"));
    // A rate of −100 % leaves no net amount to divide by.
    EXPECT_EQ(TaxRate::fromPercent(-100).slipTaxIncludedIn(m("100"), RoundingMode::Down), Money());
    EXPECT_EQ(TaxRate::fromPercent(std::nan("")).hundredthsOfPercent(), 0);
    EXPECT_EQ(TaxRate::fromPercent(1e300).hundredthsOfPercent(), 0);
    EXPECT_EQ(TaxRate::fromPercent(0.285).hundredthsOfPercent(), 29);  // 28.4999… in binary
}

// The steps' total limit is the one RoundAmount rounds within, to the last ten-thousandth:
// a total it passes is never rounded to 0.
TEST(RoundAmount, the_total_limit_of_the_steps_is_its_own) {
    // Raw values count ten-thousandths: 9999999999'9900 is 9999999999.99, the last amount within
    // the limit, and 9999999999'9901 is the first beyond it.
    for (const std::int64_t raw :
         std::initializer_list<std::int64_t>{9999999999'9900, 9999999999'9901, -9999999999'9900,
                                             -9999999999'9901, Money::kMaxRaw}) {
        SCOPED_TRACE(raw);
        const Money amount = Money::fromRaw(raw);
        // Rounding up takes a nonzero amount to at least 1 in size, so a zero here means the
        // amount was refused.
        EXPECT_EQ(withinTotalLimit(amount), !RoundAmount(amount, RoundingMode::Up).isZero());
    }
    // The answer names the total that is too large; the first one passes, so the second is named.
    EXPECT_EQ(TotalBeyondLimit({{QStringLiteral("税抜計"), Money::fromYen(9'999'999'999)},
                                {QStringLiteral("税"), Money::fromYen(10'000'000'000)}}),
              QStringLiteral("税"));
    EXPECT_FALSE(TotalBeyondLimit({{QStringLiteral("税抜計"), -Money::fromYen(9'999'999'999)}}));
}
