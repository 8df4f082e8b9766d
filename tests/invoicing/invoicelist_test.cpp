/*
 * Checks the invoice list from its period to the printed invoices. The closing day and dates are
 * first completed or stepped by month, Calc請求書 then fills the work table w請求一覧 with the targets
 * that have a balance at the end date, and the ticked rows go to the batch print. Ledger rows are
 * written directly by each test, so the expected balances can be added up by hand. The printed
 * header is read from the shared context, where it stays after a run.
 */
#include <gtest/gtest.h>

#include "core/counters.h"
#include "core/ledgerbalance.h"
#include "invoicelistfixture.h"
#include "invoicing/batchinvoices.h"
#include "invoicing/invoicelistperiod.h"
#include "invoicing/invoicelisttable.h"
#include "invoicing/targetamounts.h"

using namespace rivo;
using invoicing::InvoiceListBox;

namespace {

std::optional<QDate> d(int y, int m, int day) { return QDate(y, m, day); }

class InvoiceList : public ::testing::Test, public test::InvoiceListFixture {
protected:
    // Reads the work table as the last build left it; the rows' order is part of what the tests
    // compare.
    QList<QStringList> listed() {
        return rows("w請求一覧", {"prn", "請求先名", "請求先グループ名", "残高"});
    }
    // Passes the closing day through ClosingDayOf, so a text that gives no day filters nothing. A
    // failing ASSERT_TRUE leaves just this helper, and the calling test goes on with its own
    // checks.
    void build(const QString& closingDay = QString(), QDate end = QDate(2005, 11, 20)) {
        ASSERT_TRUE(invoicing::Calc請求書(t.ctx(), end, invoicing::ClosingDayOf(closingDay)));
    }
};

// A day from 0 to 31 is accepted, with blanks around it ignored and decimals cut off, so 5.5 reads
// as 5. Anything else, including 32, -1 and an empty box, gives no day at all; 0 is a real value
// and must not be confused with that.
TEST(InvoiceListClosingDay, one_reading_for_every_use) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"", std::nullopt},  {"0", 0},   {"5", 5},   {"20", 20}, {"31", 31}, {"32", {}},
        {"a", std::nullopt}, {"5.5", 5}, {"-1", {}}, {" 7 ", 7}};
    for (const auto& [text, day] : cases) EXPECT_EQ(invoicing::ClosingDayOf(text), day) << text;
}

