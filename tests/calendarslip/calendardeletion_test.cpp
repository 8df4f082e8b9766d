/*
 * Runs DeleteCalDen against a scripted screen and a test database and checks the outcome, the
 * messages and the ledger left behind. Slips are first stored through registration or inserted
 * directly; the number box then picks the slip, and an answer set beforehand decides the
 * confirmation. A deletion has to take the slip's ledger rows and header together and bring the
 * remaining balances and invoice tax rows back in line, or else leave everything in place.
 */
#include "calendarslip/calendardeletion.h"

#include <gtest/gtest.h>

#include "calendarslip/calendarreadback.h"
#include "calendarslip/calendarregistration.h"
#include "core/messages/showmsg.h"
#include "scriptedcalendarview.h"
#include "slip/salesslip.h"
#include "slip/slipregistration.h"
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
    // Day offsets count from 0: one on 1 May and two on 31 May, 300 in sales before tax.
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
    // The screen now names another customer, so a deletion that took its target from the boxes
    // would recompute the wrong ledger.
    view.boxes().cmb顧客名 = QStringLiteral("別の客");
    t.messages().answer(false);
    EXPECT_EQ(calendarslip::DeleteCalDen(t.ctx(), view), CalendarDeleteOutcome::Cancelled);
    // Slips 20 and 21 have one header each, and both are still there after No.
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ")), 2);

    t.messages().answer(true);
    EXPECT_EQ(calendarslip::DeleteCalDen(t.ctx(), view), CalendarDeleteOutcome::Deleted);
    const auto rows = ledgerRows(t.ctx());
    ASSERT_EQ(rows.size(), 1);
    // With the sales, tax and payment of slip 20 gone, nothing is carried into June and slip 21
    // stands at its own 1,000.
    EXPECT_EQ(rows[0].balance, yen(1000));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

TEST(CalendarDeletion, sales_slip_and_reserved_numbers_are_refused) {
    // 21 is the sales slip that registerSlip stores; 0 and 9999999 have no slip here yet get the
    // same refusal. No answer is set, as a refused number needs none.
    for (const char* number : {"21", "0", "9999999"}) {
        SCOPED_TRACE(number);
        TestContext t;
        ScriptedCalendarView view(t.ctx());
        registerSlip(t, view);
        // Drops what the registration showed, so the count below covers the deletion alone.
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
    // RAISE(ABORT) backs out only the statement that fired it, so the unchanged row count below
    // also shows that no deletion of ledger rows survives the failed header deletion.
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

// 甲 closes at month end: sales of 1,005 on 03-05 and 03-25 and a calendar slip's 1,005 on 03-08
// make 301 on 03-31. The closing day then moves to the 10th. The calendar slip read back and
// registered unchanged changes neither the row nor the master; deleted, it leaves the March row
// recomputed, never a row of its own inside the month.
TEST(CalendarDeletion, a_deletion_after_a_closing_day_change_keeps_the_invoiced_month_whole) {
    TestContext t;
    // With this on, registering also writes the customer master, which is why the test later
    // checks that 締日 is still 10.
    t->settings.AutoEntryCustomer = true;
    // The rate is 10 on both sides of the start date, so the tax does not depend on which one
    // applies.
    t->settings.TaxRateSetting = 10;
    t->settings.TaxStartDateSetting = QDate(2000, 1, 1);
    t->settings.TaxRate2Setting = 10;
    const QString ko = QStringLiteral("甲");
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"税区分\", "
                       "\"税端数\", \"税処理\", \"請求先名\", \"請求先グループ名\") VALUES "
                       "(?, '', '外税', '切り捨て', '請求書', ?, '')"),
        {ko, ko}));
    // Numbers 1 and 3 leave 2 free for the calendar slip.
    for (const auto& [number, day] : {std::pair{1, 5}, std::pair{3, 25}}) {
        slip::SalesSlip s;
        s.txt伝票番号 = QString::number(number);
        s.txt日付 = QDate(2026, 3, day);
        s.txtTime = QStringLiteral("09:00:00");
        s.cmb顧客名 = ko;
        s.cmb税区分 = QStringLiteral("外税");
        s.cmb税処理 = QStringLiteral("請求書");
        s.cmb税端数 = QStringLiteral("切り捨て");
        s.lines[0].商品名 = QStringLiteral("米");
        s.lines[0].金額 = yen(1005);
        ASSERT_EQ(slip::Entry売上伝票(t.ctx(), s), slip::RegisterOutcome::Registered);
    }
    // No setDays call follows, so offset 7 means 8 March only because the screen is cleared after
    // the clock is set to March.
    t.setNow(QDateTime(QDate(2026, 3, 31), QTime(10, 0)));
    ScriptedCalendarView view(t.ctx());
    view.clearCalendar(false);
    auto& c = view.boxes();
    c.txt伝票番号 = QStringLiteral("2");
    c.txtTime = QStringLiteral("08:00:00");
    c.cmb顧客名 = ko;
    c.cmb税処理 = QStringLiteral("請求書");
    view.putRow(1, QStringLiteral("米"), 1005, {{7, 1}});
    ASSERT_EQ(calendarslip::Entry売伝カレンダ(t.ctx(), view),
              calendarslip::CalendarRegisterOutcome::Registered);
    // Joins the kind 15 rows of 甲, its invoice tax rows, into one string, so an extra or moved row
    // fails the comparison just as a wrong amount does.
    const auto taxRows = [&] {
        QStringList rows;
        for (const LedgerRow& r : ledgerRows(t.ctx(), ko))
            if (r.kind == 15)
                rows << r.at.date().toString(Qt::ISODate) + u' ' + r.amount->toPlainString();
        return rows.join(QStringLiteral(", "));
    };
    // 3 × 1,005 = 3,015; 10 % of it is 301.5, which 切り捨て cuts to 301.
    ASSERT_EQ(taxRows(), QStringLiteral("2026-03-31 301"));
    // Only the master changes here; the stored tax row still stands on 03-31, a day the new
    // closing day would not give.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("UPDATE \"顧客マスタ\" SET \"締日\" = 10")));

    // The slip has to be read back before it is registered again, since a stored slip is replaced
    // only from a screen that read it.
    view.clearCalendar(false);
    view.boxes().txt伝票番号 = QStringLiteral("2");
    ASSERT_EQ(calendarslip::Read売伝カレンダ(t.ctx(), view),
              calendarslip::CalendarReadOutcome::Read);
    ASSERT_EQ(calendarslip::Entry売伝カレンダ(t.ctx(), view),
              calendarslip::CalendarRegisterOutcome::Registered);
    EXPECT_EQ(taxRows(), QStringLiteral("2026-03-31 301"));
    // A missing value becomes 0 here and so fails against 10.
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT \"締日\" FROM \"顧客マスタ\""))
                  .value_or(QVariant())
                  .toInt(),
              10);

    t.messages().answer(true);
    ASSERT_EQ(calendarslip::DeleteCalDen(t.ctx(), view), CalendarDeleteOutcome::Deleted);
    // The two sales left make 2,010 and a tax of 201. Cut at the 10th they would fall into
    // separate periods, each with 100.5 cut to 100.
    EXPECT_EQ(taxRows(), QStringLiteral("2026-03-31 201"));
    // 2,010 in sales plus 201 in tax.
    EXPECT_EQ(ledgerRows(t.ctx(), ko).last().balance, yen(2211));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}
