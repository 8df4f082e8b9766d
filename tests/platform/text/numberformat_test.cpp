/*
 * Checks how formatNumber and formatValue apply a number pattern to Money, integers, doubles and
 * stored QVariants. The first table goes through Money, while the last test passes values that may
 * have more decimals or digits than Money holds. In both, a value is rounded to the places of the
 * pattern, halves away from zero, before signs and empty zeros are decided.
 */
#include "platform/text/numberformat.h"

#include <gtest/gtest.h>

using namespace rivo::text;
using rivo::Money;

namespace {

QString q(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

TEST(NumberFormat, patterns_of_boxes_grids_and_forms) {
    struct Case {
        const char16_t* value;
        const char16_t* pattern;
        const char16_t* text;
    };
    // Places marked # appear only when needed, so 1.5 under "#,##0.##" stays "1.5", while "0.00"
    // always prints two. "Standard" acts like "#,##0.00" in either letter case. The doubled
    // backslash is a single character in the pattern, and it is copied in front of the number.
    const Case cases[] = {
        {u"0", u"#,###", u""},
        {u"1234", u"#,###", u"1,234"},
        {u"-1234567", u"#,###", u"-1,234,567"},
        {u"0.4", u"#,###", u""},
        {u"0", u"#,##0", u"0"},
        {u"1234.5", u"#,##0", u"1,235"},  // halves away from zero
        {u"-1234.5", u"#,##0", u"-1,235"},
        {u"-0.4", u"#,##0", u"0"},  // no sign on a zero
        {u"1234.5", u"#,##0.00", u"1,234.50"},
        {u"0", u"0.00", u"0.00"},
        {u"1234.005", u"0.00", u"1234.01"},
        {u"12345678901", u"##,###,###,##0", u"12,345,678,901"},
        {u"1234567", u"##,###,##0", u"1,234,567"},
        {u"12345", u"####0", u"12345"},
        {u"0", u"####0", u"0"},
        {u"0", u"##", u""},
        {u"-12", u"##", u"-12"},
        {u"1234.567", u"Standard", u"1,234.57"},
        {u"0", u"standard", u"0.00"},
        {u"12345", u"\\#,##0", u"\\12,345"},
        {u"1.5", u"#,##0.##", u"1.5"},
        {u"100", u"", u"100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.value).toStdString() + " " + q(c.pattern).toStdString());
        // The parse result is dereferenced unchecked, so each value in the table must be a text
        // that Money::parse accepts.
        const Money value = *Money::parse(q(c.value));
        EXPECT_EQ(formatNumber(value, q(c.pattern)), q(c.text));
    }
}

TEST(NumberFormat, plain_numbers_and_stored_values) {
    EXPECT_EQ(formatNumber(std::int64_t(987654321), q(u"#,###")), q(u"987,654,321"));
    EXPECT_EQ(formatNumber(2.5, q(u"#,##0")), q(u"3"));
    EXPECT_EQ(formatNumber(0.0, q(u"#,###")), QString());
    EXPECT_EQ(formatValue(QVariant(), q(u"#,##0")), QString());
    EXPECT_EQ(formatValue(QVariant(0), q(u"#,###")), QString());
    // Stored text with grouping commas is read as a number and formatted again, while text that is
    // no number, like the one below, passes through unchanged.
    EXPECT_EQ(formatValue(QVariant(q(u"1,234")), q(u"#,##0.00")), q(u"1,234.00"));
    EXPECT_EQ(formatValue(QVariant(q(u"合計")), q(u"#,##0")), q(u"合計"));
}

TEST(NumberFormat, yen_mark_before_an_amount) {
    // The mark is added to text that is already formatted, so the pattern itself needs no currency
    // sign.
    EXPECT_EQ(withYenMark(formatNumber(std::int64_t(12345), q(u"#,##0"))), q(u"¥12,345"));
}

// A value is rounded once, straight to the pattern's places: never first to ten-thousandths
// and then again. Values far beyond 64 bits format digit for digit.
TEST(NumberFormat, rounds_once_and_formats_any_size) {
    // Rounding 9.4999542 to four places first would give 9.5000 and then 10, but rounding once
    // gives 9. In the row ending in .995 the carry runs through all twenty nines and adds a digit.
    // 1e20 and that row are larger than any 64-bit integer, so they cannot be formatted by way of
    // one.
    const struct {
        QVariant value;
        const char16_t* pattern;
        const char16_t* text;
    } cases[] = {
        {QVariant(9.4999542), u"#,##0", u"9"},
        {QVariant(-9.4999542), u"#,##0", u"-9"},
        {QVariant(q(u"9.49995")), u"#,##0", u"9"},
        {QVariant(2.675), u"0.00", u"2.68"},  // the decimal as written, not its binary neighbour
        {QVariant(-0.5), u"#,##0", u"-1"},
        {QVariant(-0.4999), u"#,##0", u"0"},
        {QVariant(qlonglong(INT64_MAX)), u"#,##0", u"9,223,372,036,854,775,807"},
        {QVariant(qlonglong(INT64_MIN)), u"#,##0", u"-9,223,372,036,854,775,808"},
        {QVariant(qulonglong(UINT64_MAX)), u"#,###", u"18,446,744,073,709,551,615"},
        {QVariant(1e20), u"#,##0.00", u"100,000,000,000,000,000,000.00"},
        {QVariant(q(u"99999999999999999999.995")), u"#,##0.00", u"100,000,000,000,000,000,000.00"},
        {QVariant(0.123456789), u"0.000000", u"0.123457"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.value, q(c.pattern)), q(c.text))
            << c.value.toString().toStdString() << " " << q(c.pattern).toStdString();

    // The largest Money keeps all four decimals here. Below, whole yen turn .5807 into a step away
    // from zero, from 477 to 478.
    EXPECT_EQ(formatNumber(Money::max(), q(u"#,##0.####")), q(u"922,337,203,685,477.5807"));
    EXPECT_EQ(formatNumber(-Money::max(), q(u"#,##0")), q(u"-922,337,203,685,478"));
    // INT64_MIN has no positive counterpart in 64 bits, so negating it to print the digits would
    // overflow.
    EXPECT_EQ(formatNumber(std::int64_t(INT64_MIN), q(u"#,###")), q(u"-9,223,372,036,854,775,808"));
    EXPECT_EQ(formatNumber(9.4999542, q(u"#,##0")), q(u"9"));
}
