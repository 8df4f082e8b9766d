/*
 * Exercises the rules for a single day cell on plain CalendarRow values, with no window involved.
 * Typed text goes through ParseDayCell, an edited cell is corrected in place by DayCellEdited, and
 * RecalcRow brings quantity and amount up to date. The rows start with a product name and a price
 * because an edit keeps a quantity only where both are present. Double clicks and the rounding of
 * list prices are checked next to these.
 */
#include "calendar/daycell.h"

#include <gtest/gtest.h>

namespace rivo::calendar {
namespace {

CalendarRow productRow(const QVariant& price) {
    CalendarRow row = EmptyCalendarRow(1);
    row[kPos商品名] = QStringLiteral("牛乳");
    row[kPos単価] = price;
    return row;
}

TEST(DayCell, typed_text_is_taken_only_as_a_16_bit_whole_number) {
    // stored has three outcomes: a number when the text is taken, an invalid QVariant when the
    // input empties the cell, and nullopt when the text is refused. Empty input is therefore
    // accepted, while 40000 is not.
    struct Case {
        QVariant typed;
        std::optional<QVariant> stored;
    };
    const Case cases[] = {
        {QStringLiteral("12"), QVariant(qint64(12))},
        {QStringLiteral(" 3 "), QVariant(qint64(3))},
        {QStringLiteral("-32768"), QVariant(qint64(-32768))},
        {QStringLiteral("32767"), QVariant(qint64(32767))},
        {QStringLiteral(""), QVariant()},
        {QVariant(), QVariant()},
        {QStringLiteral("a"), std::nullopt},
        {QStringLiteral("1.5"), std::nullopt},
        {QStringLiteral("40000"), std::nullopt},
        {QStringLiteral("-32769"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toString().toStdString());
        const auto got = ParseDayCell(c.typed);
        ASSERT_EQ(got.has_value(), c.stored.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.stored);
        }
    }
}

TEST(DayCell, an_edit_empties_zero_and_cells_of_rows_without_price_or_product) {
    struct Case {
        QVariant name, price, typed;
        QVariant kept;
        int points;
    };
    const QString milk = QStringLiteral("牛乳");
    // points follows the typed value, not the kept one: the last row loses its 12 for want of a
    // product and still returns 10, while one digit, zero or nothing returns 12.
    const Case cases[] = {
        {milk, 150, qint64(3), qint64(3), 12},
        {milk, 150, qint64(12), qint64(12), 10},
        {milk, 150, qint64(0), QVariant(), 12},
        {milk, 150, QVariant(), QVariant(), 12},
        {milk, QVariant(), qint64(3), QVariant(), 12},
        {QVariant(), 150, qint64(12), QVariant(), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toString().toStdString());
        CalendarRow row = productRow(c.price);
        row[kPos商品名] = c.name;
        // The typed value must be in the row before the call, which corrects it there.
        // DayCellEdited takes the bare day offset, the row index needs kFirstDayPos added.
        row[kFirstDayPos + 4] = c.typed;
        EXPECT_EQ(DayCellEdited(row, 4), c.points);
        EXPECT_EQ(row[kFirstDayPos + 4].isValid(), c.kept.isValid());
        if (c.kept.isValid()) {
            EXPECT_EQ(row[kFirstDayPos + 4].toLongLong(), c.kept.toLongLong());
        }
    }
}

TEST(DayCell, quantities_total_and_price_an_edited_row) {
    CalendarRow row = productRow(150);
    row[kFirstDayPos] = qint64(2);
    row[kFirstDayPos + 9] = qint64(3);
    // The cells were written directly, so the totals need this call: 2 + 3 = 5, and 5 × 150 = 750
    // yen.
    RecalcRow(row);
    EXPECT_EQ(row[kPos数量計].toLongLong(), 5);
    EXPECT_EQ(*Money::fromVariant(row[kPos金額]), Money::fromYen(750));
    row[kPos単価] = QVariant();  // emptying the price keeps the quantities
    RecalcRow(row);
    EXPECT_EQ(row[kPos数量計].toLongLong(), 5);
    EXPECT_TRUE(Money::fromVariant(row[kPos金額]).value_or(Money()).isZero());
}

// The result is true only for a day cell of a row with a product; false still empties the cell
// that was clicked.
TEST(DayCell, double_click_toggles_a_day_of_a_product_row_and_empties_anything_else) {
    CalendarRow row = productRow(150);
    EXPECT_TRUE(DoubleClickCell(row, kFirstDayPos + 2));
    EXPECT_EQ(row[kFirstDayPos + 2].toLongLong(), 1);
    EXPECT_TRUE(DoubleClickCell(row, kFirstDayPos + 2));
    EXPECT_FALSE(row[kFirstDayPos + 2].isValid());

    EXPECT_FALSE(DoubleClickCell(row, kPos商品名));
    EXPECT_FALSE(row[kPos商品名].isValid());
    row[kFirstDayPos + 3] = qint64(4);
    EXPECT_FALSE(DoubleClickCell(row, kFirstDayPos + 3));  // no product any more
    EXPECT_FALSE(row[kFirstDayPos + 3].isValid());
}

TEST(DayCell, list_prices_round_halves_to_even) {
    // Only exact halves go to the even neighbour: 1234.5 falls to 1234 and 1235.5 rises to 1236,
    // but 1234.51 is past the half and becomes 1235.
    const std::pair<Money, qint64> cases[] = {
        {Money::parse(QStringLiteral("1234.5")).value(), 1234},
        {Money::parse(QStringLiteral("1235.5")).value(), 1236},
        {Money::parse(QStringLiteral("1234.51")).value(), 1235},
        {Money::parse(QStringLiteral("99.4")).value(), 99},
    };
    for (const auto& [price, whole] : cases) EXPECT_EQ(WholeListPrice(price), whole);
}

}  // namespace
}  // namespace rivo::calendar
