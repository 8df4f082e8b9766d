/*
 * Checks the payment list from ledger to work table, and the handovers into and out of it. pay()
 * puts payments in the ledger, read() runs Read入金一覧, which fills "w入金一覧" and returns the completed
 * period, row count and total, and listed() reads that table back in the order it was written. The
 * clock is fixed in SetUp because an open period is completed from the current month. The last two
 * tests need no list: they set the shared handover fields or call HandOverListRow directly and
 * check which fields are emptied and which stay.
 */
#include "payments/paymentlist.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "layouts/frame/printcontext.h"
#include "paymentfixture.h"
#include "payments/paymentlisthandover.h"
#include "payments/rpt入金一覧.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

namespace rivo::payments {
namespace {

using test::yen;

QString u(const char* s) { return QString::fromUtf8(s); }
QDate d(int y, int m, int day) { return QDate(y, m, day); }

// One listed row as the work table holds it.
struct Listed {
    // A QVariant, so that a date left out (NULL) can be told from a text.
    QVariant shownDate;
    QString name;
    // Kept as a QVariant because a NULL amount and a 0 are different results here.
    QVariant amount;
    QString kind;
    QString slipKind;
};

// Each test gets a context of its own with an empty list table and the date set to 2 December
// 2005.
class PaymentListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsurePaymentListTable(t->WorkDb));
        // Decides the default period: with neither start nor end given, the list covers December
        // 2005.
        t.setNow(QDateTime(d(2005, 12, 2), QTime(10, 0)));
    }
    // A row of kind 21 (payment), 23 (discount) or 7 (slip payment).
    void pay(const QString& bill, const QDateTime& at, int kind, const std::optional<qint64>& paid,
             int line = 1, const QString& group = QStringLiteral(""), qint64 slip = 9999999) {
        // The slip argument counts only for kind 7. Payments and discounts are forced onto
        // 9999999, for which addRow writes no header. The balance is a plain 0 in each row, as no
        // test here looks at it.
        test::addRow(t.ctx(), {.billName = bill,
                               .billGroup = group,
                               .at = at,
                               .slip = kind == 7 ? slip : 9999999,
                               .kind = kind,
                               .line = line,
                               .paid = paid ? std::optional(yen(*paid)) : std::nullopt,
                               .balance = yen(0),
                               .product = kind == 7 ? u("売上入金") : u("現金")});
    }
    // Ordering by rowid gives the rows in the order they were inserted, which is how the tests see
    // the list's sorting.
    QList<Listed> listed() {
        QList<Listed> rows;
        db::Query q = t->WorkDb.query(
            u("SELECT \"表示日付\", \"名称\", \"入金額\", \"金種\", \"伝票区分\" FROM "
              "\"w入金一覧\" ORDER BY rowid"));
        while (q.next())
            rows.append({q.value(0), q.value(1).toString(), q.value(2), q.value(3).toString(),
                         q.value(4).toString()});
        return rows;
    }
    QStringList names() {
        QStringList out;
        for (const Listed& r : listed()) out << r.name;
        return out;
    }
    // Null customer and group mean no filter, so a test names only the arguments it is about.
    PaymentListResult read(std::optional<QDate> start, std::optional<QDate> end,
                           const QString& customer = QString(), const QString& group = QString(),
                           const QString& order = u("日付順")) {
        return Read入金一覧(t.ctx(), {start, end, customer, group, order});
    }

    test::TestContext t;
};