TEST_F(InvoiceList, check_completes_the_period_from_the_closing_day) {
    // The dates left empty in start and end are boxes the operator did not fill. box is what the
    // check returns, None when the period is usable, and an empty want date means the box stays
    // blank.
    struct Case {
        const char* closingDay;
        std::optional<QDate> start, end;
        QDate today;
        InvoiceListBox box;
        std::optional<QDate> wantStart, wantEnd;
    };
    const QDate nov15(2005, 11, 15), nov25(2005, 11, 25);
    // With closing day 20, today decides which period has closed: on the 25th it is the one ending
    // 11-20, on the 15th still the one ending 10-20. Both 0 and 31 stand for the month's end,
    // giving all of October. With no closing day the current month is filled in around a given
    // end, but with closing day 20 an end without a start is refused. A refused period keeps its
    // dates as they were.
    const Case cases[] = {
        {"", {}, {}, nov15, InvoiceListBox::None, d(2005, 11, 1), d(2005, 11, 30)},
        {"", {}, d(2005, 12, 10), nov15, InvoiceListBox::None, d(2005, 11, 1), d(2005, 12, 10)},
        {"20", {}, {}, nov25, InvoiceListBox::None, d(2005, 10, 21), d(2005, 11, 20)},
        {"20", {}, {}, nov15, InvoiceListBox::None, d(2005, 9, 21), d(2005, 10, 20)},
        {"0", {}, {}, nov15, InvoiceListBox::None, d(2005, 10, 1), d(2005, 10, 31)},
        {"31", {}, {}, nov15, InvoiceListBox::None, d(2005, 10, 1), d(2005, 10, 31)},
        {"5", {}, {}, nov15, InvoiceListBox::None, d(2005, 10, 6), d(2005, 11, 5)},
        {"5.5", {}, {}, nov15, InvoiceListBox::None, d(2005, 10, 6), d(2005, 11, 5)},
        // A whole billing period stays: a second read does not move it back again.
        {"20", d(2005, 10, 21), d(2005, 11, 20), nov15, InvoiceListBox::None, d(2005, 10, 21),
         d(2005, 11, 20)},
        {"20", d(2005, 10, 21), {}, nov15, InvoiceListBox::None, d(2005, 9, 21), d(2005, 10, 20)},
        {"20", d(2005, 10, 25), d(2005, 10, 30), nov15, InvoiceListBox::None, d(2005, 9, 21),
         d(2005, 10, 20)},
        {"20", {}, d(2005, 11, 20), nov15, InvoiceListBox::Start, {}, d(2005, 11, 20)},
        {"32", {}, {}, nov15, InvoiceListBox::ClosingDay, {}, {}},
        {"a", {}, {}, nov15, InvoiceListBox::ClosingDay, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "closing " << c.closingDay << " from "
                     << (c.start ? qPrintable(c.start->toString(Qt::ISODate)) : "-") << " to "
                     << (c.end ? qPrintable(c.end->toString(Qt::ISODate)) : "-"));
        // The completed period depends on the current date, so the clock is set for each case.
        t.setNow(QDateTime(c.today, QTime(9, 0)));
        // The checks below count messages for one case, so those of the case before must go first.
        t.messages().shown.clear();
        // The check edits this period in place, which is why each case gets a fresh one.
        invoicing::InvoiceListPeriod p{c.start, c.end, QString::fromUtf8(c.closingDay)};
        EXPECT_EQ(invoicing::Chk請求条件(t.ctx(), p), c.box);
        EXPECT_EQ(p.start, c.wantStart);
        EXPECT_EQ(p.end, c.wantEnd);
        if (c.box == InvoiceListBox::ClosingDay) {
            EXPECT_TRUE(p.closingDay.isEmpty());
            ASSERT_EQ(t.messages().shown.size(), 1);
            EXPECT_EQ(t.messages().shown[0].text, "締日が指定範囲外です。確認してください");
        } else if (c.box == InvoiceListBox::Start) {
            ASSERT_EQ(t.messages().shown.size(), 1);
            EXPECT_EQ(t.messages().shown[0].text, "開始日付指定されていません。確認してください");
        } else {
            EXPECT_TRUE(t.messages().shown.isEmpty());
        }
    }
}

