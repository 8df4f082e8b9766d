/*
 * Checks the two directions between a stored value and the text of a cell: formatCell for showing
 * it, parseCellInput for reading what was typed. Both take the column's format, and text that does
 * not fit the format passes through unchanged instead of being lost.
 */
#include "platform/grid/cellformat.h"

#include <gtest/gtest.h>

using rivo::grid::formatCell;
using rivo::grid::parseCellInput;

TEST(CellFormat, shows_values_under_each_format) {
    struct Case {
        QVariant value;
        const char* format;
        QString expected;
    };
    // Halves round away from zero, so 1234.5 gives 1,235 and -1234.5 gives -1,235. A value that
    // rounds to zero loses its minus sign, and "#,###" shows zero as blank where "#,##0" shows 0.
    const Case cases[] = {
        {0, "#,###", ""},
        {1234567, "#,###", "1,234,567"},
        {1234.5, "#,###", "1,235"},
        {-1234.5, "#,###", "-1,235"},
        {QVariant(), "#,###", ""},
        {0, "#,##0", "0"},
        {-0.4, "#,##0", "0"},
        {12345678901LL, "##,###,###,##0", "12,345,678,901"},
        {1234.5, "Standard", "1,234.50"},
        {0, "Standard", "0.00"},
        {"1234.005", "0.00", "1234.01"},
        {"abc", "#,###", "abc"},
        {"2026-12-17", "yyyy/mm/dd", "2026/12/17"},
        {"2026-12-17 10:00:00", "yy/mm/dd", "26/12/17"},
        {"2019-05-01", "ggg ee年mm月dd日", QStringLiteral("令和 01年05月01日")},
        {"2019-04-30", "gee/mm/dd", "H31/04/30"},
        {"1989-01-08", "gee/mm/dd", "H01/01/08"},
        {"not a date", "yyyy/mm/dd", "not a date"},
        {"text", "", "text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatCell(c.value, QString::fromUtf8(c.format)).toStdString(),
                  c.expected.toStdString())
            << c.value.toString().toStdString() << " as " << c.format;
}

TEST(CellFormat, typed_text_becomes_null_number_or_text) {
    EXPECT_FALSE(parseCellInput("", "#,###").isValid());
    EXPECT_FALSE(parseCellInput("", "").isValid());
    EXPECT_EQ(parseCellInput("1,234", "#,###"), QVariant(qlonglong(1234)));
    EXPECT_EQ(parseCellInput("１２.５", "Standard"), QVariant(12.5));
    EXPECT_EQ(parseCellInput("abc", "#,###"), QVariant("abc"));
    // Without a number format the text stays text, so leading zeros of a code survive.
    EXPECT_EQ(parseCellInput("0012", ""), QVariant("0012"));
}
