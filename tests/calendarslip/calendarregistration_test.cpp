#include "calendarslip/calendarregistration.h"

#include <gtest/gtest.h>

#include "calendar/calendarworktable.h"
#include "calendarslip/calendarreadback.h"
#include "core/counters.h"
#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "core/totallimit.h"
#include "ledger/storedslip.h"
#include "platform/db/query.h"
#include "scriptedcalendarview.h"
#include "slip/salesslip.h"
#include "slip/slipregistration.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"
#include "support/unreadablerow.h"

using namespace rivo;
using namespace rivo::test;
using calendarslip::CalendarRegisterOutcome;
using calendarslip::Entry売伝カレンダ;

namespace {

const QString kYamada = QStringLiteral("山田");

// A May 2024 slip of 山田 with number `number`, the screen's columns those of May.
void startSlip(TestContext& t, ScriptedCalendarView& view, const QString& number) {
    t.setNow(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    view.clearCalendar(false);
    auto& s = view.boxes();
    s.txt伝票番号 = number;
    s.txt日付 = QDate(2024, 5, 31);
    s.txtTime = QStringLiteral("08:30:00");
    s.cmb顧客名 = kYamada;
}

QList<LedgerRow> rowsOfKind(core::Context& ctx, int kind) {
    QList<LedgerRow> out;
    for (const LedgerRow& r : ledgerRows(ctx))
        if (r.kind == kind) out << r;
    return out;
}

// Sales slip 12 of 1,000 on 2024-10-10, taxed "外税" per invoice, showing closing day 25.
slip::SalesSlip salesSlip12(const QString& customer, const QString& billTo) {
    slip::SalesSlip s;
    s.txt伝票番号 = QStringLiteral("12");
    s.txt日付 = QDate(2024, 10, 10);
    s.txtTime = QStringLiteral("09:00:00");
    s.cmb顧客名 = customer;
    s.txt請求先 = billTo;
    s.txt締日 = QStringLiteral("25");
    s.cmb税区分 = QStringLiteral("外税");
    s.cmb税処理 = QStringLiteral("請求書");
    s.cmb税端数 = QStringLiteral("切り捨て");
    s.lines[0].商品名 = QStringLiteral("米");
    s.lines[0].金額 = yen(1000);
    return s;
}

struct PeriodRow {
    QDate day;
    qint64 tax;
};

// Registers the slip the view shows, then once more over it: each leaves these invoice-period
// tax rows and the last balance.
void registerTwiceExpecting(TestContext& t, ScriptedCalendarView& view,
                            const QList<PeriodRow>& expected, qint64 balance) {
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
        const auto periodRows = rowsOfKind(t.ctx(), 15);
        ASSERT_EQ(periodRows.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(periodRows[i].at, QDateTime(expected[i].day, core::InvoiceTaxRowTime));
            EXPECT_EQ(periodRows[i].amount, yen(expected[i].tax));
        }
        EXPECT_EQ(ledgerRows(t.ctx()).last().balance, yen(balance));
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

}  // namespace

// Day sums taxed per slip at 5 %: each case one day's rows, the tax row it gives.
TEST(CalendarRegistration, per_day_tax_rows_follow_mode_and_rounding) {
    struct Case {
        const char* mode;
        const char* rounding;
        qint64 price;
        QVariant quantity;
        std::optional<qint64> taxRaw;  // ten-thousandths; none: no tax row
        int kind;
    };
    const Case cases[] = {
        {"外税", "切り捨て", 999, 1, 490000, 5},
        {"外税", "四捨五入", 999, 1, 500000, 5},
        {"外税", "切り上げ", 999, 1, 500000, 5},
        {"内税", "切り捨て", 1000, 1, 470000, 6},
        {"内税", "四捨五入", 1000, 1, 480000, 6},
        {"内税", "切り上げ", 1000, 1, 480000, 6},
        {"内税", "切り捨て", 1050, 1, 500000, 6},
        {"外税", "切り捨て", 105, 1.5, 70000, 5},  // 157.5 × 5 % = 7.875
        {"外税", "切り捨て", 100, 0, std::nullopt, 0},
        {"非課税", "切り捨て", 100, 1, std::nullopt, 0},
        {"", "切り捨て", 100, 1, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.rounding + " " + std::to_string(c.price));
        TestContext t;
        ScriptedCalendarView view(t.ctx());
        startSlip(t, view, QStringLiteral("10"));
        view.boxes().cmb税区分 = QString::fromUtf8(c.mode);
        view.boxes().cmb税端数 = QString::fromUtf8(c.rounding);
        view.putRow(1, QStringLiteral("牛乳"), c.price, {{4, c.quantity}});
        ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
        const auto sales = rowsOfKind(t.ctx(), 1);
        ASSERT_EQ(sales.size(), 1);
        EXPECT_EQ(sales[0].at, QDateTime(QDate(2024, 5, 5), QTime(8, 30)));
        const Money amount = *Money::fromVariant(QVariant(c.price)) *
                             1;  // the price, then scaled by the quantity below
        EXPECT_EQ(sales[0].amount->raw(),
                  amount.raw() * Money::fromVariant(c.quantity)->raw() / Money::kScale);
        QList<LedgerRow> taxes = rowsOfKind(t.ctx(), 5) + rowsOfKind(t.ctx(), 6);
        if (!c.taxRaw) {
            EXPECT_TRUE(taxes.isEmpty());
        } else {
            ASSERT_EQ(taxes.size(), 1);
            EXPECT_EQ(taxes[0].kind, c.kind);
            EXPECT_EQ(taxes[0].amount->raw(), *c.taxRaw);
            EXPECT_EQ(taxes[0].at, sales[0].at);
        }
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// 1.5 at 105, 外税 per slip at 5 %: the row, the day tax and the header all take 157.5, not
// the whole-number 2 × 105.
TEST(CalendarRegistration, a_decimal_quantity_keeps_its_exact_amount) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("11"));
    view.putRow(1, QStringLiteral("牛乳"), 105, {{0, 1.5}});
    const auto row = calendar::ReadCalendarRows(t->WorkDb).value()[0];
    EXPECT_EQ(Money::fromVariant(row[calendar::kPos数量計])->toPlainString(),
              QStringLiteral("1.5"));
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    const auto sales = rowsOfKind(t.ctx(), 1);
    ASSERT_EQ(sales.size(), 1);
    EXPECT_EQ(sales[0].amount->toPlainString(), QStringLiteral("157.5"));
    const auto taxes = rowsOfKind(t.ctx(), 5);
    ASSERT_EQ(taxes.size(), 1);
    EXPECT_EQ(taxes[0].amount, Money::fromYen(7));
    db::Query h = t->DataDb.query(
        QStringLiteral("SELECT \"税抜計\", \"消費税\", \"金額\" FROM \"顧客元帳ヘッダ\""));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(Money::fromVariant(h.value(0))->toPlainString(), QStringLiteral("157.5"));
    EXPECT_EQ(Money::fromVariant(h.value(1)), Money::fromYen(7));
    EXPECT_EQ(Money::fromVariant(h.value(2))->toPlainString(), QStringLiteral("164.5"));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// Two products on 20 and 25 days taxed per invoice: 45 rows, no day tax, one header, and the
// period's kind-15 row; a blank row between them is skipped, not an end.
TEST(CalendarRegistration, a_month_per_invoice_gives_its_rows_header_and_period_row) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("12"));
    view.boxes().cmb税処理 = QStringLiteral("請求書");
    QList<std::pair<int, QVariant>> twenty, twentyFive;
    for (int k = 0; k < 20; ++k) twenty << std::pair<int, QVariant>{k, 1};
    for (int k = 0; k < 25; ++k) twentyFive << std::pair<int, QVariant>{k, 2};
    view.putRow(1, QStringLiteral("牛乳"), 100, twenty);
    view.putRow(3, QStringLiteral("パン"), 50, twentyFive);
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    const auto sales = rowsOfKind(t.ctx(), 1);
    EXPECT_EQ(sales.size(), 45);
    EXPECT_EQ(std::count_if(sales.begin(), sales.end(), [](auto& r) { return r.line == 1; }), 25);
    EXPECT_TRUE((rowsOfKind(t.ctx(), 5) + rowsOfKind(t.ctx(), 6)).isEmpty());
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ")), 1);
    const auto period = rowsOfKind(t.ctx(), 15);
    ASSERT_EQ(period.size(), 1);
    EXPECT_EQ(period[0].amount, yen(225));  // (2000 + 2500) × 5 %
    EXPECT_EQ(t.messages().shown.last().text, QStringLiteral("データ  山田  を登録しました。"));
    EXPECT_EQ(core::SlipNoCounter(t.ctx(), QStringLiteral("売伝番号"), core::CounterOp::Get),
              QStringLiteral("13"));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// Only shown days of the period post; an exempt product stays out of the day's tax; a typed
// billing target with an empty group takes the customer's group; a payment without date
// stands on the issue date at 23:59:59.
TEST(CalendarRegistration, days_exemption_target_and_payment) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("13"));
    auto& s = view.boxes();
    s.cmbグループ名 = QStringLiteral("本町");
    s.txt請求先 = QStringLiteral("山田本店");
    s.txt入金 = QStringLiteral("500");
    // The screen shows only 1 to 10 May: a quantity on the 20th never posts.
    view.setDays({QDate(2024, 5, 1), QDate(2024, 5, 10)});
    view.putRow(1, QStringLiteral("牛乳"), 1000, {{0, 1}, {19, 1}});
    view.putRow(2, QStringLiteral("切手"), 500, {{0, 1}}, true);
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    const auto rows = ledgerRows(t.ctx());
    ASSERT_EQ(rows.size(), 4);
    for (const LedgerRow& r : rows) {
        EXPECT_EQ(r.billName, QStringLiteral("山田本店"));
        EXPECT_EQ(r.billGroup, QStringLiteral("本町"));
    }
    EXPECT_EQ(rowsOfKind(t.ctx(), 5).at(0).amount, yen(50));
    const auto paid = rowsOfKind(t.ctx(), 7);
    ASSERT_EQ(paid.size(), 1);
    EXPECT_EQ(paid[0].at, QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59)));
    EXPECT_EQ(paid[0].paid, yen(500));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// Each day is taxed at its own rate, whatever the payment's date: 100 on Jan 1 (5 %) and 100
