/*
 * Checks the work table behind the calendar's detail rows: its column order, the shifting of rows
 * on insert and delete, and the clearing of quantities. The row tests write a full set with
 * WriteCalendarRows, run an operation on the table and read the set back, so they judge what is
 * stored and not a list in memory. The table keeps five rows numbered from 1; deleting one moves
 * the later rows up and leaves an empty row at the end.
 */
#include "calendar/calendarworktable.h"

#include <gtest/gtest.h>

#include "support/testcontext.h"

namespace rivo::calendar {
namespace {

// Five rows named "A".."E", each with its letter's position as quantity on day 1.
QList<CalendarRow> filledRows() {
    QList<CalendarRow> rows;
    for (int line = 1; line <= kCalendarRows; ++line) {
        CalendarRow row = EmptyCalendarRow(line);
        row[kPos商品名] = QString(QChar('A' + line - 1));
        row[kPos単価] = 100;
        row[kFirstDayPos] = line;
        // Forms the row totals, so row n has an amount of n * 100, which later checks rely on.
        RecalcRow(row);
        rows << row;
    }
    return rows;
}

// The names of rows 1..5 ("-" for a row without one), checking the numbering on the way.
QString names(db::Database& work) {
    QString out;
    const QList<CalendarRow> rows = ReadCalendarRows(work).value();
    EXPECT_EQ(rows.size(), kCalendarRows);
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][kPos行番号].toInt(), i + 1);
        out += IsNamedRow(rows[i]) ? rows[i][kPos商品名].toString() : QStringLiteral("-");
    }
    return out;
}

class CalendarWorkTable : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no test runs on missing
    // tables.
    void SetUp() override { ASSERT_TRUE(EnsureCalendarWorkTables(t->WorkDb)); }
    test::TestContext t;
};

TEST_F(CalendarWorkTable, fields_keep_their_fixed_positions) {
    const QList<db::ColumnInfo> columns = t->WorkDb.columns(kCalendarTable);
    ASSERT_EQ(columns.size(), kCalendarFieldCount);
    // Rows are read and written by position, so the constants have to match the table's column
    // order, and the 31 day columns have to be adjacent.
    EXPECT_EQ(columns[kFirstDayPos].name, QStringLiteral("日数1"));
    EXPECT_EQ(columns[kFirstDayPos + 30].name, QStringLiteral("日数31"));
    EXPECT_EQ(columns[kPos非課税].name, QStringLiteral("非課税"));
    EXPECT_EQ(columns[kPosクイック].name, QStringLiteral("クイック"));
    ASSERT_TRUE(Clearカレンダ明細(t->WorkDb));
    EXPECT_EQ(names(t->WorkDb), QStringLiteral("-----"));
}

TEST_F(CalendarWorkTable, insert_delete_and_clear_keep_five_numbered_rows) {
    struct Case {
        const char* op;
        int line;
        const char* after;
    };
    const Case cases[] = {
        {"delete", 2, "ACDE-"},
        {"delete", 5, "ABCD-"},
        {"delete", 1, "BCDE-"},
        {"insert-after-delete", 3, "AB-CD"},
        {"insert-after-delete", 5, "ABCD-"},
        {"insert-after-delete", 1, "-ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.line));
        ASSERT_TRUE(WriteCalendarRows(t->WorkDb, filledRows()));
        if (QByteArray(c.op) == "delete") {
            ASSERT_TRUE(DeleteLine(t->WorkDb, c.line));
        } else {
            ASSERT_TRUE(DeleteLine(t->WorkDb, 5));
            ASSERT_TRUE(InsertLine(t.ctx(), c.line));
        }
        EXPECT_EQ(names(t->WorkDb), QString::fromLatin1(c.after));
    }
    // The moved rows carry every field, the emptied row none but its number.
    const QList<CalendarRow> rows = ReadCalendarRows(t->WorkDb).value();
    // The last case left "-ABCD", so A with its quantity 1 and amount 100 now stands in the second
    // row.
    EXPECT_EQ(rows[1][kFirstDayPos].toInt(), 1);
    EXPECT_EQ(rows[1][kPos金額].toInt(), 100);
    // Starts at 1 because position 0 holds the row number, which the emptied row keeps.
    for (int pos = 1; pos < kCalendarFieldCount; ++pos) EXPECT_FALSE(rows[0][pos].isValid()) << pos;
}

TEST_F(CalendarWorkTable, insert_is_refused_while_row_5_holds_a_product) {
    ASSERT_TRUE(WriteCalendarRows(t->WorkDb, filledRows()));
    EXPECT_FALSE(InsertLine(t.ctx(), 3));
    EXPECT_EQ(names(t->WorkDb), QStringLiteral("ABCDE"));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text,
              QStringLiteral("明細は5行までです。最後の行が空いていないため行を挿入できません。"));
}

TEST_F(CalendarWorkTable, quantity_clear_and_recalculation) {
    QList<CalendarRow> rows = filledRows();
    rows[1][kFirstDayPos + 4] = 3;  // B: 2 + 3 at 100
    RecalcRow(rows[1]);
    EXPECT_EQ(rows[1][kPos数量計].toInt(), 5);
    EXPECT_EQ(rows[1][kPos金額].toInt(), 500);
    ASSERT_TRUE(WriteCalendarRows(t->WorkDb, rows));

    ASSERT_TRUE(ClearRowQuantities(t->WorkDb, 2));
    rows = ReadCalendarRows(t->WorkDb).value();
    // A cleared day reads back as no value, while the row's quantity total and amount become 0.
    for (int k = 0; k < kDayColumns; ++k) EXPECT_FALSE(DayQuantityValue(rows[1], k)) << k;
    EXPECT_EQ(rows[1][kPos数量計].toInt(), 0);
    EXPECT_EQ(rows[1][kPos金額].toInt(), 0);
    EXPECT_EQ(rows[1][kPos商品名].toString(), QStringLiteral("B"));
    // Row C keeps 3 * 100, so the clearing stayed within its row.
    EXPECT_EQ(rows[2][kPos金額].toInt(), 300);

    // No price, or a price with no quantity, gives an amount of 0.
    CalendarRow row = EmptyCalendarRow(1);
    // The price is left unset here; the quantity is still totalled.
    row[kFirstDayPos] = 4;
    RecalcRow(row);
    EXPECT_EQ(row[kPos数量計].toInt(), 4);
    EXPECT_EQ(row[kPos金額].toInt(), 0);
}

TEST_F(CalendarWorkTable, hidden_days_lose_their_quantities) {
    QList<CalendarRow> rows = filledRows();
    rows[0][kFirstDayPos + 30] = 7;  // A: day 31 and day 1
    ASSERT_TRUE(WriteCalendarRows(t->WorkDb, rows));
    QList<bool> shown(kDayColumns, true);
    shown[30] = false;
    ASSERT_TRUE(DropHiddenDays(t->WorkDb, shown));
    rows = ReadCalendarRows(t->WorkDb).value();
    // Only the quantity of the hidden day goes: row A keeps 1 from day 1, and row E its 5.
    EXPECT_FALSE(DayQuantityValue(rows[0], 30));
    EXPECT_EQ(rows[0][kPos数量計].toInt(), 1);
    EXPECT_EQ(rows[0][kPos金額].toInt(), 100);
    EXPECT_EQ(rows[4][kPos数量計].toInt(), 5);
}

}  // namespace
}  // namespace rivo::calendar