TEST_F(PaymentListTest, the_period_is_completed_before_the_read) {
    // The amounts 100, 200 and 400 add up differently in each combination, so a total alone tells
    // which payments were counted.
    pay(u("田中"), QDateTime(d(2004, 6, 1), QTime(23, 59, 59)), 21, 100);
    pay(u("田中"), QDateTime(d(2005, 2, 28), QTime(23, 59, 59)), 21, 200);
    pay(u("田中"), QDateTime(d(2005, 12, 31), QTime(23, 59, 59)), 21, 400);
    // With no dates the current month is taken (400). A start of 10 February alone ends with its
    // month on the 28th (200). An end of 1 March alone leaves the start open, so June 2004 and
    // February 2005 both count: 100 + 200 = 300.
    const struct {
        std::optional<QDate> start, end;
        std::optional<QDate> wantStart, wantEnd;
        qint64 total;
    } cases[] = {
        {std::nullopt, std::nullopt, d(2005, 12, 1), d(2005, 12, 31), 400},
        {d(2005, 2, 10), std::nullopt, d(2005, 2, 10), d(2005, 2, 28), 200},
        {std::nullopt, d(2005, 3, 1), std::nullopt, d(2005, 3, 1), 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << (c.start ? qPrintable(c.start->toString(Qt::ISODate)) : "-")
                     << " to " << (c.end ? qPrintable(c.end->toString(Qt::ISODate)) : "-"));
        const PaymentListResult r = read(c.start, c.end);
        EXPECT_EQ(r.start, c.wantStart);
        EXPECT_EQ(r.end, c.wantEnd);
        EXPECT_EQ(r.total, yen(c.total));
    }
}

TEST_F(PaymentListTest, a_start_after_the_end_lists_nothing_and_totals_nothing) {
    pay(u("田中"), QDateTime(d(2005, 11, 5), QTime(23, 59, 59)), 21, 100);
    // This first read fills the work table, so the emptiness checked below must come from the
    // second read.
    ASSERT_EQ(read(d(2005, 11, 1), d(2005, 11, 30)).rows, 1);
    const PaymentListResult r = read(d(2005, 11, 30), d(2005, 11, 1));
    EXPECT_EQ(r.rows, 0);
    // Without rows the total is absent, not 0.
    EXPECT_EQ(r.total, std::nullopt);
    EXPECT_TRUE(listed().isEmpty()) << "the earlier list is gone";
}

TEST_F(PaymentListTest, a_date_shows_once_per_moment_and_the_kinds_read_as_their_slips) {
    // Expected order: the 10:30 slip payment, then the three rows of 23:59:59 by line number, then
    // 30 November.
    const QDate day(2005, 11, 1);
    pay(u("佐藤"), QDateTime(day, QTime(23, 59, 59)), 21, 3000, 1);
    pay(u("鈴木"), QDateTime(day, QTime(23, 59, 59)), 23, 100, 2);
    pay(u("田中"), QDateTime(day, QTime(23, 59, 59)), 21, 2000, 3);
    // Inserted after the slip rows but earlier in the day, so it has to move to the front.
    pay(u("田中"), QDateTime(day, QTime(10, 30)), 7, 5000, 1, u(""), 120);
    pay(u("田中"), QDateTime(day.addDays(-1), QTime(23, 59, 59)), 21, 1);  // outside
    pay(u("田中"), QDateTime(d(2005, 11, 30), QTime(23, 59, 59)), 21, 700);
    // The end date is included up to its last second; midnight of the next day is already past it.
    pay(u("田中"), QDateTime(d(2005, 12, 1), QTime(0, 0, 0)), 7, 1, 1, u(""), 121);  // outside
    // Other kinds are not payments.
    test::addSale(t.ctx(), u("田中"), QDateTime(day, QTime(9, 0)), 9000, 9000);

    const PaymentListResult r = read(day, d(2005, 11, 30));
    const QList<Listed> rows = listed();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].shownDate, QVariant(u("2005-11-01")));
    EXPECT_EQ(rows[0].slipKind, u("売上伝票"));
    EXPECT_EQ(rows[0].kind, u("売上入金"));
    EXPECT_EQ(rows[1].shownDate, QVariant(u("2005-11-01"))) << "a new moment";
    // 佐藤, 鈴木 and 田中 share the moment 23:59:59, so just the first of them shows the date and the
    // other two hold NULL.
    EXPECT_FALSE(rows[2].shownDate.isValid());
    EXPECT_FALSE(rows[3].shownDate.isValid());
    EXPECT_EQ(rows[1].name, u("佐藤"));
    EXPECT_EQ(rows[2].slipKind, u("入金伝票")) << "a discount opens the payment slip";
    EXPECT_EQ(rows[4].shownDate, QVariant(u("2005-11-30")));
    // The discount of 100 is added to the total like a payment.
    EXPECT_EQ(r.total, yen(3000 + 100 + 2000 + 5000 + 700));

    // On paper the discount names its kind; the other rows their slips.
    layouts::PrintContext print;
    rpt入金一覧 layout(t.ctx(), print);
    layout.restart();
    QStringList printed;
    for (const report::DrawItem& item : layout.layOut().page(0).itemsOf(u("txt伝票区分")))
        printed << item.text;
    EXPECT_EQ(printed, QStringList({u("売上伝票"), u("入金伝票"), u("入金値引"), u("入金伝票"),
                                    u("入金伝票")}));
}