// on Jan 31 (8 % from Jan 20) give 5 + 8.
TEST(CalendarRegistration, every_period_a_day_or_the_payment_lies_in_is_recomputed) {
    TestContext t;
    t->settings.TaxRateSetting = 5;
    t->settings.TaxStartDateSetting = QDate(2024, 1, 20);
    t->settings.TaxRate2Setting = 8;
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("15"));
    view.setDays({QDate(2024, 1, 1), QDate(2024, 1, 31)});
    auto& s = view.boxes();
    s.txt日付 = QDate(2024, 1, 31);
    s.cmb税処理 = QStringLiteral("請求書");
    s.txt入金 = QStringLiteral("1,000");
    s.txt入金日付 = QDate(2024, 2, 5);
    view.putRow(1, QStringLiteral("牛乳"), 100, {{0, 1}, {30, 1}});
    registerTwiceExpecting(t, view, {{QDate(2024, 1, 31), 13}}, 213 - 1000);
}

// A branch billed to its head office: sales slip 12 (closing day 25, per invoice) and a month
// calendar (month end) share the target; slip 12 then moves to another customer. The head
// office keeps one period row, over the calendar's lines only.
TEST(CalendarRegistration, a_slip_moved_away_leaves_no_row_of_another_closing_day) {
    TestContext t;
    t->settings.AutoEntryCustomer = false;
    slip::SalesSlip first = salesSlip12(QStringLiteral("支店"), QStringLiteral("本店"));
    ASSERT_EQ(slip::Entry売上伝票(t.ctx(), first), slip::RegisterOutcome::Registered);

    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("13"));
    view.setDays({QDate(2024, 10, 1), QDate(2024, 10, 31)});
    view.boxes().txt日付 = QDate(2024, 10, 31);
    view.boxes().cmb顧客名 = QStringLiteral("支店");
    view.boxes().txt請求先 = QStringLiteral("本店");
    view.boxes().cmb税処理 = QStringLiteral("請求書");
    view.putRow(1, QStringLiteral("牛乳"), 1000, {{0, 1}, {20, 1}});
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    ASSERT_TRUE(ledgerConsistent(t.ctx()));

    slip::SalesSlip moved = salesSlip12(QStringLiteral("佐藤"), QString());
    moved.readBackNumber = 12;
    ASSERT_EQ(slip::Entry売上伝票(t.ctx(), moved), slip::RegisterOutcome::Registered);
    QList<LedgerRow> periodRows;
    for (const LedgerRow& r : ledgerRows(t.ctx(), QStringLiteral("本店")))
        if (r.kind == 15) periodRows << r;
    ASSERT_EQ(periodRows.size(), 1);
    EXPECT_EQ(periodRows[0].amount, yen(100));
    EXPECT_EQ(ledgerRows(t.ctx(), QStringLiteral("本店")).last().balance, yen(2100));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// The head office closes on the 25th, its branch (empty 締日) is billed to it: the branch's
