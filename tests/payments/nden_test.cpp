/*
 * Drives the payment slip from the main menu and checks how a day travels: leaving the date box
 * reads its payments from the ledger into the work table behind the grid, and F5 posts those lines
 * back. The other tests cover day steps, proposals and what the amount and discount cells accept.
 * Every test starts with one customer, 田中, who has a sale of 20,000 on a fixed day, and ends with
 * a check of the ledger's balances.
 */
#include "payments/ui/nden.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "lookup/common/lookups.h"
#include "paymentfixture.h"
#include "payments/paymentlinetable.h"
#include "payments/paymentposting.h"
#include "paymentscreenfixture.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "support/gridtyping.h"
#include "support/ledgercheck.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

namespace rivo::payments {
namespace {

using test::yen;

// Stands in for the operator at the customer lookup: answers from its queue.
class ScriptedCustomerLookup : public lookup::Lookups {
public:
    // Hands out the queued customers in order; an empty queue answers like an operator who picks
    // nobody.
    lookup::CustomerChoice lookupCustomer(core::Context&) override {
        return customers.isEmpty() ? lookup::CustomerChoice{} : customers.takeFirst();
    }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
    QList<lookup::CustomerChoice> customers;
};

const QDate kDay(2004, 5, 6);

class NdenTest : public test::PaymentScreenTest {
protected:
    void SetUp() override {
        t->settings.EraDisplaySetting = QStringLiteral("西暦");
        // Fixes the clock, since the screen opens with today's date and the tests expect that to
        // be kDay.
        t.setNow(QDateTime(kDay, QTime(10, 0)));
        test::addCustomer(t.ctx(), QStringLiteral("田中"), QStringLiteral(""),
                          QStringLiteral("田中"), QStringLiteral(""), 20, true,
                          QStringLiteral("たなか"));
        test::addSale(t.ctx(), QStringLiteral("田中"), QDateTime(kDay, QTime(9, 0)), 20000, 20000);
    }
    // Runs even when an assertion has cut the test short, so whatever a test posted must leave the
    // balances in order.
    void TearDown() override { EXPECT_TRUE(test::ledgerConsistent(t.ctx())); }

    // Called from the test body and not from SetUp, so that a test can post payments before the
    // screen exists.
    Nden& open() {
        shell.addScreen(QString::fromUtf16(kNdenName),
                        [this](core::AppShell& s) { return new Nden(s, lookups); });
        screen = openFromMenu<Nden>(QStringLiteral("cmd入金伝票"), QStringLiteral("Nden"));
        return *screen;
    }
    grid::DataGrid* grid() { return screen->Grid入金; }
    // Runs the events already queued, so that work put off until after a key or a focus change is
    // done before the test looks.
    void settle() { QCoreApplication::processEvents(); }
    // Types into a cell as the operator does and ends it with `finish`.
    void typeCell(int row, int col, const QString& text, int finish = Qt::Key_Tab) {
        test::typeIntoCell(grid(), row, col, text, finish);
        settle();
    }
    void leaveDateBox() {
        // The day loads when the date box loses the focus, so the box must have it first; moving
        // straight to the grid might be no leave at all.
        screen->txt日付->setFocus();
        grid()->setFocus();
        settle();
    }
    QVariant cell(int row, int col) { return grid()->value(row, col); }
    // The day's slip: a payment of 10,000 and a discount of 500 from 田中.
    void registerTheDay() {
        // Posts without the screen: the lines go into the work table, and the posting takes them
        // from there into the ledger.
        test::setLines(
            t.ctx(),
            {test::paymentLine(QStringLiteral("田中"), 10000, QStringLiteral("現金")),
             test::paymentLine(QStringLiteral("田中"), 500, QStringLiteral("入金値引き"), true)});
        ASSERT_EQ(payments::Entry入金伝票(t.ctx(), kDay, QStringLiteral("04/05/06")),
                  PostOutcome::Posted);
    }

    ScriptedCustomerLookup lookups;
    Nden* screen = nullptr;
};

TEST_F(NdenTest, leaving_the_date_box_loads_the_day_and_f5_registers_it) {
    registerTheDay();
    t.messages().shown.clear();

    Nden& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("入金伝票"));
    EXPECT_EQ(w.txt日付->value(), kDay);
    EXPECT_EQ(grid()->rowCount(), 0);  // nothing loaded until the box is left
    leaveDateBox();
    ASSERT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->col(), 3);
    EXPECT_TRUE(cell(1, 6).toBool());
    EXPECT_EQ(w.num入金件数->value(), yen(2));
    // The discount counts towards the total like money received: 10,000 + 500 = 10,500.
    EXPECT_EQ(w.txt合計->value(), yen(10500));

    QTest::keyClick(grid(), Qt::Key_F5);
    settle();
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[0].text,
              QStringLiteral(" 04/05/06 の入金伝票 を登録します。よろしいですか"));
    EXPECT_EQ(grid()->rowCount(), 0);  // cleared
    // Registering a day again replaces its rows; if it added them there would be four.
    EXPECT_EQ(test::paymentRows(t.ctx(), kDay).size(), 2);
}

