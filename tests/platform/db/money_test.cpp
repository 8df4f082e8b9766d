/*
 * Checks Money, a decimal amount kept as a 64-bit count of ten-thousandths, and the reading and
 * writing of stored dates and times. Most tests walk a table of inputs with expected results,
 * where an empty optional means the input must be refused. Amounts enter as text, as database
 * values or as raw counts, and are compared through raw, so no rounding in the check can hide a
 * difference. The later tests look at the edges of the range, where reading refuses and arithmetic
 * stops at the limit.
 */
#include "platform/types/money.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/types/dbdatetime.h"

using rivo::Money;

TEST(Money, parses_exactly_or_refuses) {
    struct Case {
        const char16_t* text;
        std::optional<std::int64_t> raw;
    };
    // Commas, full-width digits and a leading backslash are accepted. The fifth decimal is
    // rounded: 0.00005 becomes one ten-thousandth, 0.00004 becomes 0.
    const Case cases[] = {
        {u"1234", 12340000},
        {u"-1,234.5", -12345000},
        {u"１２３", 1230000},
        {u"0.00005", 1},
        {u"0.00004", 0},
        {u"\\1,000", 10000000},
        {u"", std::nullopt},
        {u"abc", std::nullopt},
        {u"1.2.3", std::nullopt},
        {u"-", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        // The largest whole part with a fraction beyond 64 bits is refused, not wrapped.
        {u"922337203685477.5807", INT64_MAX},
        {u"922337203685477.9999", std::nullopt},
        {u"-922337203685477.99995", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const auto m = Money::parse(QString::fromUtf16(c.text));
        // Compares optionals, so a refused text cannot pass for an amount of zero.
        EXPECT_EQ(m ? std::optional(m->raw()) : std::nullopt, c.raw);
    }
}

TEST(Money, stored_values_read_back_without_loss) {
    // An integer from the database counts whole yen, not ten-thousandths, and this one is too
    // large for 32 bits.
    EXPECT_EQ(Money::fromVariant(QVariant(qlonglong(5000000000)))->wholeYen(), 5000000000);
    EXPECT_EQ(Money::fromVariant(QVariant(12.3456))->raw(), 123456);
    EXPECT_EQ(Money::fromVariant(QVariant(QStringLiteral("7.25")))->raw(), 72500);
    EXPECT_FALSE(Money::fromVariant(QVariant()).has_value());
    EXPECT_EQ(Money::fromYen(12).toVariant().typeId(), QMetaType::LongLong);
    // -123450 ten-thousandths are -12.3450; the closing zero is dropped.
    EXPECT_EQ(Money::fromRaw(-123450).toPlainString(), QStringLiteral("-12.345"));
    // 0.1 added ten times stays exactly 1.
    Money sum;
    // Each step adds 1000 ten-thousandths, and ten of them make exactly 10000. The same sum in
    // doubles falls just short of 1.
    for (int i = 0; i < 10; ++i) sum += *Money::parse(QStringLiteral("0.1"));
    EXPECT_EQ(sum, Money::fromYen(1));
}

// Quantities, prices and amounts up to the screens' limits come back from their bound value
// as the same decimal, to the last ten-thousandth.
TEST(Money, bound_values_within_the_line_limits_read_back_exactly) {
    for (const char16_t* text :
         {u"0.0001", u"-0.0001", u"0.0049", u"0.1", u"2.25", u"-2.5", u"1234.56", u"999999.9999",
          u"-999999.99", u"99999999.99", u"9999999999.9999", u"-9999999999.9999", u"12"}) {
        const Money m = *Money::parse(QString::fromUtf16(text));
        const QVariant bound = m.toVariant();
        EXPECT_EQ(Money::fromVariant(bound), m) << QString::fromUtf16(text).toStdString();
        // The bound type depends on the amount: a whole one goes as a 64-bit integer, one with a
        // fraction does not. Of the texts above just 12 is whole, so it alone covers the first
        // case.
        EXPECT_EQ(bound.typeId() == QMetaType::LongLong, m.isWhole());
    }
}

TEST(DbDateTime, stores_sortable_text_and_reads_both_separators) {
    const QDateTime t(QDate(2005, 6, 10), QTime(10, 15, 0));
    EXPECT_EQ(rivo::toDbDateTime(t), QStringLiteral("2005-06-10 10:15:00"));
    EXPECT_EQ(*rivo::fromDbDateTime(QStringLiteral("2005/06/10 10:15:00")), t);
    EXPECT_EQ(*rivo::fromDbDate(QStringLiteral("2005-06-10")), QDate(2005, 6, 10));
    // February has no 30th day; such a date is refused and not moved into March.
    EXPECT_FALSE(rivo::fromDbDateTime(QStringLiteral("2005-02-30")).has_value());
    EXPECT_FALSE(rivo::fromDbDateTime(QVariant()).has_value());
    EXPECT_EQ(*rivo::fromDbDateTime(QStringLiteral("2005-06-10 9:5:7")),
              QDateTime(QDate(2005, 6, 10), QTime(9, 5, 7)));
    // A typed time: hours, minutes and optional seconds of one or two digits each.
    const struct {
        const char* text;
        bool secondsOptional;
        QTime time;
    } clocks[] = {{"10:15:00", false, QTime(10, 15)},
                  {"9:5", true, QTime(9, 5)},
                  {"9:5", false, QTime()},
                  {"23:59:59", false, QTime(23, 59, 59)},
                  {"24:00:00", false, QTime()},
                  {"10:60", true, QTime()},
                  {"10:15:", true, QTime()},
                  {":15", true, QTime()},
                  {"100:1", true, QTime()},
                  {"10:15:00:00", true, QTime()},
                  {"", true, QTime()},
                  {"1a:15", true, QTime()}};
    // A refused text gives the null QTime, which is not the same as midnight. Leaving out the
    // seconds is allowed by the flag alone, so 9:5 is read or refused by it, but a colon with
    // nothing after it is refused even then.
    for (const auto& c : clocks) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rivo::clockTime(QString::fromLatin1(c.text), c.secondsOptional), c.time);
    }
}