// A work file laid out by an earlier build gains the discount mark.
TEST_F(PaymentListTest, an_earlier_work_table_gains_the_discount_mark) {
    // The table from SetUp is dropped and laid out again without 値引, so EnsurePaymentListTable
    // meets an existing table and has to add the column to it.
    ASSERT_TRUE(t->WorkDb.exec(u("DROP TABLE \"w入金一覧\"")));
    ASSERT_TRUE(
        t->WorkDb.exec(u("CREATE TABLE \"w入金一覧\" (\"チェック\" INTEGER, \"日付\" TEXT, "
                         "\"表示日付\" TEXT, \"伝票番号\" INTEGER, \"名称\" TEXT, "
                         "\"金種\" TEXT, \"入金額\" NUMERIC, \"伝票区分\" TEXT, "
                         "\"残高\" NUMERIC)")));
    ASSERT_TRUE(EnsurePaymentListTable(t->WorkDb));
    EXPECT_TRUE(t->WorkDb.hasColumn(u("w入金一覧"), u("値引")));
    // Reading a discount row shows that the extended table also works for the list.
    pay(u("鈴木"), QDateTime(d(2005, 11, 1), QTime(23, 59, 59)), 23, 100);
    EXPECT_EQ(read(d(2005, 11, 1), d(2005, 11, 30)).rows, 1);
}

TEST_F(PaymentListTest, a_zero_amount_is_null_or_zero_by_the_switch_and_so_is_the_total) {
    pay(u("田中"), QDateTime(d(2005, 11, 5), QTime(23, 59, 59)), 21, 0);
    // Both passes read the same ledger row. That one row is listed each time shows that a read
    // replaces the list and does not append to it.
    for (const bool blank : {true, false}) {
        SCOPED_TRACE(blank ? "zero blank" : "zero shown");
        // True blanks a zero and false shows it, whatever the setting's name suggests.
        t->settings.ShowZeroQtyPrice = blank;
        const PaymentListResult r = read(d(2005, 11, 1), d(2005, 11, 30));
        ASSERT_EQ(listed().size(), 1);
        EXPECT_EQ(listed()[0].amount.isValid(), !blank);
        // The total follows the row: absent while the zero is blanked, 0 yen while it is shown.
        EXPECT_EQ(r.total, blank ? std::nullopt : std::optional(yen(0)));
    }
}

// A billing target is the pair of name and group, so 田中 of 東 and 田中 without a group are two
// customers.
TEST_F(PaymentListTest, a_customer_is_one_billing_target_of_its_group) {
    const QDateTime at(d(2005, 11, 5), QTime(23, 59, 59));
    pay(u("田中"), at, 21, 100, 1, u("東"));
    pay(u("田中"), at, 21, 200, 2, u(""));
    pay(u("佐藤"), at, 21, 400, 3, u(""));
    // A customer with a null group means the empty group: 200, not 100 + 200. A group without a
    // customer filters nothing, so 西 alone still lists all 700. The name containing a quote is
    // compared as plain text and matches no row.
    const struct {
        QString customer, group;
        qint64 total;
        int rows;
    } cases[] = {
        {u("田中"), u("東"), 100, 1},   {u("田中"), u(""), 200, 1},
        {u("田中"), QString(), 200, 1}, {u("田中"), u("西"), 0, 0},
        {u("山田"), u(""), 0, 0},       {u("田中' OR 1=1 --"), u(""), 0, 0},
        {QString(), u("西"), 700, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer.toStdString() + "/" + c.group.toStdString());
        const PaymentListResult r = read(d(2005, 11, 1), d(2005, 11, 30), c.customer, c.group);
        EXPECT_EQ(r.rows, c.rows);
        // The total given in a case with 0 rows is not used; an absent total is expected there.
        EXPECT_EQ(r.total, c.rows ? std::optional(yen(c.total)) : std::nullopt);
    }
}

