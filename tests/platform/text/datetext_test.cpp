/*
 * Checks formatDate and parseDate as a pair, over Japanese eras and Western years, and the formats
 * that dateBoxFormats picks from the era setting. The first test sends each date to text and back,
 * so a format has to be readable as well as printable. The later ones cover looser typed input,
 * refused input and the supported range, which runs from 1868-09-08 to 2099-12-31.
 */
#include "platform/text/datetext.h"

#include <gtest/gtest.h>

using namespace rivo::text;

namespace {

QString q(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

TEST(DateText, formats_every_display_format_and_reads_it_back) {
    struct Case {
        QDate date;
        const char16_t* format;
        const char16_t* text;
    };
    const Case cases[] = {
        // Era boundaries: Meiji's first day, Taisho, Showa, Heisei and Reiwa changes.
        {{1868, 9, 8}, u"g ee年mm月dd日", u"M 01年09月08日"},
        {{1912, 7, 29}, u"g ee/mm/dd", u"M 45/07/29"},
        {{1912, 7, 30}, u"g ee/mm/dd", u"T 01/07/30"},
        {{1926, 12, 24}, u"gggee年mm月dd日", u"大正15年12月24日"},
        {{1926, 12, 25}, u"gggee年mm月dd日", u"昭和01年12月25日"},
        {{1989, 1, 7}, u"gee/mm/dd", u"S64/01/07"},
        {{1989, 1, 8}, u"gee/mm/dd", u"H01/01/08"},
        {{2004, 4, 1}, u"gggee年mm月dd日", u"平成16年04月01日"},
        {{2019, 4, 30}, u"ggg ee年mm月dd日", u"平成 31年04月30日"},
        {{2019, 5, 1}, u"ggg ee年mm月dd日", u"令和 01年05月01日"},
        {{2099, 12, 31}, u"gee/mm/dd", u"R81/12/31"},
        // The Western and short forms.
        {{2026, 12, 17}, u"yyyy/mm/dd", u"2026/12/17"},
        {{2026, 12, 17}, u"yy/mm/dd", u"26/12/17"},
        {{2005, 1, 9}, u"yy/mm/dd", u"05/01/09"},
        {{2026, 12, 17}, u"yyyy年mm月dd日", u"2026年12月17日"},
        {{2026, 12, 17}, u"ee/mm/dd", u"08/12/17"},
        {{2026, 12, 17}, u"yyyymmdd", u"20261217"},
        {{2026, 12, 1}, u"yy/mm", u"26/12"},
        {{2026, 12, 1}, u"gee/mm", u"R08/12"},
        {{2026, 12, 1}, u"ggg ee年 mm月", u"令和 08年 12月"},
        {{2026, 12, 1}, u"yyyy年 mm月", u"2026年 12月"},
        {{2026, 12, 17}, u"mm/dd", u"12/17"},
    };
    // Fills in what a format leaves out: "12/17" under "mm/dd" has no year and takes 2026 from
    // here. Rows without a day use dates on the first of the month, because the text cannot carry
    // any other day back.
    const QDate reference(2026, 1, 1);
    for (const Case& c : cases) {
        const QString format = q(c.format);
        SCOPED_TRACE(format.toStdString() + " " + q(c.text).toStdString());
        EXPECT_EQ(formatDate(c.date, format), q(c.text));
        // "08/12/17" under "ee/mm/dd" names no era and must still come back as 2026, which is
        // Reiwa 8 (2018 + 8).
        EXPECT_EQ(parseDate(q(c.text), format, reference), c.date);
    }
}

// Both dates lie one day outside the range, and they and the invalid date give empty text instead
// of a wrong era.
TEST(DateText, outside_the_range_there_is_no_era_text) {
    EXPECT_EQ(formatDate(QDate(1868, 9, 7), q(u"gee/mm/dd")), QString());
    EXPECT_EQ(formatDate(QDate(2100, 1, 1), q(u"ggg ee年mm月dd日")), QString());
    EXPECT_EQ(formatDate(QDate(), q(u"yyyy/mm/dd")), QString());
}

TEST(DateText, reads_what_operators_type) {
    struct Case {
        const char16_t* text;
        const char16_t* format;
        QDate date;
    };
    // Era years are counted from the era's first year, even past its end: Heisei 1 is 1989, so H31
    // is 1988 + 31 = 2019, although 1 May 2019 already belongs to Reiwa. Two-digit Western years
    // up to 49 fall in the 2000s and 50 falls in 1950. Full-width digits, spaces, small era
    // letters and a four-digit year under "yy" are accepted.
    const Case cases[] = {
        {u"H31/5/1", u"gee/mm/dd", {2019, 5, 1}},  // an era year past its end runs on
        {u"平成 32年01月01日", u"ggg ee年mm月dd日", {2020, 1, 1}},
        {u"h 1/1/8", u"gee/mm/dd", {1989, 1, 8}},
        {u"r 1 / 5 / 1", u"g ee/mm/dd", {2019, 5, 1}},
        {u"令和０８年１２月１７日", u"gggee年mm月dd日", {2026, 12, 17}},
        {u"R02/02/29", u"gee/mm/dd", {2020, 2, 29}},
        {u"49/01/01", u"yy/mm/dd", {2049, 1, 1}},  // the fixed two-digit window
        {u"50/01/01", u"yy/mm/dd", {1950, 1, 1}},
        {u"2026/12/17", u"yy/mm/dd", {2026, 12, 17}},
        {u"２６／１２／１７", u"yy/mm/dd", {2026, 12, 17}},
        {u"2099/12/31", u"yyyy/mm/dd", {2099, 12, 31}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDate(q(c.text), q(c.format)), c.date) << q(c.text).toStdString();
}

TEST(DateText, refuses_texts_that_are_no_date_in_range) {
    struct Case {
        const char16_t* text;
        const char16_t* format;
    };
    // Each row breaks one rule. R01 is 2019, which is no leap year, so 29 February is refused, and
    // era years start at 1, so H00 is too. Trailing characters and separators that differ from the
    // format are also refused.
    const Case cases[] = {
        {u"", u"yy/mm/dd"},
        {u"26/13/01", u"yy/mm/dd"},
        {u"26/02/30", u"yy/mm/dd"},
        {u"26/12/17x", u"yy/mm/dd"},
        {u"26-12-17", u"yy/mm/dd"},
        {u"R01/02/29", u"gee/mm/dd"},
        {u"X01/01/01", u"gee/mm/dd"},
        {u"H00/01/01", u"gee/mm/dd"},
        {u"1868/09/07", u"yyyy/mm/dd"},
        {u"2100/01/01", u"yyyy/mm/dd"},
        {u"12/17", u"mm/dd"},  // no year and no reference
    };
    // No reference date is passed, which is why "12/17" has no year to fall back on.
    for (const Case& c : cases)
        EXPECT_FALSE(parseDate(q(c.text), q(c.format)).has_value()) << q(c.text).toStdString();
}

TEST(DateText, era_setting_chooses_the_date_box_formats) {
    const DateBoxFormats western = dateBoxFormats(q(u"西暦"));
    EXPECT_EQ(western.edit, q(u"yy/mm/dd"));
    EXPECT_EQ(western.display, q(u"yy/mm/dd"));
    EXPECT_EQ(western.calendarTitle, q(u"yyyy年 mm月"));
    // An empty setting must act like 和暦, so era formats are the default when nothing has been
    // chosen.
    for (const char16_t* setting : {u"和暦", u""}) {
        SCOPED_TRACE(q(setting).toStdString());
        const DateBoxFormats era = dateBoxFormats(q(setting));
        EXPECT_EQ(era.edit, q(u"ggg ee年mm月dd日"));
        EXPECT_EQ(era.display, q(u"ggg ee年mm月dd日"));
        EXPECT_EQ(era.calendarTitle, q(u"ggg ee年 mm月"));
    }
}
