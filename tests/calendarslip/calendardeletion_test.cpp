#include "calendarslip/calendardeletion.h"

#include <gtest/gtest.h>

#include "calendarslip/calendarregistration.h"
#include "core/messages/showmsg.h"
#include "scriptedcalendarview.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using calendarslip::CalendarDeleteOutcome;

namespace {

// Slip 20 of 山田 in May, a later sales row of June behind it.
void registerSlip(TestContext& t, ScriptedCalendarView& view) {
    t.setNow(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    view.clearCalendar(false);
    auto& s = view.boxes();
    s.txt伝票番号 = QStringLiteral("20");
    s.txtTime = QStringLiteral("08:00:00");
    s.cmb顧客名 = QStringLiteral("山田");
    s.cmb税処理 = QStringLiteral("請求書");
    s.txt入金 = QStringLiteral("100");
    view.putRow(1, QStringLiteral("牛乳"), 100, {{0, 1}, {30, 2}});
    ASSERT_EQ(calendarslip::Entry売伝カレンダ(t.ctx(), view),
              calendarslip::CalendarRegisterOutcome::Registered);
    insertRow(t.ctx(), {.billName = QStringLiteral("山田"),
                        .at = QDateTime(QDate(2024, 6, 3), QTime(9, 0)),
                        .slip = 21,
                        .amount = yen(1000),
                        .origin = QStringLiteral("U")});
    insertHeader(t.ctx(), 21, QStringLiteral("U"));
}

}  // namespace

// Deleting after Yes removes the slip and walks what it touched, whatever the screen shows
// by then; No and an empty box leave everything.
TEST(CalendarDeletion, deletes_after_yes_and_recomputes_the_stored_targets) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    registerSlip(t, view);
    view.boxes().txt伝票番号 = QStringLiteral("");
    EXPECT_EQ(calendarslip::DeleteCalDen(t.ctx(), view), CalendarDeleteOutcome::NoNumber);

    view.boxes().txt伝票番号 = QStringLiteral("20");
    view.boxes().cmb顧客名 = QStringLiteral("別の客");
    t.messages().answer(false);
    EXPECT_EQ(calendarslip::DeleteCalDen(t.ctx(), view), CalendarDeleteOutcome::Cancelled);
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ")), 2);

    t.messages().answer(true);
    EXPECT_EQ(calendarslip::DeleteCalDen(t.ctx(), view), CalendarDeleteOutcome::Deleted);
    const auto rows = ledgerRows(t.ctx());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].balance, yen(1000));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

TEST(CalendarDeletion, sales_slip_and_reserved_numbers_are_refused) {
    for (const char* number : {"21", "0", "9999999"}) {
        SCOPED_TRACE(number);
        TestContext t;
        ScriptedCalendarView view(t.ctx());
        registerSlip(t, view);
        t.messages().shown.clear();
        view.boxes().txt伝票番号 = QString::fromUtf8(number);
        EXPECT_EQ(calendarslip::DeleteCalDen(t.ctx(), view), CalendarDeleteOutcome::Refused);
        ASSERT_EQ(t.messages().shown.size(), 1);
        EXPECT_EQ(t.messages().shown[0].text,
                  QStringLiteral("売上伝票はこの画面では削除できません。"));
        EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ")), 2);
    }
}

TEST(CalendarDeletion, a_failing_statement_leaves_the_slip) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    registerSlip(t, view);
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "CREATE TRIGGER boom BEFORE DELETE ON \"顧客元帳ヘッダ\" BEGIN SELECT RAISE(ABORT, "
        "'boom'); END")));
    const int rows = countRows(t.ctx(), QStringLiteral("顧客元帳"));
    t.messages().answer(true);
    view.boxes().txt伝票番号 = QStringLiteral("20");
    EXPECT_EQ(calendarslip::DeleteCalDen(t.ctx(), view), CalendarDeleteOutcome::Failed);
    EXPECT_EQ(t.messages().shown.last().text, QString::fromUtf16(core::kDeleteFailedText));
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳")), rows);
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DROP TRIGGER boom")));
}