TEST_F(PaymentListTest, customer_order_goes_by_the_targets_reading_then_ledger_order) {
    // The readings sort あおき, あべ, わたなべ. 青木 of 東 is read わたなべ, so it must come after 渡辺, which only
    // happens if the reading is looked up by name and group together.
    test::addCustomer(t.ctx(), u("渡辺"), u(""), u("渡辺"), u(""), 0, false, u("あべ"));
    test::addCustomer(t.ctx(), u("青木"), u(""), u("青木"), u(""), 0, false, u("あおき"));
    test::addCustomer(t.ctx(), u("青木"), u("東"), u("青木"), u("東"), 0, false, u("わたなべ"));
    const QDate day(2005, 11, 5);
    pay(u("青木"), QDateTime(day, QTime(23, 59, 59)), 21, 1, 2, u("東"));
    // 無名A and 無名B are not in the customer master and have no reading. They come last, by name: A
    // precedes B although its payment is a day later.
    pay(u("無名B"), QDateTime(day, QTime(23, 59, 59)), 21, 1, 3);
    pay(u("渡辺"), QDateTime(day, QTime(23, 59, 59)), 21, 1, 4);
    pay(u("無名A"), QDateTime(day.addDays(1), QTime(23, 59, 59)), 21, 1, 1);
    pay(u("青木"), QDateTime(day.addDays(1), QTime(23, 59, 59)), 21, 2, 1);
    pay(u("青木"), QDateTime(day, QTime(23, 59, 59)), 21, 1, 5);
    pay(u("青木"), QDateTime(day, QTime(23, 59, 59)), 21, 1, 1);

    EXPECT_EQ(read(d(2005, 11, 1), d(2005, 11, 30), {}, {}, u("顧客順")).rows, 7);
    EXPECT_EQ(names(), (QStringList{u("青木"), u("青木"), u("青木"), u("渡辺"), u("青木"),
                                    u("無名A"), u("無名B")}));
    db::Query q = t->WorkDb.query(u("SELECT \"日付\" FROM \"w入金一覧\" ORDER BY rowid LIMIT 3"));
    QStringList days;
    while (q.next()) days << q.value(0).toString().left(10);
    EXPECT_EQ(days, (QStringList{u("2005-11-05"), u("2005-11-05"), u("2005-11-06")}));

    // The same seven rows in date order. On 6 November both payments have line number 1, and 無名A,
    // entered first, stands first.
    EXPECT_EQ(read(d(2005, 11, 1), d(2005, 11, 30)).rows, 7);
    EXPECT_EQ(names(), (QStringList{u("青木"), u("青木"), u("無名B"), u("渡辺"), u("青木"),
                                    u("無名A"), u("青木")}))
        << "by date, then line number";
}

TEST_F(PaymentListTest, past_the_cap_the_first_rows_are_listed_and_totalled_and_the_operator_told) {
    // The two counts sit on either side of the cap: 1000 rows fit exactly and raise no message,
    // 1001 do not fit.
    for (const int count : {1000, 1001}) {
        SCOPED_TRACE(count);
        // The second pass builds its ledger anew; rows left from the first would change the count
        // and the total.
        ASSERT_TRUE(t->DataDb.exec(u("DELETE FROM \"顧客元帳\"")));
        t.messages().shown.clear();
        // The 1,001st row is the last in list order: the month's last day.
        for (int i = 1; i <= count; ++i)
            pay(u("田中"), QDateTime(d(2005, 11, i > 1000 ? 30 : 1 + i % 28), QTime(23, 59, 59)),
                21, i, i);
        // Days run from 1 to 28 for the first 1000 rows (1 + i % 28), so the row of the 30th is
        // the one cut off.
        const PaymentListResult r = read(d(2005, 11, 1), d(2005, 11, 30));
        EXPECT_EQ(r.rows, 1000);
        EXPECT_EQ(r.capped, count > 1000);
        // The amounts are 1 to 1000, so the sum is 500,500 in both passes; had the cut row been
        // counted it would be 501,501.
        EXPECT_EQ(r.total, yen(qint64(1000) * 1001 / 2));
        ASSERT_EQ(t.messages().shown.size(), count > 1000 ? 1 : 0);
        if (count > 1000) {
            EXPECT_EQ(t.messages().shown[0].category, u("その他"));
            EXPECT_TRUE(t.messages().shown[0].text.contains(u("1,000")));
        }
    }
}