// The new period is worked out from the closing day and not by shifting both dates, so month
// lengths come out right: with 31, 11-01 to 11-30 steps to 12-01 to 12-31. A closing day that
// cannot be read steps by calendar months, and the odd period 10-05 to 10-17 becomes the whole of
// November.
TEST_F(InvoiceList, month_step_follows_the_closing_day) {
    struct Case {
        const char* closingDay;
        QDate start, end;
        int direction;
        QDate wantStart, wantEnd;
    };
    const Case cases[] = {
        {"20", {2005, 10, 21}, {2005, 11, 20}, 1, {2005, 11, 21}, {2005, 12, 20}},
        {"5", {2005, 10, 6}, {2005, 11, 5}, 1, {2005, 11, 6}, {2005, 12, 5}},
        {"", {2005, 10, 1}, {2005, 10, 31}, 1, {2005, 11, 1}, {2005, 11, 30}},
        {"31", {2005, 10, 1}, {2005, 10, 31}, 1, {2005, 11, 1}, {2005, 11, 30}},
        {"31", {2005, 11, 1}, {2005, 11, 30}, 1, {2005, 12, 1}, {2005, 12, 31}},
        {"20", {2005, 10, 21}, {2005, 11, 20}, -1, {2005, 9, 21}, {2005, 10, 20}},
        {"a", {2005, 10, 5}, {2005, 10, 17}, 1, {2005, 11, 1}, {2005, 11, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "closing " << c.closingDay << " from "
                     << qPrintable(c.start.toString(Qt::ISODate)) << " by " << c.direction);
        invoicing::InvoiceListPeriod p{c.start, c.end, QString::fromUtf8(c.closingDay)};
        EXPECT_TRUE(invoicing::StepInvoiceListPeriod(p, c.direction));
        EXPECT_EQ(p.start, c.wantStart);
        EXPECT_EQ(p.end, c.wantEnd);
    }
    // Without an end there is nothing to step from: the call returns false and does not fill the
    // date in.
    invoicing::InvoiceListPeriod open{d(2005, 10, 1), std::nullopt, QString()};
    EXPECT_FALSE(invoicing::StepInvoiceListPeriod(open, 1));
    EXPECT_FALSE(open.end);
}

// The customers are entered in the order of their readings, which is the order the list must show.
// ゼロ drops out because 500 sold and 500 paid leave nothing, and 後日 because its sale falls on the
// first second after the end. 赤字 stays with -300: a balance below zero is listed too.
TEST_F(InvoiceList, lists_own_billing_targets_with_a_balance_at_the_end) {
    customer("ゼロ", "", 20, "", "あ");
    customer("赤字", "", 20, "", "い");
    customer("支店", "", 20, "本店", "う");
    customer("本店", "", 0, "", "え");
    customer("後日", "", 20, "", "お");
    customer("O'Neil", "", 20, "", "か");
    customer("二重", "A", 20, "", "き");
    customer("二重", "B", 31, "", "く");
    using test::yen;
    row({.billName = "ゼロ", .at = test::on(2005, 11, 1), .slip = 1, .amount = yen(500)});
    row({.billName = "ゼロ",
         .at = test::on(2005, 11, 2),
         .slip = 9999999,
         .kind = 21,
         .paid = yen(500)});
    row({.billName = "赤字",
         .at = test::on(2005, 11, 20, 23, 59, 59),
         .slip = 9999999,
         .kind = 21,
         .paid = yen(300)});
    row({.billName = "本店", .at = test::on(2005, 11, 3), .slip = 2, .amount = yen(1000)});
    row({.billName = "後日", .at = test::on(2005, 11, 21, 0, 0, 0), .slip = 3, .amount = yen(700)});
    // Sold before the period starts, yet listed, because the balance at the end date counts and
    // not the sales of the period. The quote in the name also has to survive the queries.
    row({.billName = "O'Neil", .at = test::on(2005, 10, 1), .slip = 4, .amount = yen(90)});
    row({.billName = "二重",
         .billGroup = "A",
         .at = test::on(2005, 11, 1),
         .slip = 5,
         .amount = yen(11)});
    row({.billName = "二重",
         .billGroup = "B",
         .at = test::on(2005, 11, 1),
         .slip = 6,
         .amount = yen(22)});

    build();
    EXPECT_EQ(listed(), (QList<QStringList>{{"0", "赤字", "", "-300"},
                                            {"0", "本店", "", "1000"},
                                            {"0", "O'Neil", "", "90"},
                                            {"0", "二重", "A", "11"},
                                            {"0", "二重", "B", "22"}}));
    build("0");
    EXPECT_EQ(listed(), (QList<QStringList>{{"0", "本店", "", "1000"}})) << "not those of 31";
    // Read as 20, which leaves 赤字, O'Neil and 二重 A; 二重 B closes on 31 and 本店 on 0.
    build("20.9");
    EXPECT_EQ(listed().size(), 3) << "the whole number of the box";
    build("a");
    EXPECT_EQ(listed().size(), 5) << "a text that is no number filters nothing";
    // An invalid end date is no error: the build succeeds and leaves the list empty.
    build(QString(), QDate());
    EXPECT_TRUE(listed().isEmpty());

    build();
    // Ticking goes by name alone, so both groups of 二重 are ticked and three targets come back, in
    // list order.
    tick({"本店", "二重"});
    const QList<invoicing::BillTarget> ticked = invoicing::TickedTargets(t.ctx());
    ASSERT_EQ(ticked.size(), 3);
    EXPECT_EQ(ticked[1].group, "A");
    ASSERT_TRUE(invoicing::OnOff請求一覧(t.ctx(), false));
    EXPECT_TRUE(invoicing::TickedTargets(t.ctx()).isEmpty());
}

// All three share the reading こう, so the order of entry has to decide. 乙, 甲, 丙 is not the
// character code order either, so sorting by name would show up here.
TEST_F(InvoiceList, equal_readings_keep_the_customer_tables_order) {
    for (const char* n : {"乙", "甲", "丙"}) {
        customer(n, "", 20, "", "こう");
        row({.billName = n, .at = test::on(2005, 11, 1), .slip = 1, .amount = test::yen(100)});
    }
    build();
    QStringList names;
    for (const QStringList& r : listed()) names << r[1];
    EXPECT_EQ(names, (QStringList{"乙", "甲", "丙"}));
}

// The amounts of a target with mixed tax, discounts and an opening balance inside the period
// add up to the ledger's balance at the end, and the list shows that balance too.
TEST_F(InvoiceList, amounts_due_are_the_ledger_balance) {
    using test::yen;
    customer("山田", "", 20);
    customer("山田", "二", 20);
    row({.billName = "山田",
         .at = test::on(2005, 10, 1),
         .slip = 0,
         .kind = 0,
         .amount = yen(10000)});
    // An opening balance dated inside the period. It must join the previous billing, 10000 + 700 =
    // 10700, and stay out of the sales.
    row({.billName = "山田",
         .at = test::on(2005, 10, 25),
         .slip = 0,
         .kind = 0,
         .amount = yen(700)});
    row({.billName = "山田",
         .at = test::on(2005, 10, 26),
         .slip = 7,
         .amount = yen(20000),
         .taxMode = "外税"});
    row({.billName = "山田",
         .at = test::on(2005, 10, 26),
         .slip = 7,
         .kind = 5,
         .amount = yen(1600),
         .taxMode = "外税"});
    row({.billName = "山田",
         .at = test::on(2005, 10, 27),
         .slip = 8,
         .amount = yen(1050),
         .taxMode = "内税"});
    row({.billName = "山田",
         .at = test::on(2005, 10, 27),
         .slip = 8,
         .kind = 6,
         .amount = yen(50),
         .taxMode = "内税"});
    // This row belongs to no slip and carries both kinds of tax: its 40 raises the outer tax from
    // 1600 to 1640 and its 20 the inner tax from 50 to 70.
    row({.billName = "山田",
         .at = test::on(2005, 11, 20, 23, 59, 50),
         .kind = 15,
         .amount = yen(40),
         .taxMode = "混在",
         .innerTax = yen(20)});
    row({.billName = "山田",
         .at = test::on(2005, 11, 10, 23, 59, 59),
         .slip = 9999999,
         .kind = 21,
         .paid = yen(14500)});
    row({.billName = "山田",
         .at = test::on(2005, 11, 10, 23, 59, 59),
         .slip = 9999999,
         .kind = 23,
         .paid = yen(500)});
    // The same name under another group, which must not leak into the amounts of the first.
    row({.billName = "山田",
         .billGroup = "二",
         .at = test::on(2005, 11, 1),
         .slip = 9,
         .amount = yen(999)});

    const auto a = invoicing::CalcTargetAmounts(t.ctx(), "山田", "", panel.txt開始, panel.txt終了);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->previous, yen(10700)) << "the opening balance inside joins the previous billing";
    EXPECT_EQ(a->sales, yen(21050));
    EXPECT_EQ(a->outerTax, yen(1640));
    EXPECT_EQ(a->innerTax, yen(70));
    EXPECT_EQ(a->payments, yen(15000));
    // The null QTime makes this midnight of 11-21, the first moment after the period, so the
    // payment and tax rows late on the days before are included.
    const Money ledger =
        core::GetLedgerBalance(t.ctx(), "山田", "", QDateTime(QDate(2005, 11, 21), QTime()));
    // By the figures above 10700 + 21050 + 1640 - 15000 = 18390. The 70 of inner tax is not added,
    // being part of the sales already.
    EXPECT_EQ(a->due(), ledger);
    build();
    EXPECT_EQ(listed().value(0), (QStringList{"0", "山田", "", ledger.toPlainString()}));
    EXPECT_EQ(listed().value(1).value(3), "999") << "the other group is a target of its own";

    tick({"山田"});
    // tick() has marked both groups of 山田. The second is taken out again so that the header left
    // in the context is the one of the group checked above.
    ASSERT_TRUE(
        t->WorkDb.exec("UPDATE \"w請求一覧\" SET \"prn\" = 0 WHERE \"請求先グループ名\" = '二'"));
    for (const char* paper : {"B-610", "A4白紙"}) {
        SCOPED_TRACE(paper);
        panel.cmb請求明細用紙 = paper;
        invoicing::Prn一括請求書(run, panel, invoicing::TickedTargets(t.ctx()));
        const layouts::InvoicePrintHeader& h = context.invoice;
        EXPECT_EQ(h.PreviousBilling, yen(10700));
        EXPECT_EQ(h.TaxTotal, yen(1640)) << "混在 counts on blank A4 too";
        EXPECT_EQ(h.PaymentTotal, yen(15000));
        EXPECT_EQ(h.BalanceTotal, ledger);
    }
    EXPECT_EQ(context.invoice.IssueDateText, "") << "no issue date box";
}

