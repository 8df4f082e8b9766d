/*
 * Checks what formatValue makes of a value and a display pattern when numbers, dates, texts and
 * null all come in through the same two arguments. A single loop runs one table, so a new rule
 * needs only a new row. Text that the pattern cannot read as a number or date is expected back
 * unchanged, as with "abc" or "13/45/99".
 */
#include "platform/report/valueformat.h"

#include <gtest/gtest.h>

#include <QDate>

using rivo::report::formatValue;

namespace {

// The format and expected texts are UTF-8 bytes, decoded in the loop because some rows hold
// Japanese. The value is a QVariant so that a row can also fix the stored type, since 1234567 and
// "1,234" must both format as numbers.
struct Case {
    const char* format;
    QVariant value;
    const char* expected;
};

TEST(ValueFormat, number_and_date_patterns) {
    // A pattern without a 0 shows nothing for zero, and rounding comes first: 0.4 under "#,###"
    // becomes 0 and then empty text, while "#,##0" shows "0". Halves round away from zero, so -2.5
    // gives "-3". A result that rounds to zero loses its sign: -0.004 under "0.00" gives "0.00".
    const Case cases[] = {
        {"#,###", 0, ""},
        {"#,###", 1234567, "1,234,567"},
        {"#,###", -1234, "-1,234"},
        {"#,###", QStringLiteral("1,234"), "1,234"},
        {"#,###", QStringLiteral("0"), ""},
        {"#,###", 0.4, ""},
        {"#,###", 2.5, "3"},
        {"#,###", -2.5, "-3"},
        {"#,##0", 0, "0"},
        {"#,##0", 999, "999"},
        {"#,##0", 1000, "1,000"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0.00", QStringLiteral("0.125"), "0.13"},
        {"#,##0.00", 0, "0.00"},
        {"0.00", 1234.5, "1234.50"},
        {"0.00", -0.004, "0.00"},
        {"##,###,###,##0", 12345678901LL, "12,345,678,901"},
        {"##,###,###,##0", 0, "0"},
        {"#,##0", 9.4999542, "9"},  // rounded once, not first to four places
        {"#,##0", QVariant(qlonglong(INT64_MAX)), "9,223,372,036,854,775,807"},
        {"Standard", 1234, "1,234.00"},
        {"#,###", QStringLiteral("abc"), "abc"},
        {"#,###", QVariant(), ""},
        {"", QStringLiteral("as is"), "as is"},
        {"", 12, "12"},
        {"mm/dd", QDate(2026, 3, 7), "03/07"},
        {"mm/dd", QStringLiteral("2026/12/17"), "12/17"},
        {"yyyy/mm/dd", QStringLiteral("2026-01-02"), "2026/01/02"},
        {"yy/mm/dd", QDate(2009, 10, 5), "09/10/05"},
        {"mm/dd", QStringLiteral("not a date"), "not a date"},
        {"g ee/mm/dd", QDate(2019, 5, 1), "R 01/05/01"},
        {"g ee/mm/dd", QStringLiteral("2019/04/30"), "H 31/04/30"},
        // The date texts drivers write, read back whatever style the setting gave them.
        {"mm/dd", QStringLiteral("01/05/20"), "05/20"},
        {"yyyy/mm/dd", QStringLiteral("H13/05/20"), "2001/05/20"},
        {"mm/dd", QStringLiteral("R08/12/17"), "12/17"},
        {"yy/mm/dd", QStringLiteral("平成 13年05月20日"), "01/05/20"},
        {"ee/mm/dd", QStringLiteral("令和08年12月17日"), "08/12/17"},
        {"gggee年mm月dd日", QStringLiteral("2026/12/17 10:00:00"), "令和08年12月17日"},
        {"mm/dd", QStringLiteral("13/45/99"), "13/45/99"},
    };
    // The rows share one source line, so the streamed format and value are what identify a failing
    // row.
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
            << c.format << " " << c.value.toString().toStdString();
}

}  // namespace