// calendar days are cut by the head office's closing day, with the head office's own slip.
TEST(CalendarRegistration, a_branch_calendar_follows_its_head_office_closing_day) {
    TestContext t;
    t->settings.TaxRateSetting = 10;
    t->settings.TaxStartDateSetting = QDate(2000, 1, 1);
    t->settings.TaxRate2Setting = 10;
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"締日\", \"請求先名\", "
        "\"請求先グループ名\") VALUES ('本店', '', 25, '本店', ''), ('支店', '', NULL, '本店', "
        "'')")));
    slip::SalesSlip head = salesSlip12(QStringLiteral("本店"), QString());
    ASSERT_EQ(slip::Entry売上伝票(t.ctx(), head), slip::RegisterOutcome::Registered);

    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("13"));
    view.setDays({QDate(2024, 10, 1), QDate(2024, 10, 31)});
    auto& s = view.boxes();
    s.txt日付 = QDate(2024, 10, 31);
    s.cmb顧客名 = QStringLiteral("支店");
    s.txt請求先 = QStringLiteral("本店");
    s.cmb税処理 = QStringLiteral("請求書");
    s.cmb税端数 = QStringLiteral("切り捨て");
    view.putRow(1, QStringLiteral("牛乳"), 1000, {{0, 1}, {27, 1}});
    registerTwiceExpecting(t, view, {{QDate(2024, 10, 25), 200}, {QDate(2024, 11, 25), 100}}, 3300);
}

