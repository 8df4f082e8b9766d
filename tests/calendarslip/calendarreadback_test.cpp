/*
 * Checks that Read売伝カレンダ rebuilds on the screen what Entry売伝カレンダ stored. registerOver fills the
 * boxes and the work table, keeps a copy of the screen and registers it as slip 30; a test then
 * enters the number, reads the slip back and compares boxes, column dates and work table rows. The
 * other cases cover a number held by a sales slip and a stored row that fits none of the columns.
 */
#include "calendarslip/calendarreadback.h"

#include <gtest/gtest.h>

#include "calendar/calendarworktable.h"
#include "calendarslip/calendarregistration.h"
#include "scriptedcalendarview.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using calendarslip::CalendarReadOutcome;

namespace {

// Registers a slip over `period` with closing day `closing` (empty: none), two products and a
// payment, and returns what the screen showed.
calendarslip::CalendarSlip registerOver(TestContext& t, ScriptedCalendarView& view,
                                        const core::BillingPeriod& period, const QString& closing) {
    t.setNow(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
    view.clearCalendar(false);
    auto& s = view.boxes();
    s.txt伝票番号 = QStringLiteral("30");
    s.txtTime = QStringLiteral("07:00:00");
    s.cmb顧客名 = QStringLiteral("山田");
    s.cmbグループ名 = QStringLiteral("本町");
    s.txt締日 = closing;
    s.txt住所1 = QStringLiteral("本町1-1");
    s.txt入金 = QStringLiteral("700");
    s.txt入金日付 = period.end;
    // The clock stands in March, so the columns are set to the wanted period here; the day offsets
    // below count from its start.
    view.setDays(period);
    // 12 + 3 of 牛乳 at 120 make 1,800, and 3 + 1 of パン at 80 make 320. Offset 27 is the 28th
    // column, which even a February has.
    view.putRow(1, QStringLiteral("牛乳"), 120, {{0, 12}, {27, 3}});
    view.putRow(2, QStringLiteral("パン"), 80, {{0, 3}, {5, 1}});
    // Copied before registering, so later comparisons are against the screen as filled in,
    // whatever the registration does to it.
    const calendarslip::CalendarSlip shown = view.slip();
    // EXPECT and not ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(calendarslip::Entry売伝カレンダ(t.ctx(), view),
              calendarslip::CalendarRegisterOutcome::Registered);
    return shown;
}

}  // namespace