TEST_F(PaymentListTest, a_handed_over_customer_comes_with_its_group_and_period) {
    core::Handover& h = t->handover;
    // Without a customer handed over there is nothing to take.
    EXPECT_FALSE(TakePaymentListHandover(t.ctx()));
    h = {};
    h.HandoverCustomer = u("田中");
    h.HandoverGroup = u("東");
    h.HandoverDate = d(2005, 11, 25);
    // Closing day 20 and the date 25 November fall in the period that starts the day after the
    // November closing and ends with the December one: 21 November to 20 December.
    h.HandoverClosingDay = 20;
    std::optional<PaymentListHandover> in = TakePaymentListHandover(t.ctx());
    ASSERT_TRUE(in);
    EXPECT_EQ(in->group, u("東"));
    EXPECT_EQ(in->start, d(2005, 11, 21));
    EXPECT_EQ(in->end, d(2005, 12, 20));
    // Taking empties the customer, group and date, so opening the list again does not repeat the
    // handover.
    EXPECT_TRUE(h.HandoverCustomer.isEmpty());
    EXPECT_TRUE(h.HandoverGroup.isEmpty());
    EXPECT_FALSE(h.HandoverDate.isValid());
    EXPECT_EQ(h.HandoverClosingDay, 20) << "kept for the other lists";
    EXPECT_FALSE(TakePaymentListHandover(t.ctx())) << "taken once";

    // The closing day of 20 is still set, but the date was emptied by the first take; now the
    // explicit period supplies start and end.
    h.HandoverCustomer = u("佐藤");
    h.HandoverPeriodStart = d(2005, 1, 1);
    h.HandoverPeriodEnd = d(2005, 1, 31);
    in = TakePaymentListHandover(t.ctx());
    ASSERT_TRUE(in);
    EXPECT_EQ(in->group, u("")) << "no group handed over is the empty group";
    EXPECT_EQ(in->start, d(2005, 1, 1));
    EXPECT_EQ(in->end, d(2005, 1, 31));
    // The handed-over period is not emptied by the take, unlike the date.
    EXPECT_EQ(h.HandoverPeriodStart, d(2005, 1, 1));
}

TEST_F(PaymentListTest, a_listed_row_hands_its_slip_to_the_screen_of_its_kind) {
    // Both slips are listed as 売上伝票; the origin in the slip header, U or C, decides which screen
    // opens.
    test::insertHeader(t.ctx(), 120, u("U"));
    test::insertHeader(t.ctx(), 130, u("C"));
    core::Handover& h = t->handover;
    const QVariant at(u("2005-11-05 23:59:59"));
    // A leftover pay date, set to show that handing over a slip number clears it.
    h.HandoverPayDate = d(2001, 1, 1);
    EXPECT_EQ(HandOverListRow(t.ctx(), u("売上伝票"), 120, at), SlipScreen::SalesSlip);
    EXPECT_EQ(h.HandoverSlipNo, u("120"));
    EXPECT_FALSE(h.HandoverPayDate.isValid());
    EXPECT_EQ(HandOverListRow(t.ctx(), u("売上伝票"), 130, at), SlipScreen::CalendarSlip);
    EXPECT_EQ(h.HandoverSlipNo, u("130"));
    // Payment slips share the number 9999999, so the date identifies the slip: it is handed over
    // without its time and the slip number is emptied.
    EXPECT_EQ(HandOverListRow(t.ctx(), u("入金伝票"), 9999999, at), SlipScreen::PaymentSlip);
    EXPECT_TRUE(h.HandoverSlipNo.isEmpty());
    EXPECT_EQ(h.HandoverPayDate, d(2005, 11, 5));
    // A row with no slip kind opens no screen.
    EXPECT_EQ(HandOverListRow(t.ctx(), u(""), 9999999, at), SlipScreen::None);
}

}  // namespace
}  // namespace rivo::payments
