/*
 * Feeds typed values to the rules for price, check and count cells and compares what would be
 * stored. A rule answers a refusal with an empty optional and a cleared cell with a null value;
 * or_ turns the first into kRefused, so one table can hold both.
 */
#include "masters/cellrules.h"

#include <gtest/gtest.h>

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
// A text, so it equals neither the numbers nor the null the tables expect.
const QVariant kRefused(QStringLiteral("refused"));

QVariant or_(const std::optional<QVariant>& v) { return v ? *v : kRefused; }

TEST(CellRules, prices_beyond_the_range_become_zero_and_letters_are_refused) {
    struct Case {
        QVariant typed;
        QVariant stored;
    };
    // The range ends at 999999999.99 either way. -999999999.991 is already beyond it and is not
    // rounded back in. Full-width digits count as digits.
    const Case cases[] = {
        {u("1,234"), 1234},
        {u("999999999.99"), 999999999.99},
        {u("-999999999.99"), -999999999.99},
        {u("1000000000"), 0},
        {u("-999999999.991"), 0},
        {u("99999999999999999999999"), 0},
        {u("１２０"), 120},
        {u(""), QVariant()},
        {QVariant(), QVariant()},
        {u("abc"), kRefused},
        {u("12円"), kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toString().toStdString());
        EXPECT_EQ(or_(PriceCellValue(c.typed)), c.stored);
    }
}

TEST(CellRules, check_cells_take_yes_or_no_only) {
    struct Case {
        QVariant typed;
        QVariant stored;
    };
    // -1 is a yes like 1 and is stored as 1; an empty cell is refused, not taken as no.
    const Case cases[] = {{true, 1},       {false, 0},
                          {-1, 1},         {u("-1"), 1},
                          {0, 0},          {u("True"), 1},
                          {u("False"), 0}, {u("x"), kRefused},
                          {2, kRefused},   {QVariant(), kRefused}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toString().toStdString());
        EXPECT_EQ(or_(CheckCellValue(c.typed)), c.stored);
    }
    // The two grids' double-clicks differ only on an empty cell.
    EXPECT_EQ(ToggledProductCheck(0), QVariant(1));
    EXPECT_EQ(ToggledProductCheck(1), QVariant(0));
    // An empty cell is treated as ticked here and as unticked by ToggledCodeCheck.
    EXPECT_EQ(ToggledProductCheck(QVariant()), QVariant(0));
    EXPECT_EQ(ToggledCodeCheck(1), QVariant(0));
    EXPECT_EQ(ToggledCodeCheck(0), QVariant(1));
    EXPECT_EQ(ToggledCodeCheck(QVariant()), QVariant(1));
}

TEST(CellRules, counts_are_whole_numbers_of_the_field) {
    EXPECT_EQ(or_(CountCellValue(u("20"))), QVariant(qint64(20)));
    EXPECT_EQ(or_(CountCellValue(u(""))), QVariant());
    EXPECT_EQ(or_(CountCellValue(u("32767"))), QVariant(qint64(32767)));
    // Past the range a count is refused, where a price becomes zero.
    for (const char* bad : {"1.5", "32768", "abc"})
        EXPECT_EQ(or_(CountCellValue(u(bad))), kRefused);
}

}  // namespace
}  // namespace rivo::masters