// For every closing day and a typed start, the read-back lays out the columns the slip was
// posted under and everything comes back.
TEST(CalendarReadback, round_trip_for_every_closing_day_and_a_typed_start) {
    struct Case {
        QString closing;
        core::BillingPeriod period;
    };
    QList<Case> cases;
    for (int day = 0; day <= 31; ++day) {
        const QString closing = QString::number(day);
        // Most closing days take the start of the billing period that holds 10 February; day 1 is
        // given 1 February directly. PostedPeriod then supplies the period for that start and
        // closing day.
        const core::BillingPeriod period = calendarslip::PostedPeriod(
            day == 1 ? QDate(2024, 2, 1) : core::CalcBillingPeriod(QDate(2024, 2, 10), day).start,
            day);
        cases << Case{closing, period};
    }
    cases << Case{QString(), {QDate(2024, 2, 1), QDate(2024, 2, 29)}};
    // Closing day 20 would start a period on the 21st, so the columns from 7 February cannot be
    // found from the closing day alone.
    cases << Case{QStringLiteral("20"), {QDate(2024, 2, 7), QDate(2024, 3, 6)}};  // typed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closing.toStdString() + " " + c.period.start.toString().toStdString());
        // Each case needs its own database: slip 30 of the case before would otherwise still be
        // stored, and an unread slip is not replaced.
        TestContext t;
        ScriptedCalendarView view(t.ctx());
        const calendarslip::CalendarSlip shown = registerOver(t, view, c.period, c.closing);

        // Empties the screen first, so that whatever matches afterwards came from the stored slip.
        view.clearCalendar(false);
        view.boxes().txt伝票番号 = QStringLiteral("30");
        ASSERT_EQ(calendarslip::Read売伝カレンダ(t.ctx(), view), CalendarReadOutcome::Read);
        const calendarslip::CalendarSlip back = view.slip();
        EXPECT_EQ(back.txt開始, c.period.start);
        EXPECT_EQ(back.txt終了, c.period.end);
        EXPECT_EQ(back.columnDates, shown.columnDates);
        EXPECT_EQ(back.cmb顧客名, shown.cmb顧客名);
        EXPECT_EQ(back.cmbグループ名, shown.cmbグループ名);
        EXPECT_EQ(back.txt住所1, shown.txt住所1);
        EXPECT_EQ(back.txt締日, shown.txt締日);
        EXPECT_EQ(back.txt入金, QStringLiteral("700"));
        EXPECT_EQ(back.txt入金日付, c.period.end);
        EXPECT_EQ(back.txt合計, shown.txt合計);
        EXPECT_EQ(back.txt税計, shown.txt税計);
        const auto stored = calendar::ReadCalendarRows(t->WorkDb).value();
        // The work table keeps five rows although the slip fills two; the third is checked below
        // to be blank.
        ASSERT_EQ(stored.size(), 5);
        EXPECT_EQ(stored[0].value(calendar::kPos商品名).toString(), QStringLiteral("牛乳"));
        EXPECT_EQ(stored[0].value(calendar::kFirstDayPos + 0).toInt(), 12);
        EXPECT_EQ(stored[0].value(calendar::kFirstDayPos + 27).toInt(), 3);
        EXPECT_EQ(stored[0].value(calendar::kPos数量計).toInt(), 15);
        EXPECT_EQ(stored[1].value(calendar::kPos金額).toInt(), 320);
        EXPECT_FALSE(stored[2].value(calendar::kPos商品名).isValid());
        // Column 1 holds 12 then 3: the last placed decides.
        EXPECT_EQ(view.fontSizes.value(0), 12);
        EXPECT_EQ(view.fontSizes.value(27), 12);
        EXPECT_TRUE(t.messages().shown.size() == 1) << "only the completion message";
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// A sales slip's number clears the screen, keeps the number, turns it red, says nothing.
TEST(CalendarReadback, a_sales_slip_number_clears_and_turns_red) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    insertRow(t.ctx(), {.billName = QStringLiteral("佐藤"),
                        .at = QDateTime(QDate(2024, 3, 2), QTime(9, 0)),
                        .slip = 40,
                        .amount = yen(300),
                        .origin = QStringLiteral("U")});
    // Slip 40 goes straight into the ledger and header tables with origin U, so no sales
    // registration is needed.
    insertHeader(t.ctx(), 40, QStringLiteral("U"));
    view.boxes().txt伝票番号 = QStringLiteral("40");
    // Leaves a customer in the boxes and a product in the work table, so the test can tell that
    // both are cleared.
    view.boxes().cmb顧客名 = QStringLiteral("残っていた客");
    view.putRow(1, QStringLiteral("牛乳"), 100, {{0, 1}});
    EXPECT_EQ(calendarslip::Read売伝カレンダ(t.ctx(), view), CalendarReadOutcome::SalesSlip);
    EXPECT_TRUE(view.numberRed);
    EXPECT_EQ(view.slip().txt伝票番号, QStringLiteral("40"));
    EXPECT_TRUE(view.slip().cmb顧客名.isEmpty());
    EXPECT_FALSE(
        calendar::ReadCalendarRows(t->WorkDb).value()[0].value(calendar::kPos商品名).isValid());
    EXPECT_TRUE(t.messages().shown.isEmpty());
}

// A stored row outside the columns it is laid out under is reported: registering again would
// drop it.
TEST(CalendarReadback, a_row_without_a_column_is_reported) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    registerOver(t, view, {QDate(2024, 2, 1), QDate(2024, 2, 29)}, QString());
    // With a start of 1 February, offset 27 is 28 February, so this moves the sales row of three
    // 牛乳 past the last column. 伝票区分 = 1 keeps other kinds of row where they are.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "UPDATE \"顧客元帳\" SET \"日付\" = '2024-04-02 07:00:00' WHERE \"伝票区分\" = 1 AND "
        "\"日付\" = '2024-02-28 07:00:00'")));
    // The completion message of the registration must go, or it would be counted with the report.
    t.messages().shown.clear();
    view.boxes().txt伝票番号 = QStringLiteral("30");
    ASSERT_EQ(calendarslip::Read売伝カレンダ(t.ctx(), view), CalendarReadOutcome::Read);
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_TRUE(t.messages().shown[0].text.contains(QStringLiteral("1件")));
    // Only the 12 of 1 February found a column; the 3 moved to April are missing from the total of
    // 15.
    EXPECT_EQ(calendar::ReadCalendarRows(t->WorkDb).value()[0].value(calendar::kPos数量計).toInt(),
              12);
}