// The sale lies on the first second of the period and the payments on the last, and both count;
// the 5 yen sale of 11-21 does not. The balance is 10000 + 20000 + 1600 - 15000 = 16600.
TEST_F(InvoiceList, the_example_invoice_and_its_lines) {
    using test::yen;
    customer("佐藤");
    row({.billName = "佐藤",
         .at = test::on(2005, 10, 1),
         .slip = 0,
         .kind = 0,
         .amount = yen(10000)});
    row({.billName = "佐藤",
         .at = test::on(2005, 10, 21, 0, 0, 0),
         .slip = 11,
         .line = 1,
         .amount = yen(20000),
         .product = "米"});
    row({.billName = "佐藤",
         .at = test::on(2005, 10, 21, 0, 0, 0),
         .slip = 11,
         .kind = 5,
         .amount = yen(1600),
         .taxMode = "外税",
         .product = "消費税"});
    row({.billName = "佐藤",
         .at = test::on(2005, 11, 20, 23, 59, 59),
         .slip = 9999999,
         .kind = 21,
         .paid = yen(14500),
         .product = "入金"});
    row({.billName = "佐藤",
         .at = test::on(2005, 11, 20, 23, 59, 59),
         .slip = 9999999,
         .kind = 23,
         .paid = yen(500),
         .product = "値引"});
    row({.billName = "佐藤", .at = test::on(2005, 11, 21), .slip = 12, .amount = yen(5)});
    build();
    tick({"佐藤"});
    panel.dt請求書印刷日 = QDate(2005, 11, 21);
    invoicing::Prn一括請求書(run, panel, invoicing::TickedTargets(t.ctx()));
    const layouts::InvoicePrintHeader& h = context.invoice;
    EXPECT_EQ(h.PreviousBilling, yen(10000));
    EXPECT_EQ(h.SalesTotal, yen(20000));
    EXPECT_EQ(h.TaxTotal, yen(1600));
    EXPECT_EQ(h.PaymentTotal, yen(15000));
    EXPECT_EQ(h.BalanceTotal, yen(16600));
    // Payments and discounts appear as negative amounts. The slip number stands on the product
    // line alone, not on the tax line, and the payments' 9999999 is not shown. The opening balance
    // gets no line, as it is in the header.
    EXPECT_EQ(rows("w請求明細印刷", {"伝票番号", "商品名", "金額"}),
              (QList<QStringList>{{"11", "米", "20000"},
                                  {"", "消費税", "1600"},
                                  {"", "入金", "-14500"},
                                  {"", "値引", "-500"}}));
    ASSERT_EQ(target.printed.size(), 1);
    EXPECT_EQ(target.dialogsShown, 1);
}