// The stored form is read on a shorter path; it must read as the general one does.
TEST(DbDateTime, the_stored_form_reads_as_any_other) {
    struct Case {
        const char* text;
        std::optional<QDateTime> read;
    };
    // The first text has the stored form. The next two, with single digits or a leading blank,
    // must give the same moment. The refused ones keep the stored layout but have an impossible
    // part, such as February 29 in 2025, which is no leap year.
    const Case cases[] = {
        {"2025-03-04 05:06:07", QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))},
        {"2025-03-04 5:6:7", QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))},
        {" 2025-03-04 05:06:07", QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))},
        {"2025-02-29 00:00:00", std::nullopt},
        {"2025-01-05 24:00:00", std::nullopt},
        {"2025-01-05 23:60:00", std::nullopt},
        {"2025-0a-05 10:00:00", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rivo::fromDbDateTime(QString::fromUtf8(c.text)), c.read);
        // The date is refused along with a bad time: 2025-01-05 24:00:00 gives no date, although
        // its date part exists.
        EXPECT_EQ(rivo::fromDbDate(QString::fromUtf8(c.text)),
                  c.read ? std::optional(c.read->date()) : std::nullopt);
    }
}

// Money holds ±(2^63 − 1) ten-thousandths. What can say no (parse, fromVariant) refuses a
// value beyond that; everything else saturates at the nearest limit, never wraps.
TEST(Money, limits_refuse_or_saturate_never_wrap) {
    const Money max = Money::max();
    EXPECT_EQ(max.raw(), INT64_MAX);
    EXPECT_EQ((-max).raw(), -INT64_MAX);
    // INT64_MIN has no positive counterpart in 64 bits, so it becomes -max. The range is then
    // symmetric, and negating a value cannot overflow.
    EXPECT_EQ(Money::fromRaw(INT64_MIN), -max);
    EXPECT_EQ(max + Money::fromRaw(1), max);
    EXPECT_EQ(-max - Money::fromRaw(1), -max);
    Money sum = max;
    sum += max;
    EXPECT_EQ(sum, max);
    sum = -max;
    sum -= max;
    EXPECT_EQ(sum, -max);
    EXPECT_EQ(max * 2, max);
    EXPECT_EQ(max * -2, -max);
    // The product lies far outside 64 bits, so its sign has to be kept while the size is cut to
    // the limit.
    EXPECT_EQ(Money::fromRaw(-3) * INT64_MAX, -max);
    EXPECT_EQ(Money::fromYen(INT64_MAX), max);
    // 922337203685478 yen would need 9223372036854780000 ten-thousandths, 4193 beyond the limit.
    // One yen less still fits, as the next line shows.
    EXPECT_EQ(Money::fromYen(-922337203685478), -max);
    EXPECT_EQ(Money::fromYen(922337203685477).raw(), 9223372036854770000);

    const struct {
        const char16_t* text;
        std::optional<std::int64_t> raw;
    } parsed[] = {
        {u"-922337203685477.5807", -INT64_MAX},
        {u"-922337203685477.5808", std::nullopt},  // the one value without a positive twin
        {u"922337203685477.58074", INT64_MAX},
        {u"922337203685477.58075", std::nullopt},  // its rounding goes beyond
        {u"-0.00005", -1},                         // negative halves away from zero
        {u"-0.00004999", 0},
        {u"-2.00015", -20002},
    };
    for (const auto& c : parsed) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const auto m = Money::parse(QString::fromUtf16(c.text));
        EXPECT_EQ(m ? std::optional(m->raw()) : std::nullopt, c.raw);
    }

    // As whole yen this would have to be multiplied by 10000, so it is refused although the
    // integer itself fits in 64 bits.
    EXPECT_FALSE(Money::fromVariant(QVariant(qlonglong(INT64_MAX))).has_value());
    EXPECT_FALSE(Money::fromVariant(QVariant(qulonglong(UINT64_MAX))).has_value());
    EXPECT_FALSE(Money::fromVariant(QVariant(1e20)).has_value());
    EXPECT_FALSE(Money::fromVariant(QVariant(std::nan(""))).has_value());
    EXPECT_EQ(Money::fromVariant(QVariant(qlonglong(-922337203685477)))->wholeYen(),
              -922337203685477);
}

// A stored REAL is taken as the decimal it was written as and rounded once, halves away
// from zero; beyond the limits it is refused.
TEST(Money, stored_reals_round_once_and_refuse_beyond_the_limits) {
    // The value ending in 477.5 is exact in a double and still inside the range; the next whole
    // yen is already past it. Infinities and NaN have no amount at all and are refused, not cut to
    // a limit.
    const struct {
        double value;
        std::optional<std::int64_t> raw;
    } cases[] = {
        {1.00005, 10001},  // ×10000 in binary gives 10000.4999…
        {-1.00005, -10001},
        {0.00005, 1},
        {12.3456, 123456},
        {922337203685477.5, 9223372036854775000},
        {922337203685478.0, std::nullopt},
        {-1e300, std::nullopt},
        {HUGE_VAL, std::nullopt},
        {-HUGE_VAL, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto money = Money::fromVariant(QVariant(c.value));
        EXPECT_EQ(money ? std::optional(money->raw()) : std::nullopt, c.raw);
    }
}
