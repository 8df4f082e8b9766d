/*
 * Checks how a marking rule fills the day cells of one calendar row. CalendarDays turns a billing
 * period into column captions, and SetMark売上 uses these with the rule, the weekday letters and the
 * quantity to change the row in place, totals included. The tests count the filled cells and
 * compare the totals, both for a full month and for one shorter than the grid. A weekday rule
 * without letters has to fail with a message and leave the row as it was.
 */
#include "calendar/daymarking.h"

#include <gtest/gtest.h>

#include "calendar/calendardays.h"
#include "support/testcontext.h"

namespace rivo::calendar {
namespace {

QStringList captionsOf(const QDate& start, const QDate& end) {
    const CalendarDays days(core::BillingPeriod{start, end});
    QStringList captions;
    for (int k = 0; k < CalendarDays::kColumns; ++k) captions << days.heading(k);
    return captions;
}

// April 2024: 30 days, Sundays on the 7th, 14th, 21st and 28th, Saturdays the day before.
QStringList april() { return captionsOf(QDate(2024, 4, 1), QDate(2024, 4, 30)); }

CalendarRow milkRow(const QVariant& price) {
    CalendarRow row = EmptyCalendarRow(1);
    row[kPos商品名] = QStringLiteral("牛乳");
    row[kPos単価] = price;
    return row;
}

// has_value() adds 1 for a day that holds a quantity and 0 for an empty one, so n counts cells and
// not units.
int filled(const CalendarRow& row) {
    int n = 0;
    for (int k = 0; k < kDayColumns; ++k) n += DayQuantityValue(row, k).has_value();
    return n;
}

TEST(DayMarking, rules_fill_the_days_of_the_period_and_total_the_row) {
    struct Case {
        const char16_t* mode;
        QString weekdays;
        std::optional<qint64> quantity;
        int cells;
        qint64 total;
    };
    // April 2024 has 4 Sundays and 4 Saturdays, which leaves 26 days without Sundays and 22
    // without weekends. It starts on a Monday, so 月水金 gives 5 + 4 + 4 = 13 days, and 13 × 3 = 39.
    const Case cases[] = {
        {kMarkAll, {}, 1, 30, 30},
        {kMarkNoSunday, {}, 2, 26, 52},
        {kMarkNoWeekend, {}, 1, 22, 22},
        {kMarkWeekdays, QStringLiteral("月水金"), 3, 13, 39},
        {kMarkAll, {}, std::nullopt, 30, 30},  // an empty quantity box marks 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.mode).toStdString());
        test::TestContext t;
        CalendarRow row = milkRow(150);
        // Under the rules that skip Sundays the 9 has to disappear altogether; if it stayed, the
        // count would be 27 instead of 26.
        row[kFirstDayPos + 6] = qint64(9);  // a hand entry on Sunday the 7th is replaced
        ASSERT_TRUE(
            SetMark売上(t.ctx(), row, april(), QString::fromUtf16(c.mode), c.weekdays, c.quantity));
        EXPECT_EQ(filled(row), c.cells);
        EXPECT_EQ(row[kPos数量計].toLongLong(), c.total);
        EXPECT_EQ(*Money::fromVariant(row[kPos金額]), Money::fromYen(150 * c.total));
    }
}

TEST(DayMarking, marking_stops_at_the_end_of_a_short_period) {
    test::TestContext t;
    CalendarRow row = milkRow(100);
    row[kFirstDayPos + 29] = qint64(5);  // beyond February: left alone
    ASSERT_TRUE(SetMark売上(t.ctx(), row, captionsOf(QDate(2023, 2, 1), QDate(2023, 2, 28)),
                            QString::fromUtf16(kMarkAll), {}, 1));
    // The 28 days of February plus the untouched cell at offset 29, the 30th column.
    EXPECT_EQ(filled(row), 29);
    EXPECT_EQ(row[kFirstDayPos + 29].toLongLong(), 5);
}

TEST(DayMarking, an_empty_price_counts_as_zero_so_no_old_amount_stays) {
    test::TestContext t;
    CalendarRow row = milkRow(QVariant());
    row[kPos金額] = Money::fromYen(4500).toVariant();  // the previous product's amount
    ASSERT_TRUE(SetMark売上(t.ctx(), row, april(), QString::fromUtf16(kMarkAll), {}, 1));
    EXPECT_EQ(row[kPos数量計].toLongLong(), 30);
    EXPECT_TRUE(Money::fromVariant(row[kPos金額]).value_or(Money()).isZero());
}

TEST(DayMarking, chosen_weekdays_without_a_letter_leave_the_row_and_say_so) {
    test::TestContext t;
    CalendarRow row = milkRow(100);
    row[kFirstDayPos] = qint64(4);
    // The whole row is copied so that the comparison also catches changes to totals or other
    // cells, not just to the 4 entered above.
    const CalendarRow before = row;
    EXPECT_FALSE(SetMark売上(t.ctx(), row, april(), QString::fromUtf16(kMarkWeekdays), {}, 1));
    EXPECT_EQ(row, before);
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, QStringLiteral("曜日が指定されていません"));
}

// Index 0 is Sunday and index 6 Saturday, so ticks at 0, 3 and 6 give 日水土. With no tick the text
// is empty, the case in which marking by weekday refuses.
TEST(DayMarking, ticked_letters_follow_the_week_from_sunday) {
    EXPECT_EQ(TickedLetters({true, false, false, true, false, false, true}),
              QStringLiteral("日水土"));
    EXPECT_EQ(TickedLetters({}), QString());
}

}  // namespace
}  // namespace rivo::calendar