// The work file refuses the day's lines (a full disk; a trigger stands in for it): the day
// shows no payments though it holds two, and registering it would replace them.
TEST_F(NdenTest, a_day_whose_read_failed_is_told_and_not_registered) {
    registerTheDay();
    Nden& w = open();
    t.messages().shown.clear();
    // The trigger aborts each insert into the work table, so the read fails while the ledger still
    // holds both payments.
    ASSERT_TRUE(
        t->WorkDb.exec(QStringLiteral("CREATE TRIGGER \"full\" BEFORE INSERT ON "
                                      "\"w入金伝票\" BEGIN SELECT "
                                      "RAISE(ABORT, 'disk full'); END")));
    leaveDateBox();
    // Dropped before F5, so the refusal below must come from the screen remembering the failed
    // read and not from a work table that still fails.
    ASSERT_TRUE(t->WorkDb.exec(QStringLiteral("DROP TRIGGER \"full\"")));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, QString::fromUtf16(core::kReadFailedText));

    // A yes is waiting, so if the screen did ask, it would go on to register and the checks below
    // would catch it.
    t.messages().answer(true);
    QTest::keyClick(grid(), Qt::Key_F5);
    settle();
    ASSERT_EQ(t.messages().shown.size(), 2) << "nothing asked";
    EXPECT_EQ(t.messages().shown[1].text, QString::fromUtf16(core::kNotReadText));
    EXPECT_EQ(test::paymentRows(t.ctx(), kDay).size(), 2);

    // Read again, the day registers as stored.
    w.cmd読込_Click();
    settle();
    ASSERT_EQ(grid()->rowCount(), 2);
    QTest::keyClick(grid(), Qt::Key_F5);
    settle();
    EXPECT_EQ(test::paymentRows(t.ctx(), kDay).size(), 2);
    EXPECT_EQ(grid()->rowCount(), 0) << "registered and cleared";
}

TEST_F(NdenTest, day_steps_cross_month_and_year_ends_and_a_handed_date_is_read_once) {
    Nden& w = open();
    // The handlers move by one day despite their names. 2004 is a leap year, so one step back from
    // March 1 is February 29.
    const struct {
        QDate from;
        void (Nden::*step)();
        QDate to;
    } steps[] = {{QDate(2004, 3, 1), &Nden::cmdMonBef_Click, QDate(2004, 2, 29)},
                 {QDate(2004, 12, 31), &Nden::cmdMonNext_Click, QDate(2005, 1, 1)}};
    for (const auto& s : steps) {
        w.txt日付->setValue(s.from);
        (w.*s.step)();
        EXPECT_EQ(w.txt日付->value(), s.to);
    }
    // An empty date has no day to step from and must stay empty.
    w.txt日付->clearValue();
    w.cmdMonNext_Click();
    EXPECT_TRUE(w.txt日付->isEmpty());

    // Another screen hands over a date through this field; the slip takes it when it is activated
    // and clears it.
    t->handover.HandoverPayDate = kDay;
    test::setLines(t.ctx(), {});
    ASSERT_TRUE(
        payments::WritePaymentLines(t->WorkDb, {test::paymentLine(QStringLiteral("田中"), 10)}));
    ASSERT_EQ(payments::Entry入金伝票(t.ctx(), kDay, QStringLiteral("04/05/06")),
              PostOutcome::Posted);
    // The menu comes forward first, so that bringing the slip back is a real change of window and
    // triggers the activation.
    activate(menu);
    activate(&w);
    EXPECT_EQ(w.txt日付->value(), kDay);
    EXPECT_FALSE(t->handover.HandoverPayDate.isValid());
    EXPECT_EQ(grid()->rowCount(), 1);
    // Coming back later loads nothing again: the lines edited since stay.
    typeCell(0, 5, QStringLiteral("70"));
    activate(menu);
    activate(&w);
    // Reading the day a second time would bring back the posted 10 in place of the 70.
    EXPECT_EQ(Money::fromVariant(cell(0, 5)), yen(70));
}

TEST_F(NdenTest, proposals_disable_f5_until_the_date_box_is_left) {
    Nden& w = open();
    // The one proposed line comes from the 20,000 that 田中 still owes.
    w.cmd残高->click();
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_FALSE(w.cmd登録->isEnabled());
    EXPECT_TRUE(w.cmdマーク登録->isEnabled());
    QTest::keyClick(grid(), Qt::Key_F5);
    settle();
    // Not even the question appears: with proposals in the grid, F5 stops before asking.
    EXPECT_TRUE(t.messages().shown.isEmpty());
    w.cmdMonNext_Click();  // a day step keeps the state
    EXPECT_FALSE(w.cmd登録->isEnabled());
    // Leaving the date box reads the stored day in place of the proposals, which turns the two
    // register buttons back.
    leaveDateBox();
    EXPECT_TRUE(w.cmd登録->isEnabled());
    EXPECT_FALSE(w.cmdマーク登録->isEnabled());
}