// Registering again under the number, for another target and month, leaves one slip and
// recomputes the target and period it left.
TEST(CalendarRegistration, re_registration_replaces_and_recomputes_what_it_left) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    insertRow(t.ctx(), {.billName = kYamada,
                        .at = QDateTime(QDate(2024, 6, 20), QTime(9, 0)),
                        .slip = 90,
                        .amount = yen(300),
                        .taxMode = QStringLiteral("外税"),
                        .timing = QStringLiteral("伝票"),
                        .balance = yen(300),
                        .origin = QStringLiteral("U")});
    insertHeader(t.ctx(), 90, QStringLiteral("U"));
    startSlip(t, view, QStringLiteral("14"));
    view.boxes().cmb税処理 = QStringLiteral("請求書");
    view.putRow(1, QStringLiteral("牛乳"), 100, {{0, 3}, {30, 1}});
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    ASSERT_TRUE(ledgerConsistent(t.ctx()));

    startSlip(t, view, QStringLiteral("14"));
    view.setReadBackNumber(14);  // read back, then given to another customer and month
    view.boxes().cmb顧客名 = QStringLiteral("佐藤");
    view.setDays({QDate(2024, 7, 1), QDate(2024, 7, 31)});
    view.putRow(1, QStringLiteral("パン"), 80, {{2, 2}});
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    EXPECT_EQ(
        countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ"), QStringLiteral("\"伝票番号\" = 14")),
        1);
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳"),
                        QStringLiteral("\"請求先名\" = ? AND \"伝票区分\" = 15"), {kYamada}),
              0);
    EXPECT_EQ(ledgerRows(t.ctx(), kYamada).last().balance, yen(300));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// 0, 9999999 and a sales slip's number are refused by the stored data, whatever the colour.