TEST_F(InvoiceList, one_dialog_a_run_and_cancel_ends_it) {
    for (const char* n : {"甲", "乙", "丙"}) {
        customer(n);
        row({.billName = n, .at = test::on(2005, 11, 1), .slip = 1, .amount = test::yen(100)});
    }
    build();
    tick({"甲", "丙"});
    invoicing::Prn一括請求書(run, panel, invoicing::TickedTargets(t.ctx()));
    EXPECT_EQ(target.printed.size(), 2) << "the unticked target prints nothing";
    EXPECT_EQ(target.dialogsShown, 1);

    // The print target keeps collecting over several runs, so the two documents above must be
    // cleared before the cancelled run is checked.
    target.printed.clear();
    // One refusal is enough to stop both invoices: the dialog belongs to the whole run, not to a
    // single target.
    target.dialogAnswers = {false};
    invoicing::Prn一括請求書(run, panel, invoicing::TickedTargets(t.ctx()));
    EXPECT_TRUE(target.printed.isEmpty());
}

// The counter is set to the last number used, so 41 makes the first invoice 42. Reading it gives
// the next free number, which is 45 after 42, 43 and 44 are taken.
TEST_F(InvoiceList, b650_invoices_take_consecutive_receipt_numbers) {
    setForm("B650", {{"領収書番号印刷", true}});
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, "41");
    for (const char* n : {"甲", "乙", "丙"}) {
        customer(n);
        row({.billName = n, .at = test::on(2005, 11, 1), .slip = 1, .amount = test::yen(100)});
    }
    build();
    ASSERT_TRUE(invoicing::OnOff請求一覧(t.ctx(), true));
    panel.cmb請求明細用紙 = "B-650";
    QList<qint64> shown;
    // The callback is told each number in turn, so its list shows the order of use and not just
    // the final count.
    invoicing::Prn一括請求書(run, panel, invoicing::TickedTargets(t.ctx()),
                             [&](qint64 n) { shown << n; });
    EXPECT_EQ(shown, (QList<qint64>{42, 43, 44}));
    EXPECT_EQ(target.printed.size(), 3);
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "45");
}

}  // namespace