TEST_F(NdenTest, amount_cells_keep_numbers_within_the_limits) {
    open();
    leaveDateBox();
    typeCell(0, 3, QStringLiteral("田中"));
    EXPECT_EQ(cell(0, 7).toString(), QStringLiteral("田中"));  // billing target looked up

    typeCell(0, 5, QStringLiteral("abc"));
    settle();
    EXPECT_FALSE(cell(0, 5).isValid());
    EXPECT_EQ(grid()->col(), 5);
    const QString notice =
        QStringLiteral("入るのは -999,999,999 から 999,999,999 までの数値です。");
    EXPECT_EQ(widgets::inputNotice(grid()->viewport()), notice);

    // Hidden here and after each case, so that a notice found later belongs to the entry just
    // typed.
    widgets::hideInputNotice(grid()->viewport());
    struct Case {
        const char16_t* typed;
        bool showZero;
        std::optional<qint64> kept;
        bool cursorBack;  // refused for its size: the cursor returns to the amount
    };
    // The cases share one cell and build on each other: 0 with zeros hidden has to clear the
    // -999,999,999 left by the case before it.
    const Case cases[] = {{u"1000000000", true, {}, true},
                          {u"-1000000000", true, {}, true},
                          {u"999999999", false, 999999999, false},
                          {u"-999999999", false, -999999999, false},
                          {u"0", false, {}, false},
                          {u"0", true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString() + (c.showZero ? " zero shown" : ""));
        // Changed while the screen is open, so the setting must be read at the time of the entry.
        t->settings.ShowZeroQtyPrice = c.showZero;
        typeCell(0, 5, QString::fromUtf16(c.typed));
        settle();
        const std::optional<Money> stored = Money::fromVariant(cell(0, 5));
        EXPECT_EQ(stored, c.kept ? std::optional(yen(*c.kept)) : std::nullopt);
        // An accepted amount lets Tab move on, so the cursor is still in column 5 just when the
        // entry was refused.
        EXPECT_EQ(grid()->col() == 5, c.cursorBack);
        EXPECT_EQ(widgets::inputNotice(grid()->viewport()), c.cursorBack ? notice : QString());
        widgets::hideInputNotice(grid()->viewport());
    }
}

TEST_F(NdenTest, enter_on_the_last_amount_appends_a_line) {
    open();
    leaveDateBox();
    typeCell(0, 3, QStringLiteral("田中"));
    // Ends with Return in place of the helper's usual Tab, because Enter in the last line's amount
    // is the step under test.
    typeCell(0, 5, QStringLiteral("1500"), Qt::Key_Return);
    settle();
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->col(), 3);
    EXPECT_EQ(screen->txt合計->value(), yen(1500));
}

TEST_F(NdenTest, one_gesture_on_the_discount_mark_flips_it_once) {
    open();
    leaveDateBox();
    typeCell(0, 3, QStringLiteral("田中"));
    typeCell(0, 5, QStringLiteral("500"));
    grid()->setFocus();
    grid()->setRow(0);
    grid()->setCol(6);
    // On the check box itself, where the grid flips it on a click.
    const QRect rect = grid()->visualRect(grid()->currentIndex());
    // A click elsewhere in the cell would not hit the box, so the point lies 10 pixels in from the
    // left edge and halfway down.
    const QPoint box(rect.left() + 10, rect.center().y());
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, box);
    settle();
    EXPECT_TRUE(cell(0, 6).toBool());
    EXPECT_EQ(cell(0, 4).toString(), QStringLiteral("入金値引き"));
    // A double click brings a first click with it. Flipping on both would go from true to false
    // and back to true; a single flip ends at false and empties the kind.
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, box);
    settle();
    EXPECT_FALSE(cell(0, 6).toBool());
    EXPECT_FALSE(cell(0, 4).isValid());
}

}  // namespace
}  // namespace rivo::payments

namespace rivo::payments {

// A fraction of a yen is refused in the number boxes' words and the cell keeps its amount, so
// the grid, its total and the ledger agree.
TEST_F(NdenTest, an_amount_with_a_fraction_of_a_yen_keeps_the_previous_amount) {
    open();
    leaveDateBox();
    typeCell(0, 3, QStringLiteral("田中"));
    typeCell(0, 5, QStringLiteral("1000"));
    // Both amounts lie within the limits, so the fraction alone is the reason for the refusal, and
    // the 1,000 typed before must remain.
    for (const char* typed : {"0.005", "1234.5"}) {
        SCOPED_TRACE(typed);
        typeCell(0, 5, QString::fromLatin1(typed));
        settle();
        EXPECT_EQ(Money::fromVariant(cell(0, 5)), yen(1000));
        EXPECT_EQ(widgets::inputNotice(grid()->viewport()),
                  QStringLiteral("小数は入りません。前の値のままです。"));
        widgets::hideInputNotice(grid()->viewport());
    }
    // Looks in the work table too, as registering takes its lines from there and not from the
    // cells shown.
    EXPECT_EQ(ReadPaymentLines(t->WorkDb).value().first().入金額, yen(1000));
}

}  // namespace rivo::payments