TEST(CalendarRegistration, reserved_and_sales_slip_numbers_are_refused) {
    for (const char* number : {"0", "9999999", "90", ""}) {
        SCOPED_TRACE(number);
        TestContext t;
        ScriptedCalendarView view(t.ctx());
        insertRow(t.ctx(), {.billName = QStringLiteral("佐藤"),
                            .at = QDateTime(QDate(2024, 5, 2), QTime(9, 0)),
                            .slip = 90,
                            .amount = yen(300),
                            .balance = yen(300),
                            .origin = QStringLiteral("U")});
        insertHeader(t.ctx(), 90, QStringLiteral("U"));
        startSlip(t, view, QString::fromUtf8(number));
        view.putRow(1, QStringLiteral("牛乳"), 100, {{0, 1}});
        EXPECT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Refused);
        EXPECT_EQ(t.messages().shown.last().text,
                  QString::fromUtf16(calendarslip::kNumberRefusalText));
        EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳")), 1);
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// A stored calendar slip is replaced only from a screen that read it back: a number proposed
// or typed while another slip came to stand under it is refused, before printing and at
// registration, and the stored slip keeps every row.
TEST(CalendarRegistration, a_stored_slip_the_screen_did_not_read_back_is_never_replaced) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("1"));
    view.boxes().cmb顧客名 = QStringLiteral("山田花子");
    view.boxes().txt入金 = QStringLiteral("5000");
    view.putRow(1, QStringLiteral("牛乳"), 150, {{0, 2}, {9, 3}});
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    const int stored = countRows(t.ctx(), QStringLiteral("顧客元帳"));

    startSlip(t, view, QStringLiteral("1"));
    view.boxes().cmb顧客名 = QStringLiteral("佐藤食堂");
    view.putRow(1, QStringLiteral("パン"), 80, {{2, 1}});
    const QString refusal = QString::fromUtf16(ledger::kUnreadSlipRefusalText);
    EXPECT_FALSE(calendarslip::EntryCheck(t.ctx(), view));
    EXPECT_EQ(view.focused, QStringLiteral("txt伝票番号"));
    EXPECT_EQ(t.messages().shown.last().text, refusal);
    EXPECT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Refused);
    EXPECT_EQ(t.messages().shown.last().text, refusal);
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳")), stored);
    EXPECT_TRUE(ledgerRows(t.ctx(), QStringLiteral("佐藤食堂")).isEmpty());

    view.clearCalendar(false);
    ASSERT_EQ(calendarslip::Read売伝カレンダ(t.ctx(), view),
              calendarslip::CalendarReadOutcome::Read);
    view.boxes().txt入金 = QStringLiteral("4000");
    EXPECT_TRUE(calendarslip::EntryCheck(t.ctx(), view));
    EXPECT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    // 750 and its tax of 37, less the 4,000 now paid.
    EXPECT_EQ(ledgerRows(t.ctx(), QStringLiteral("山田花子")).last().balance, yen(-3213));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// A statement failing at the end leaves ledger, header, masters and counter as they were.
TEST(CalendarRegistration, a_failing_statement_leaves_everything_as_it_was) {
    TestContext t;
    t->settings.AutoEntryCustomer = true;
    t->settings.AutoEntryProduct = true;
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("15"));
    view.putRow(1, QStringLiteral("牛乳"), 100, {{0, 1}});
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("CREATE TRIGGER boom BEFORE UPDATE OF \"残高\" ON \"顧客元帳\" BEGIN SELECT "
                       "RAISE(ABORT, 'boom'); END")));
    const auto before = ledgerRows(t.ctx());
    startSlip(t, view, QStringLiteral("16"));
    view.boxes().cmb顧客名 = QStringLiteral("新しいお客");
    view.putRow(1, QStringLiteral("新商品"), 100, {{0, 1}});
    view.putRow(2, QStringLiteral("牛乳"), 100, {{2, 1}});
    EXPECT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Failed);
    EXPECT_EQ(t.messages().shown.last().text, QString::fromUtf16(core::kRegisterFailedText));
    EXPECT_EQ(ledgerRows(t.ctx()).size(), before.size());
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ")), 1);
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客マスタ")), 1);
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("商品マスタ")), 1);
    EXPECT_EQ(core::SlipNoCounter(t.ctx(), QStringLiteral("売伝番号"), core::CounterOp::Get),
              QStringLiteral("16"));
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DROP TRIGGER boom")));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// The grid's rows cannot be read whole: the stored slip stays as it was, nothing is posted.
TEST(CalendarRegistration, rows_read_short_post_nothing_and_say_so) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("14"));
    view.putRow(1, QStringLiteral("牛乳"), 100, {{0, 3}});
    view.putRow(2, QStringLiteral("パン"), 80, {{2, 2}});
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    view.setReadBackNumber(14);
    const auto before = ledgerRows(t.ctx());
    makeRowUnreadable(t->WorkDb, calendar::kCalendarTable, 2);

    t.messages().shown.clear();
    EXPECT_FALSE(calendarslip::EntryCheck(t.ctx(), view));
    EXPECT_EQ(t.messages().shown.last().text, QString::fromUtf16(core::kReadFailedText));
    t.messages().shown.clear();
    EXPECT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Failed);
    EXPECT_EQ(t.messages().shown.last().text, QString::fromUtf16(core::kReadFailedText));
    const auto after = ledgerRows(t.ctx());
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].amount, before[i].amount);
        EXPECT_EQ(after[i].balance, before[i].balance);
    }
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// The masters: a known customer keeps its standard quantity and print name when the boxes are
// empty; a product takes the row's price, an empty cell keeps the master's value.
TEST(CalendarRegistration, masters_take_what_the_slip_gives) {
    TestContext t;
    t->settings.AutoEntryCustomer = true;
    t->settings.AutoEntryProduct = true;
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"標準数量\", \"印刷名称\") "
        "VALUES ('山田', '', 3, '山田様')")));
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"商品マスタ\" (\"名称\", \"単位\", \"単価\") VALUES ('牛乳', '本', 90)")));
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("17"));
    view.boxes().num指定数量 = QStringLiteral("2");
    view.boxes().txt締日.clear();  // an empty box stores month end
    view.putRow(1, QStringLiteral(" 牛乳 "), 100, {{0, 1}});
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    db::Query c = t->DataDb.query(QStringLiteral(
        "SELECT \"標準数量\", \"印刷名称\", \"締日\", \"請求先名\" FROM \"顧客マスタ\""));
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toInt(), 3);
    EXPECT_EQ(c.value(1).toString(), QStringLiteral("山田様"));
    EXPECT_EQ(c.value(2).toInt(), 0);
    EXPECT_TRUE(c.value(2).isValid());
    EXPECT_EQ(c.value(3).toString(), kYamada);
    db::Query p =
        t->DataDb.query(QStringLiteral("SELECT \"名称\", \"単位\", \"単価\" FROM \"商品マスタ\""));
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toString(), QStringLiteral("牛乳"));
    EXPECT_EQ(p.value(1).toString(), QStringLiteral("本"));
    EXPECT_EQ(p.value(2).toInt(), 100);
    EXPECT_FALSE(p.next());
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

TEST(CalendarRegistration, entry_check_reports_the_first_missing_box) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    view.boxes().txt伝票番号.clear();
    view.boxes().cmb顧客名.clear();
    EXPECT_FALSE(calendarslip::EntryCheck(t.ctx(), view));
    EXPECT_EQ(view.focused, QStringLiteral("txt伝票番号"));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, QStringLiteral("入力必須項目が空白です。"));
}

// A slip that would store a header alone is refused as an empty sales slip is: a named product
// without a quantity on a shown day is not enough; a quantity of 0, or a payment, is.
TEST(CalendarRegistration, entry_check_refuses_a_slip_without_any_ledger_row) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("18"));
    view.putRow(1, QStringLiteral("牛乳"), 100, {});
    EXPECT_FALSE(calendarslip::EntryCheck(t.ctx(), view));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, QStringLiteral("登録商品データがありません。"));

    view.boxes().txt入金 = QStringLiteral("500");
    EXPECT_TRUE(calendarslip::EntryCheck(t.ctx(), view));
    view.boxes().txt入金.clear();
    view.putRow(1, QStringLiteral("牛乳"), 100, {{3, 0}});
    EXPECT_TRUE(calendarslip::EntryCheck(t.ctx(), view));
    EXPECT_EQ(t.messages().shown.size(), 1);
}

// A row whose exempt flag is empty (a table filled from elsewhere) is posted with the master's
// flag, and the header keeps the totals of the rows as posted.
TEST(CalendarRegistration, a_row_without_an_exempt_flag_posts_the_masters) {
    TestContext t;
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"商品マスタ\" (\"名称\", \"単価\", \"非課税\") VALUES ('切手', 100, 1)")));
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("19"));
    view.putRow(1, QStringLiteral("牛乳"), 200, {{0, 1}});
    view.putRow(2, QStringLiteral("切手"), 100, {{0, 1}});
    QList<calendar::CalendarRow> rows = calendar::ReadCalendarRows(t->WorkDb).value();
    rows[0][calendar::kPos非課税] = QVariant();
    rows[1][calendar::kPos非課税] = QVariant();
    ASSERT_TRUE(calendar::WriteCalendarRows(t->WorkDb, rows));
    view.recomputeTotals();
    ASSERT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Registered);
    const auto sales = rowsOfKind(t.ctx(), 1);
    ASSERT_EQ(sales.size(), 2);
    EXPECT_FALSE(sales[0].exemptNull || sales[0].exempt);
    EXPECT_TRUE(sales[1].exempt);
    EXPECT_EQ(rowsOfKind(t.ctx(), 5).value(0).amount, yen(10));
    db::Query h =
        t->DataDb.query(QStringLiteral("SELECT \"消費税\", \"金額\" FROM \"顧客元帳ヘッダ\""));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(Money::fromVariant(h.value(0)), yen(10));
    EXPECT_EQ(Money::fromVariant(h.value(1)), yen(310));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// An amount past what an amount holds would be taxed 0 and leave the header apart from the
// lines: the check and the step name it and nothing is stored. At the limit header and lines
// hold the same amounts.
TEST(CalendarRegistration, amounts_beyond_the_amount_limit_are_refused_by_name) {
    struct Row {
        qint64 price;
        QList<std::pair<int, QVariant>> days;
    };
    struct Case {
        const char* what;
        const char* mode;
        QList<Row> rows;
        const char16_t* named;  // nullptr: registered
    };
    const Case cases[] = {
        {"two days of 32,767 at 99,999,999",
         "外税",
         {{99'999'999, {{0, 32767}, {1, 32767}}}},
         u"牛乳1 の 2024/05/01 の金額"},
        {"each day within, the row past",
         "非課税",
         {{99'999'999, {{0, 60}, {1, 60}}}},
         u"牛乳1 の金額"},
        {"each row within, the month past",
         "非課税",
         {{99'999'999, {{0, 60}}}, {99'999'999, {{1, 60}}}},
         u"税抜計"},
        {"the tax carries the total past", "外税", {{99'999'990, {{0, 100}}}}, u"合計"},
        {"the month at the limit", "外税", {{95'238'095, {{0, 100}}}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        ScriptedCalendarView view(t.ctx());
        startSlip(t, view, QStringLiteral("40"));
        view.boxes().cmb税区分 = QString::fromUtf8(c.mode);
        for (int i = 0; i < c.rows.size(); ++i)
            view.putRow(i + 1, QStringLiteral("牛乳%1").arg(i + 1), c.rows[i].price,
                        c.rows[i].days);
        const bool checked = calendarslip::EntryCheck(t.ctx(), view);
        const CalendarRegisterOutcome outcome = Entry売伝カレンダ(t.ctx(), view);
        if (!c.named) {
            EXPECT_TRUE(checked);
            ASSERT_EQ(outcome, CalendarRegisterOutcome::Registered);
            db::Query h = t->DataDb.query(
                QStringLiteral("SELECT \"税抜計\", \"消費税\", \"金額\" FROM \"顧客元帳ヘッダ\""));
            ASSERT_TRUE(h.next());
            EXPECT_EQ(Money::fromVariant(h.value(0)), yen(9'523'809'500));
            EXPECT_EQ(Money::fromVariant(h.value(1)), rowsOfKind(t.ctx(), 5).value(0).amount);
            EXPECT_EQ(Money::fromVariant(h.value(2)), ledgerRows(t.ctx()).last().balance);
            EXPECT_EQ(view.boxes().txt合計, Money::fromVariant(h.value(2))->toPlainString());
        } else {
            EXPECT_FALSE(checked);
            EXPECT_EQ(outcome, CalendarRegisterOutcome::Refused);
            const auto& shown = t.messages().shown;
            ASSERT_EQ(shown.size(), 2);
            for (const auto& m : shown)
                EXPECT_EQ(m.text.toStdString(),
                          core::TotalTooLargeText(QString::fromUtf16(c.named)).toStdString());
            EXPECT_TRUE(ledgerRows(t.ctx()).isEmpty());
            EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ")), 0);
        }
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
}

// A slip without a posted day or a payment is refused by the registration itself, whatever
// the check before it found: a header alone is never stored, nor told as registered.
TEST(CalendarRegistration, a_slip_that_writes_no_row_is_refused_and_told) {
    TestContext t;
    ScriptedCalendarView view(t.ctx());
    startSlip(t, view, QStringLiteral("3"));
    view.putRow(1, QStringLiteral("牛乳"), 100, {});
    t.messages().shown.clear();
    EXPECT_EQ(Entry売伝カレンダ(t.ctx(), view), CalendarRegisterOutcome::Refused);
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, QStringLiteral("登録商品データがありません。"));
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ")), 0);
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳")), 0);
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}
