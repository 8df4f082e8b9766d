/*
 * Drives the calendar slip screen as an operator does, then checks boxes, messages, print requests
 * and stored ledger rows. A slip goes from the boxes and the work table through cmd登録 and a choice
 * in SelEnt into the ledger, and comes back when its number is entered and the number box loses
 * the focus. Answers to questions are queued before the click that raises them, because the
 * question is put and answered within that click. The fixture records prints through a hook; the
 * tests of the real form set the hook to null.
 */
#include "calendar/ui/calinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "calendar/calendarworktable.h"
#include "calendar/ui/calinputregisterpanel.h"
#include "calendar/ui/calinputslipview.h"
#include "calendar/ui/daymarkpanel.h"
#include "calendarslip/calendarregistration.h"
#include "core/counters.h"
#include "core/ui/appshell.h"
#include "core/ui/receiptblock.h"
#include "core/ui/registerchoicepanel.h"
#include "layouts/frame/printcontext.h"
#include "ledger/storedslip.h"
#include "lookup/common/lookups.h"
#include "maintenance/backup/datafilecopy.h"
#include "maintenance/bulkdeletion.h"
#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/optionarray.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "support/activewindow.h"
#include "support/gridtyping.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/recordinginputmethod.h"
#include "support/tabpages.h"
#include "support/testcontext.h"

namespace rivo::calendar {
namespace {

using Choice = core::RegisterChoicePanel::Choice;

// Answers the pick dialogs without opening them. The test sets remark beforehand; an empty one
// acts as a pick that was given up and leaves the remark box as it was.
struct RemarkLookups : lookup::Lookups {
    lookup::CustomerChoice lookupCustomer(core::Context&) override { return {}; }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
    QString pickRemark(core::Context&) override { return remark; }
    QString remark;
};

class CalInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings and clock are fixed before the screen is built, so whatever it reads while
        // loading is already in place. The date makes May 2024 the month shown.
        core::CompanySettings& s = t->settings;
        s.EraDisplaySetting = QStringLiteral("西暦");
        s.TaxModeSetting = QStringLiteral("外税");
        s.TaxRoundingSetting = QStringLiteral("切り捨て");
        s.TaxTimingSetting = QStringLiteral("伝票");
        t.setNow(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
        open();
    }
    void open() {
        // Some tests call open again to get a screen built under other settings. The new screen is
        // complete before the assignment destroys the old one; tests that must not have two at
        // once reset the pointer first.
        screen = std::make_unique<CalInput>(shell, lookups);
        // Records what would be printed and reports success, so the register choices go on as
        // after a real print. It can only be set once the screen exists, so a print made while
        // loading does not reach it.
        screen->registerPanel().slipPrinter = [this](bool withDate, bool preview) {
            prints << std::pair{withDate, preview};
            return true;
        };
        // Many checks ask QApplication for the focus widget, and there is one only while a window
        // of the program is active.
        test::bringForward(screen.get());
    }
    grid::DataGrid* grid() { return screen->ui().Grid明細; }
    // Runs the events still waiting, such as a focus change or an update put off until the current
    // handler returns.
    void settle() { QCoreApplication::processEvents(); }
    // Types into a cell as the operator does and ends it with Enter.
    void typeCell(int row, int col, const QString& text) {
        grid()->setFocus();
        grid()->setRow(row);
        grid()->setCol(col);
        grid()->edit(grid()->currentIndex());
        // Opening the editor gives it the focus, so the focus widget is the cell's line edit.
        QWidget* editor = QApplication::focusWidget();
        auto* line = qobject_cast<QLineEdit*>(editor);
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // failures after it.
        ASSERT_NE(line, nullptr);
        line->setText(text);
        // Enter is sent as a real key press, so the text passes through the checks the grid makes
        // on a finished edit.
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
    // 山田 with milk at 150 in row 1, quantities 2 on day 1 and 3 on day 10. The row has no
    // 非課税 value, so it is neither taxable nor exempt and carries no tax.
    void fillSlip() {
        // Sets only the text of the customer box and looks up no customer, so the tax boxes keep
        // what they held before.
        screen->ui().customer.cmb顧客名->setText(QStringLiteral("山田"));
        QList<CalendarRow> rows = ReadCalendarRows(t->WorkDb).value();
        rows[0][kPos商品名] = QStringLiteral("牛乳");
        rows[0][kPos単価] = 150;
        rows[0][kFirstDayPos] = 2;
        rows[0][kFirstDayPos + 9] = 3;
        RecalcRow(rows[0]);
        ASSERT_TRUE(WriteCalendarRows(t->WorkDb, rows));
        // The rows were written past the grid, so the totals have to be asked for: 5 * 150 = 750.
        screen->slipView().recomputeTotals();
    }
    // The click carries out the choice at once, including questions and printing, so everything it
    // needs must be queued before.
    void choose(int index) { screen->ui().SelEnt->button(index)->click(); }
    // Posting writes one row of kind 1 for each day with a quantity, so the slip of fillSlip
    // counts as two.
    int salesRows() {
        return test::countRows(t.ctx(), QStringLiteral("顧客元帳"),
                               QStringLiteral("\"伝票区分\" = 1"));
    }
    QStringList texts() {
        QStringList out;
        for (const auto& m : t.messages().shown) out << m.text;
        return out;
    }

    // The order of these members matters: the shell uses the context and the input method, and the
    // screen uses the shell and the lookups. Members are destroyed in reverse order, so the screen
    // goes before what it refers to.
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    RemarkLookups lookups;
    std::unique_ptr<CalInput> screen;
    // One entry for each print request, as (with date, preview).
    QList<std::pair<bool, bool>> prints;
};

TEST_F(CalInputTest, every_customer_page_shows_its_controls_whole) {
    test::expectPagesShowControlsWhole(*screen->ui().customer.SSTab1);
}

TEST_F(CalInputTest, register_choices_post_print_and_clear_as_each_says) {
    struct Case {
        int choice;
        bool posts;
        QList<std::pair<bool, bool>> prints;
    };
    // The expected print pairs tell the choices apart: UndatedPrint posts like RegisterAndPrint
    // but prints without the date, while Print and Preview ask for a dated form and post nothing.
    const Case cases[] = {
        {Choice::RegisterAndPrint, true, {{true, false}}}, {Choice::Register, true, {}},
        {Choice::UndatedPrint, true, {{false, false}}},    {Choice::Print, false, {{true, false}}},
        {Choice::Preview, false, {{true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        prints.clear();
        // Gives each case a blank slip, since the cases that do not post leave theirs on the
        // screen.
        screen->ClearCalendar(true);
        const QString number = screen->ui().txt伝票番号->text();
        fillSlip();
        // Posts nothing yet; it shows the choices and the receipt block next to them.
        screen->ui().cmd登録->click();
        ASSERT_TRUE(screen->ui().SelEnt->isVisible());
        ASSERT_TRUE(screen->ui().Cn但書->isVisible());
        const int before = salesRows();
        choose(c.choice);
        EXPECT_EQ(prints, c.prints);
        EXPECT_EQ(salesRows(), before + (c.posts ? 2 : 0));
        EXPECT_FALSE(screen->ui().SelEnt->isVisible());
        EXPECT_FALSE(screen->ui().Cn但書->isVisible());
        if (c.posts) {
            // After posting, the screen is ready for the next slip: next number, no customer, and
            // the focus in the number box.
            EXPECT_EQ(screen->ui().txt伝票番号->text(), QString::number(number.toInt() + 1));
            EXPECT_TRUE(screen->ui().customer.cmb顧客名->text().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), screen->ui().txt伝票番号);
        } else {
            EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), QStringLiteral("山田"));
        }
    }
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(CalInputTest, a_refused_check_or_a_no_keeps_the_receipt_block_and_posts_nothing) {
    screen->ui().cmd登録->click();
    // The check fails before any question is put. The choices close, but the receipt block stays
    // so that its entries are not lost while the customer is filled in.
    choose(Choice::Register);  // no customer
    EXPECT_EQ(texts().last(), QStringLiteral("入力必須項目が空白です。"));
    EXPECT_FALSE(screen->ui().SelEnt->isVisible());
    EXPECT_TRUE(screen->ui().Cn但書->isVisible());
    // The focus moves to the missing field only once the waiting events have run.
    settle();
    QWidget* focused = QApplication::focusWidget();
    // The focus may be on the box itself or on an editor inside it, so both are accepted.
    EXPECT_TRUE(focused == screen->ui().customer.cmb顧客名 ||
                screen->ui().customer.cmb顧客名->isAncestorOf(focused));

    fillSlip();
    screen->ui().cmd登録->click();
    t.messages().answer(false);
    choose(Choice::RegisterAndPrint);
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("山田  を登録します。よろしいですか")));
    EXPECT_TRUE(prints.isEmpty());
    // A No to registering with a print leaves the choices open, so the next choice below is made
    // without pressing cmd登録 again. A No to plain registering closes them.
    EXPECT_TRUE(screen->ui().SelEnt->isVisible());
    EXPECT_TRUE(screen->ui().Cn但書->isVisible());
    EXPECT_EQ(salesRows(), 0);

    t.messages().answer(false);
    choose(Choice::Register);
    EXPECT_FALSE(screen->ui().SelEnt->isVisible());
    EXPECT_TRUE(screen->ui().Cn但書->isVisible());
    EXPECT_EQ(salesRows(), 0);
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(CalInputTest, a_sales_slip_number_turns_red_and_opens_no_panel) {
    // Puts a ledger row and its header under number 40 with origin "U", so the number is taken by
    // a slip that this screen cannot edit.
    test::insertRow(t.ctx(), {.billName = QStringLiteral("佐藤"),
                              .at = QDateTime(QDate(2024, 5, 2), QTime(9, 0)),
                              .slip = 40,
                              .amount = test::yen(100),
                              .balance = test::yen(100),
                              .origin = QStringLiteral("U")});
    test::insertHeader(t.ctx(), 40, QStringLiteral("U"));
    // The number is checked when its box loses the focus, so the box gets the focus first and the
    // date box takes it away.
    screen->ui().txt伝票番号->setFocus();
    screen->ui().txt伝票番号->setText(QStringLiteral("40"));
    screen->ui().txt日付->setFocus();
    ASSERT_TRUE(screen->slipView().numberIsRed());
    screen->ui().cmd登録->click();
    EXPECT_EQ(texts().last(),
              QStringLiteral("この伝票番号使用できません。他の番号に変えてください"));
    // Unlike a failed field check, a number in use stops before either panel opens.
    EXPECT_FALSE(screen->ui().SelEnt->isVisible());
    EXPECT_FALSE(screen->ui().Cn但書->isVisible());
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(CalInputTest, a_registered_slip_reads_back_by_number_and_paging_and_is_deleted) {
    fillSlip();
    // Kept before registering, because the screen moves on to the next number afterwards.
    const QString number = screen->ui().txt伝票番号->text();
    screen->ui().cmd登録->click();
    // With no answer queued the register question goes through, whereas the delete question
    // further down counts a missing answer as No.
    choose(Choice::Register);
    ASSERT_EQ(salesRows(), 2);
    const QList<test::LedgerRow> stored = test::ledgerRows(t.ctx());

    // The number box: a changed number is read; leaving it unchanged keeps the edits.
    screen->ui().txt伝票番号->setFocus();
    // The box already shows the next number, so putting the old one back is a change and makes the
    // screen read the slip.
    screen->ui().txt伝票番号->setText(number);
    screen->ui().txt日付->setFocus();
    EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), QStringLiteral("山田"));
    EXPECT_EQ(screen->ui().txt税抜計->value(), Money::fromYen(750));
    // An edit that is not stored: if leaving the number box read the slip again without a change
    // of number, this text would be gone.
    screen->ui().txt備考->setPlainText(QStringLiteral("未登録のメモ"));
    screen->ui().txt伝票番号->setFocus();
    screen->ui().txt日付->setFocus();
    EXPECT_EQ(screen->ui().txt備考->toPlainText(), QStringLiteral("未登録のメモ"));

    // No slip holds the next number, so the screen goes blank; stepping back reads the stored slip
    // again.
    screen->ui().cmd次番号->click();
    EXPECT_TRUE(screen->ui().customer.cmb顧客名->text().isEmpty());
    screen->ui().cmd前番号->click();
    EXPECT_EQ(screen->ui().txt伝票番号->text(), number);
    EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), QStringLiteral("山田"));
    // Three on day 10, as filled in, which shows that the grid and not only the boxes was
    // refilled.
    EXPECT_EQ(grid()->value(0, kFirstDayPos + 9).toInt(), 3);

    t.messages().answer(false);
    screen->ui().cmd削除->click();
    EXPECT_TRUE(texts().last().contains(QStringLiteral("を削除します。よろしいですか")));
    EXPECT_EQ(test::ledgerRows(t.ctx()).size(), stored.size());
    screen->ui().cmd削除->click();  // no answer queued: the default, No
    EXPECT_EQ(salesRows(), 2);
    t.messages().answer(true);
    screen->ui().cmd削除->click();
    EXPECT_EQ(salesRows(), 0);
    // The number of the deleted slip is not proposed again; the screen goes on to the one after
    // it.
    EXPECT_EQ(screen->ui().txt伝票番号->text(), QString::number(number.toInt() + 1));
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// Whatever tax choice a slip was registered under, it reads back with the totals the posting
// stored: the header's amounts, the day tax rows under "伝票", none under "請求書", whose tax
// stands in the period's invoice tax row instead. The tax boxes are set as a customer choice
// sets them, without a recompute: the registration must total what it posts.
TEST_F(CalInputTest, totals_read_back_as_posted_for_every_tax_choice) {
    struct Case {
        const char* customer;
        const char* mode;
        const char* timing;
        QVariant milkExempt;
        std::optional<qint64> net, tax, total;
        QList<qint64> dayTaxes;
        std::optional<qint64> invoiceOuter, invoiceInner;
    };
    // Milk 300 on day 1 and 450 on day 10, an exempt stamp of 100 on day 1; 5 %, rounded down.
    const Case cases[] = {
        {"外税客", "外税", "伝票", 0, 850, 37, 887, {15, 22}, {}, {}},
        {"内税客", "内税", "伝票", 0, 815, 35, 850, {14, 21}, {}, {}},
        {"非課税客", "非課税", "伝票", 0, 850, {}, 850, {}, {}, {}},
        {"請求外税客", "外税", "請求書", 0, 850, {}, 850, {}, 37, {}},
        {"請求内税客", "内税", "請求書", 0, 850, {}, 850, {}, {}, 35},
        // A row without a 非課税 value takes the master's flag when posted (milk is not in the
        // master: taxable), so the stored slip is taxed like the first.
        {"未設定客", "外税", "伝票", {}, 850, 37, 887, {15, 22}, {}, {}},
    };
    // Turns a missing yen value into a missing amount, so the table can leave a box or a row empty
    // with {}.
    const auto money = [](std::optional<qint64> yen) {
        return yen ? std::optional<Money>(Money::fromYen(*yen)) : std::nullopt;
    };
    for (const Case& c : cases) {
        const QString customer = QString::fromUtf8(c.customer);
        SCOPED_TRACE(c.customer);
        screen->ClearCalendar(true);
        fillSlip();
        // Each case has its own customer, so the ledger rows read below belong to this slip alone.
        screen->ui().customer.cmb顧客名->setText(customer);
        QList<CalendarRow> rows = ReadCalendarRows(t->WorkDb).value();
        rows[0][kPos非課税] = c.milkExempt;
        rows[1][kPos商品名] = QStringLiteral("切手");
        rows[1][kPos単価] = 100;
        rows[1][kPos非課税] = 1;
        rows[1][kFirstDayPos] = 1;
        RecalcRow(rows[1]);
        ASSERT_TRUE(WriteCalendarRows(t->WorkDb, rows));
        screen->slipView().recomputeTotals();
        screen->ui().customer.cmb税区分->setText(QString::fromUtf8(c.mode));
        screen->ui().customer.cmb税処理->setText(QString::fromUtf8(c.timing));
        const QString number = screen->ui().txt伝票番号->text();
        screen->ui().cmd登録->click();
        choose(Choice::Register);
        // Stops if the screen was not cleared, for the checks below would then read what was typed
        // and not what was stored.
        ASSERT_TRUE(screen->ui().customer.cmb顧客名->text().isEmpty()) << "registered and cleared";

        screen->ui().txt伝票番号->setFocus();
        screen->ui().txt伝票番号->setText(number);
        screen->ui().txt日付->setFocus();
        ASSERT_EQ(screen->ui().customer.cmb顧客名->text(), customer);
        EXPECT_EQ(screen->ui().customer.cmb税処理->text(), QString::fromUtf8(c.timing));
        EXPECT_EQ(screen->ui().txt税抜計->value(), money(c.net));
        EXPECT_EQ(screen->ui().txt税計->value(), money(c.tax));
        EXPECT_EQ(screen->ui().txt合計->value(), money(c.total));

        db::Query h = t->DataDb.query(
            QStringLiteral("SELECT \"税抜計\", \"消費税\", \"金額\" FROM \"顧客元帳ヘッダ\" "
                           "WHERE \"伝票番号\" = ?"),
            {number.toLongLong()});
        ASSERT_TRUE(h.next());
        // Compares header and boxes as optionals, so a tax missing in one must be missing in the
        // other; a stored 0 would not pass for an empty box.
        EXPECT_EQ(Money::fromVariant(h.value(0)), screen->ui().txt税抜計->value());
        EXPECT_EQ(Money::fromVariant(h.value(1)), screen->ui().txt税計->value());
        EXPECT_EQ(Money::fromVariant(h.value(2)), screen->ui().txt合計->value());

        QList<qint64> dayTaxes;
        std::optional<Money> invoiceOuter, invoiceInner;
        for (const test::LedgerRow& r : test::ledgerRows(t.ctx(), customer)) {
            // Kinds 5 and 6 carry the tax of a single day. Kind 15 is the invoice tax row, with 外税
            // in its amount and 内税 in its inner tax.
            if (r.kind == 5 || r.kind == 6) dayTaxes << r.amount.value_or(Money()).wholeYen();
            if (r.kind == 15) {
                invoiceOuter = r.amount;
                invoiceInner = r.innerTax;
            }
        }
        EXPECT_EQ(dayTaxes, c.dayTaxes);
        EXPECT_EQ(invoiceOuter, money(c.invoiceOuter));
        EXPECT_EQ(invoiceInner, money(c.invoiceInner));
    }
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// Quantities with fractions, as a take-over writes them, keep them through registration,
// read-back and registering again unchanged: in the header's totals and on the B710 form.
TEST_F(CalInputTest, fractional_quantities_keep_their_fractions_through_read_back) {
    report::RecordingPrintTarget printer;
    layouts::PrintContext context;
    // The shell holds only pointers to these two locals, so printing through it is possible only
    // while this test runs.
    shell.printTarget = &printer;
    shell.printContext = &context;
    t->settings.TaxRateSetting = 8;
    t->settings.TaxRate2Setting = 10;
    // May 2024 lies after this date, so the second rate of 10 % applies to the whole slip.
    t->settings.TaxStartDateSetting = QDate(2019, 10, 1);
    open();
    // Without the hook, printSlip lays out the real form on the shell's print target.
    screen->registerPanel().slipPrinter = nullptr;
    screen->ui().customer.cmb顧客名->setText(QStringLiteral("山田"));
    // Milk 161 × (0.25 + 1.5 + 2) and a stamp of 717, both exempt: 1,320.75; bread 980 on nine
    // days, taxed 98 a day: 8,820 and 882.
    QList<CalendarRow> rows = ReadCalendarRows(t->WorkDb).value();
    // Fills one row and forms its totals; a quantity may be a fraction because it is passed on as
    // a QVariant.
    const auto put = [&](int line, const char* name, int price, bool exempt,
                         QList<std::pair<int, QVariant>> days) {
        CalendarRow& row = rows[line];
        row[kPos商品名] = QString::fromUtf8(name);
        row[kPos単価] = price;
        row[kPos非課税] = exempt ? 1 : 0;
        for (const auto& [k, quantity] : days) row[kFirstDayPos + k] = quantity;
        RecalcRow(row);
    };
    put(0, "牛乳", 161, true, {{0, 0.25}, {1, 1.5}, {2, 2}});
    put(1, "切手", 717, true, {{0, 1}});
    put(2, "パン", 980, false,
        {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}});
    ASSERT_TRUE(WriteCalendarRows(t->WorkDb, rows));
    screen->slipView().recomputeTotals();
    const QString number = screen->ui().txt伝票番号->text();
    const auto header = [&] {
        db::Query h = t->DataDb.query(
            QStringLiteral("SELECT \"税抜計\", \"消費税\", \"金額\" FROM \"顧客元帳ヘッダ\" "
                           "WHERE \"伝票番号\" = ?"),
            {number.toLongLong()});
        // An EXPECT and not an ASSERT, since a lambda that returns a value cannot hold the latter.
        EXPECT_TRUE(h.next());
        return QList<std::optional<Money>>{Money::fromVariant(h.value(0)),
                                           Money::fromVariant(h.value(1)),
                                           Money::fromVariant(h.value(2))};
    };
    // 1,320.75 exempt and 8,820 taxable make 10,140.75; with the tax of 882 the total is
    // 11,022.75.
    const QList<std::optional<Money>> expected{Money::parse(QStringLiteral("10140.75")),
                                               Money::fromYen(882),
                                               Money::parse(QStringLiteral("11022.75"))};
    // The second pass registers the slip as it was read back, under its own number, so a fraction
    // lost while reading would show in the header.
    for (const char* pass : {"entered", "read back"}) {
        SCOPED_TRACE(pass);
        screen->ui().cmd登録->click();
        choose(Choice::Register);
        ASSERT_TRUE(screen->ui().customer.cmb顧客名->text().isEmpty()) << "registered and cleared";
        EXPECT_EQ(header(), expected);
        screen->ui().txt伝票番号->setFocus();
        screen->ui().txt伝票番号->setText(number);
        screen->ui().txt日付->setFocus();
        ASSERT_EQ(screen->ui().customer.cmb顧客名->text(), QStringLiteral("山田"));
        EXPECT_EQ(grid()->value(0, kPos数量計), Money::parse(QStringLiteral("3.75"))->toVariant());
    }
    screen->registerPanel().printSlip(true, true);
    ASSERT_EQ(printer.previews.size(), 1);
    const QList<report::DrawItem> quantities =
        printer.previews[0].page(0).itemsOf(QStringLiteral("txt数量計"));
    ASSERT_GE(quantities.size(), 3);
    // The items follow the rows: the milk prints its fraction, and the bread in the third row
    // prints a plain 9.
    EXPECT_EQ(quantities[0].text, QStringLiteral("3.75"));
    EXPECT_EQ(quantities[2].text, QStringLiteral("9"));
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// A restore or a bulk deletion under the open calendar: a proposed number is proposed again
// from the counter, and no registration replaces a stored slip the screen did not read back.
TEST_F(CalInputTest, a_stale_number_never_replaces_a_restored_slip) {
    // Makes the screen known to the shell, through which the storedSlipsChanged calls below reach
    // it.
    shell.windows.add(QString::fromUtf16(kCalInputName), screen.get());
    const auto registerSlip = [&](const QString& customer) {
        fillSlip();
        screen->ui().customer.cmb顧客名->setText(customer);
        screen->ui().cmd登録->click();
        choose(Choice::Register);
    };
    const auto slipRows = [&](int number) {
        return test::countRows(t.ctx(), QStringLiteral("顧客元帳"),
                               QStringLiteral("\"伝票番号\" = ?"), {number});
    };
    // Enters the number by key presses in place of the old one; taking the focus away then makes
    // the screen look the number up.
    const auto typeNumber = [&](const QString& number) {
        screen->ui().txt伝票番号->setFocus();
        screen->ui().txt伝票番号->selectAll();
        QTest::keyClicks(screen->ui().txt伝票番号, number);
        screen->ui().txt日付->setFocus();
    };
    const QString yamada = QStringLiteral("山田花子"), sato = QStringLiteral("佐藤食堂");
    // Slips 1 to 5, the first with a payment of 5,000, saved as a backup.
    fillSlip();
    screen->ui().customer.txt入金->setValue(Money::fromYen(5000));
    screen->ui().customer.cmb顧客名->setText(yamada);
    screen->ui().cmd登録->click();
    choose(Choice::Register);
    for (int i = 2; i <= 5; ++i) registerSlip(QStringLiteral("客%1").arg(i));
    ASSERT_EQ(screen->ui().txt伝票番号->text(), QStringLiteral("6"));
    // The row count of slip 1, payment included, against which later steps check that the slip is
    // intact.
    const int slip1Rows = slipRows(1);
    const QTemporaryDir disks;
    const QString backup = disks.filePath(QStringLiteral("backup.mdb"));
    // File names and confirmations are queued first, because the save and the restore ask for them
    // while they run.
    t.dialogs().files.enqueue(backup);
    maintenance::SaveDataFileToHdd(t.ctx());
    // Takes the backup over the current data, then tells the shell, since the screen learns of the
    // change only through that call.
    const auto restore = [&] {
        t.dialogs().files.enqueue(backup);
        t.dialogs().replaces.enqueue(true);
        ASSERT_TRUE(maintenance::ReadDataFileFromHdd(t.ctx()));
        shell.storedSlipsChanged(core::StoredSlipsChange::Restored);
    };

    // All slips deleted: the calendar proposes 1; the backup restored: 6, and 佐藤食堂's slip
    // goes there, leaving 山田花子's slip 1 as it was.
    t.messages().answer(true);
    ASSERT_EQ(maintenance::RunBulkDeletion(t.ctx(), maintenance::BulkDeletion::AllSlips),
              maintenance::StepOutcome::Done);
    shell.storedSlipsChanged(core::StoredSlipsChange::DeletedInBulk);
    // With no slips left the proposed number falls to 1. After the restore that number is taken
    // again, so the screen has to propose 6.
    EXPECT_EQ(screen->ui().txt伝票番号->text(), QStringLiteral("1"));
    restore();
    EXPECT_EQ(screen->ui().txt伝票番号->text(), QStringLiteral("6"));
    registerSlip(sato);
    EXPECT_EQ(slipRows(1), slip1Rows);
    EXPECT_EQ(t->DataDb
                  .scalar(QStringLiteral("SELECT \"名称\" FROM \"顧客元帳ヘッダ\" WHERE "
                                         "\"伝票番号\" = 6"))
                  ->toString(),
              sato);

    // A number typed while no slip held it, and a slip read back, both before a restore put
    // other slips under them: refused before anything is printed, and nothing is replaced.
    const QString refusal = QString::fromUtf16(ledger::kUnreadSlipRefusalText);
    t.messages().answer(true);
    ASSERT_EQ(maintenance::RunBulkDeletion(t.ctx(), maintenance::BulkDeletion::AllSlips),
              maintenance::StepOutcome::Done);
    shell.storedSlipsChanged(core::StoredSlipsChange::DeletedInBulk);
    // Slip 3 does not exist at this moment, so the number is accepted as free; the restore further
    // down brings a stored slip 3 back under it.
    typeNumber(QStringLiteral("3"));
    fillSlip();
    screen->ui().customer.cmb顧客名->setText(sato);
    restore();
    // A typed number stays in the box after a restore, unlike a proposed one, so the refusal has
    // to come at registration.
    EXPECT_EQ(screen->ui().txt伝票番号->text(), QStringLiteral("3"));
    // Both choices are tried because one of them prints: the refusal must come before the form is
    // requested.
    for (const int choice : {int(Choice::RegisterAndPrint), int(Choice::Register)}) {
        prints.clear();
        screen->ui().cmd登録->click();
        choose(choice);
        EXPECT_EQ(texts().last(), refusal);
        EXPECT_TRUE(prints.isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), screen->ui().txt伝票番号);
    }
    // No row of this customer is left, though slip 6 was once posted: the bulk deletion removed it
    // and the backup is older.
    EXPECT_TRUE(test::ledgerRows(t.ctx(), sato).isEmpty());

    // The slip read back before the restore: told that the data was restored since it was read
    // and offered to read it again; No keeps the screen, Yes reads the stored slip.
    typeNumber(QStringLiteral("1"));
    ASSERT_EQ(screen->ui().customer.cmb顧客名->text(), yamada);
    restore();
    // Changes the customer on the screen, so the name shows afterwards whether the slip was read
    // again.
    screen->ui().customer.cmb顧客名->setText(sato);
    screen->ui().cmd登録->click();
    // No answer is queued for the question, which counts as No, and the changed name stays.
    choose(Choice::Register);
    EXPECT_EQ(texts().last(), QString::fromUtf16(ledger::kRestoredSlipQuestionText));
    EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), sato);
    // Yes reads the stored slip, which discards the changed name and registers nothing yet.
    t.messages().answer(true);
    screen->ui().cmd登録->click();
    choose(Choice::Register);
    EXPECT_EQ(texts().last(), QString::fromUtf16(ledger::kRestoredSlipQuestionText));
    EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), yamada);
    // Read again, the restored slip is the screen's to register.
    screen->ui().cmd登録->click();
    choose(Choice::Register);
    EXPECT_TRUE(texts().last().contains(QStringLiteral("登録しました")));
    // The slip replaced its own rows, so their number is unchanged.
    EXPECT_EQ(slipRows(1), slip1Rows);
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(CalInputTest, previous_and_next_stop_at_one_and_an_empty_box) {
    // Both buttons step from the number in the box: 1 is the lowest, and an empty box gives
    // nothing to step from.
    screen->ui().txt伝票番号->setText(QStringLiteral("1"));
    screen->ui().cmd前番号->click();
    EXPECT_EQ(screen->ui().txt伝票番号->text(), QStringLiteral("1"));
    screen->ui().txt伝票番号->setText(QString());
    screen->ui().cmd次番号->click();
    EXPECT_TRUE(screen->ui().txt伝票番号->text().isEmpty());
}

TEST_F(CalInputTest, receipt_number_is_the_slip_number_or_the_counter_raised_only_by_a_print) {
    // Lets the B710 form print a receipt number and take it from the sales slip, so the box shows
    // the slip number.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"印刷フォーム\" (\"型番\", \"領収書番号印刷\", \"領収書番号区分\") "
        "VALUES ('B710', 1, '売上伝票')")));
    fillSlip();
    screen->ui().cmd登録->click();
    EXPECT_TRUE(screen->ui().num領収書番号MAX->isVisible());
    EXPECT_EQ(screen->ui().num領収書番号MAX->text(), screen->ui().txt伝票番号->text());
    // Remembered with the number box shown; at the end the block must be lower without it.
    const int tall = screen->ui().Cn但書->height();
    choose(Choice::Close);

    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "UPDATE \"印刷フォーム\" SET \"領収書番号区分\" = '自動' WHERE \"型番\" = 'B710'")));
    // The table was changed directly, so the form settings held in the context are reset for the
    // new values to be read.
    t->printForms = {};
    // The counter holds the last number used, so the block offers 7 + 1 = 8. The preview leaves it
    // there; the print uses up 8, and 9 is offered next.
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, QStringLiteral("7"));
    screen->ui().cmd登録->click();
    EXPECT_EQ(screen->ui().num領収書番号MAX->text(), QStringLiteral("8"));
    choose(Choice::Preview);
    screen->ui().cmd登録->click();
    EXPECT_EQ(screen->ui().num領収書番号MAX->text(), QStringLiteral("8"));  // a preview uses none
    choose(Choice::Print);
    screen->ui().cmd登録->click();
    EXPECT_EQ(screen->ui().num領収書番号MAX->text(), QStringLiteral("9"));
    choose(Choice::Close);

    ASSERT_TRUE(
        t->DataDb.exec(QStringLiteral("UPDATE \"印刷フォーム\" SET \"領収書番号印刷\" = 0")));
    t->printForms = {};
    screen->ui().cmd登録->click();
    EXPECT_FALSE(screen->ui().num領収書番号MAX->isVisible());
    EXPECT_LT(screen->ui().Cn但書->height(), tall);
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(CalInputTest, esc_hides_the_choices_only_and_payment_and_remark_keep_their_rules) {
    screen->ui().cmd登録->click();
    // Moves the focus off the choices, so the Escape key has to work from a box elsewhere on the
    // screen.
    screen->ui().txt伝票番号->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(screen->ui().SelEnt->isVisible());
    EXPECT_TRUE(screen->ui().Cn但書->isVisible());
    EXPECT_TRUE(screen->isVisible());

    screen->ui().customer.cmd入金->click();  // empty total
    // With no total there is no amount to take over, but the payment date is still set to the
    // current day.
    EXPECT_TRUE(screen->ui().customer.txt入金->isEmpty());
    EXPECT_EQ(screen->ui().customer.txt入金日付->value(), QDate(2024, 5, 20));

    screen->ui().txt備考->setPlainText(QStringLiteral("午前配達"));
    // An empty pick must not wipe a remark that was already entered.
    lookups.remark.clear();
    screen->ui().cmd備考->click();
    EXPECT_EQ(screen->ui().txt備考->toPlainText(), QStringLiteral("午前配達"));
    lookups.remark = QStringLiteral("午後配達");
    screen->ui().cmd備考->click();
    EXPECT_EQ(screen->ui().txt備考->toPlainText(), QStringLiteral("午後配達"));
}

TEST_F(CalInputTest, typed_day_cells_are_checked_totalled_and_sized) {
    fillSlip();
    grid()->refresh();
    // The beep count runs on across tests, so only the difference is compared: one beep for each
    // refused entry.
    const int beeps = widgets::beepCount();
    // One entry is no number, one is a fraction and one is out of range; each has to leave the
    // cell as it was, here empty.
    for (const char* refused : {"a", "1.5", "9999999"}) {
        SCOPED_TRACE(refused);
        // Removes the notice of the round before, so each refusal has to show its own.
        widgets::hideInputNotice(grid()->viewport());
        typeCell(0, kFirstDayPos + 1, QString::fromUtf8(refused));
        // An empty cell may hold no value or an empty text, and both are accepted.
        EXPECT_FALSE(grid()->value(0, kFirstDayPos + 1).isValid() &&
                     !grid()->value(0, kFirstDayPos + 1).toString().isEmpty());
        EXPECT_EQ(widgets::inputNotice(grid()->viewport()),
                  QStringLiteral(
                      "日の欄には -32768 から 32767 までの整数が入ります。前の値のままです。"));
    }
    EXPECT_EQ(widgets::beepCount(), beeps + 3);
    typeCell(0, kFirstDayPos + 1, QStringLiteral("12"));
    // 2 + 3 from fillSlip and the typed 12 make 17.
    EXPECT_EQ(screen->ui().num数量計->value(), Money::fromYen(17));
    typeCell(0, kFirstDayPos + 1, QStringLiteral("0"));
    // A typed 0 empties the cell, and the totals return to 5 pieces and 750.
    EXPECT_TRUE(grid()->value(0, kFirstDayPos + 1).toString().isEmpty());
    EXPECT_EQ(screen->ui().num数量計->value(), Money::fromYen(5));
    EXPECT_EQ(screen->ui().txt税抜計->value(), Money::fromYen(750));
}

// A product name typed, not picked, is taxed as the master says; choosing a customer taxed per
// invoice then leaves the tax box empty, not at the per-slip tax shown before.
TEST_F(CalInputTest, a_typed_product_is_taxed_and_a_per_invoice_customer_shows_no_tax) {
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"商品マスタ\" (\"名称\", \"単位\", \"単価\", \"非課税\") "
                       "VALUES ('牛乳', '本', 150, 0)")));
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"税区分\", \"税端数\", "
        "\"税処理\", \"締日\") VALUES ('請求客', '', '外税', '切り捨て', '請求書', 0)")));
    // Only the name is typed; the price and the 非課税 value have to come from the product master row
    // inserted above.
    test::typeIntoCell(grid(), 0, kPos商品名, QStringLiteral("牛乳"), Qt::Key_Return);
    settle();
    EXPECT_EQ(grid()->value(0, kPos単価).toInt(), 150);
    EXPECT_EQ(grid()->value(0, kPos非課税), QVariant(0));
    typeCell(0, kFirstDayPos, QStringLiteral("2"));
    // 2 * 150 = 300, and 5 % of it is 15.
    EXPECT_EQ(screen->ui().txt税計->value(), Money::fromYen(15));
    EXPECT_EQ(screen->ui().txt合計->value(), Money::fromYen(315));

    screen->ui().customer.cmb顧客名->setText(QStringLiteral("請求客"));
    // Setting the text alone loads nothing; the customer's tax settings are taken over when the
    // box reports that it was left.
    Q_EMIT screen->ui().customer.cmb顧客名->left();
    ASSERT_EQ(screen->ui().customer.cmb税処理->text(), QStringLiteral("請求書"));
    EXPECT_TRUE(screen->ui().txt税計->text().isEmpty());
    // Without the tax the total falls from 315 back to the 300 of the goods.
    EXPECT_EQ(screen->ui().txt合計->value(), Money::fromYen(300));
}

// The receipt amount the payment button filled follows a payment typed over, through a
// registration and its read-back; one the operator typed stays. The receipt block shows both.
TEST_F(CalInputTest, a_filled_receipt_amount_follows_the_payment_and_a_typed_one_stays) {
    fillSlip();
    // With no payment entered yet, the button takes over the slip total of 750, and the receipt
    // amount is filled with it.
    screen->ui().customer.cmd入金->click();
    ASSERT_EQ(screen->ui().customer.txt入金->value(), Money::fromYen(750));
    EXPECT_EQ(screen->ui().num領収証金額->value(), Money::fromYen(750));
    screen->ui().customer.txt入金->setValue(std::int64_t(500));
    EXPECT_EQ(screen->ui().num領収証金額->value(), Money::fromYen(500));
    EXPECT_EQ(screen->ui().lbl入金額->text(), QStringLiteral("入金 500"));

    const QString number = screen->ui().txt伝票番号->text();
    screen->ui().cmd登録->click();
    choose(Choice::Register);
    screen->ui().txt伝票番号->setFocus();
    screen->ui().txt伝票番号->setText(number);
    screen->ui().txt日付->setFocus();
    ASSERT_EQ(screen->ui().customer.txt入金->value(), Money::fromYen(500));
    EXPECT_EQ(screen->ui().num領収証金額->value(), Money::fromYen(500));
    // Read back, the receipt amount equals the payment of 500 and so still follows it, here down
    // to 300.
    screen->ui().customer.txt入金->setValue(std::int64_t(300));
    EXPECT_EQ(screen->ui().num領収証金額->value(), Money::fromYen(300));

    // An amount entered here ends the link: the next payment of 400 leaves the 600 alone, and only
    // the label changes.
    screen->ui().num領収証金額->setValue(std::int64_t(600));
    screen->ui().customer.txt入金->setValue(std::int64_t(400));
    EXPECT_EQ(screen->ui().num領収証金額->value(), Money::fromYen(600));
    EXPECT_EQ(screen->ui().lbl入金額->text(), QStringLiteral("入金 400"));
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(CalInputTest, the_marking_panel_marks_the_row_and_its_pattern_is_offered_at_registration) {
    fillSlip();
    grid()->refresh();
    // The panel works on the current grid row, so this decides which product is marked.
    grid()->setRow(0);
    screen->ui().cmdマーク設定->click();
    ASSERT_TRUE(screen->ui().Cn日付マーク->isVisible());
    EXPECT_EQ(screen->ui().Cn日付マーク->txt品名マーク->text(), QStringLiteral("牛乳"));
    // This option marks the days other than Sundays: May 2024 has 31 - 4 = 27 of them, at 2 each
    // 54. The quantities from fillSlip are replaced and not added to, or the sum would be higher.
    screen->ui().Cn日付マーク->Opt日付マーク->choose(1);
    screen->ui().num指定数量->setValue(std::int64_t(2));
    screen->ui().Cn日付マーク->cmdマーク実行->click();
    EXPECT_FALSE(screen->ui().Cn日付マーク->isVisible());
    EXPECT_EQ(screen->ui().num数量計->value(),
              Money::fromYen(54));  // 27 days but Sundays in May 2024

    screen->ui().cmd登録->click();
    // Answers are used in the order they are queued, so the one for registering has to come before
    // the one for the pattern.
    t.messages().answer(true);  // register
    t.messages().answer(true);  // save the pattern
    choose(Choice::Register);
    EXPECT_TRUE(
        texts().last().startsWith(QStringLiteral("牛乳の注文パターンが追加されています。")));
    EXPECT_EQ(test::countRows(t.ctx(), QStringLiteral("注文パターン")), 1);

    // Registering cleared the slip, so this row has no product, and the panel refuses to open.
    grid()->setRow(1);
    screen->ui().cmdマーク設定->click();
    EXPECT_EQ(texts().last(),
              QStringLiteral("品名が指定されていません。名細部に品名をしてください。"));
    EXPECT_FALSE(screen->ui().Cn日付マーク->isVisible());
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(CalInputTest, a_batch_slip_is_read_and_printed_while_the_screen_loads) {
    fillSlip();
    const QString number = screen->ui().txt伝票番号->text();
    screen->ui().cmd登録->click();
    choose(Choice::Register);
    // Closes the screen first, since the batch data set below is picked up while a new one is
    // built.
    screen.reset();
    prints.clear();

    core::Handover& h = t->handover;
    h.BatchCalendarSlipNo = number;
    h.BatchAutoPrint = true;
    // The print hook is set after construction, so the batch print reaches the default: true.
    open();
    EXPECT_EQ(h.BatchCalendarOutcome, core::Handover::BatchOutcome::Printed);
    EXPECT_TRUE(screen->ui().customer.cmb顧客名->text().isEmpty());  // cleared after the print

    h.BatchCalendarSlipNo = QStringLiteral("999");
    // The handover lives in the context and outlasts the screen, so the outcome of the second load
    // can be read through the same reference.
    screen.reset();
    open();
    EXPECT_EQ(h.BatchCalendarOutcome, core::Handover::BatchOutcome::NotFound);
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

}  // namespace
}  // namespace rivo::calendar

namespace rivo::calendar {
namespace {

// Without a stand-in the print choices print the B710 form through the shell's print target:
// the preview and the print show the screen's customer and quantities, and nothing is posted.
TEST_F(CalInputTest, print_choices_lay_out_the_calendar_slip_on_the_shells_target) {
    report::RecordingPrintTarget printer;
    layouts::PrintContext context;
    shell.printTarget = &printer;
    shell.printContext = &context;
    open();
    fillSlip();
    // Has to come after open, which sets the recording hook again.
    screen->registerPanel().slipPrinter = nullptr;
    screen->registerPanel().printSlip(true, true);
    ASSERT_EQ(printer.previews.size(), 1);
    const QString page = printer.previews[0].dump();
    EXPECT_TRUE(page.contains(QStringLiteral("山田"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("牛乳")));
    // Neither dated nor a preview, so this one reaches the list of printed pages and adds no
    // preview.
    screen->registerPanel().printSlip(false, false);
    EXPECT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(salesRows(), 0);

    // The date prints in the year the box holds, whatever century its shown "yy" suggests.
    for (const QDate& day : {QDate(2055, 1, 1), QDate(1999, 12, 31)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        screen->ui().txt日付->setValue(day);
        // Empties the list, so that index 0 below is the page laid out for this date.
        printer.previews.clear();
        screen->registerPanel().printSlip(true, true);
        ASSERT_EQ(printer.previews.size(), 1);
        EXPECT_EQ(printer.previews[0].page(0).textOf(QStringLiteral("txt日付")),
                  day.toString(QStringLiteral("yyyy/MM/dd")));
    }
}

}  // namespace
}  // namespace rivo::calendar

namespace rivo::calendar {

// The boxes show the month as it is formed, however large: a month past what an amount holds
// is refused by name before anything is printed or posted, not shown cut down.
TEST_F(CalInputTest, totals_too_large_show_exactly_and_are_refused_before_printing) {
    fillSlip();
    QList<CalendarRow> rows = ReadCalendarRows(t->WorkDb).value();
    rows[0][kPos単価] = 99'999'999;
    // The largest quantity a day cell accepts, on two days: 65,534 * 99,999,999 =
    // 6,553,399,934,466.
    rows[0][kFirstDayPos] = 32767;
    rows[0][kFirstDayPos + 9] = 32767;
    rows[0][kPos非課税] = 0;
    RecalcRow(rows[0]);
    ASSERT_TRUE(WriteCalendarRows(t->WorkDb, rows));
    screen->slipView().recomputeTotals();
    EXPECT_EQ(screen->ui().txt税抜計->value(), Money::fromYen(6'553'399'934'466));

    screen->ui().cmd登録->click();
    choose(Choice::RegisterAndPrint);
    // The total is checked before the print request, so a slip that cannot be posted leaves no
    // paper behind.
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("合計金額が大きすぎるため登録")));
    EXPECT_TRUE(prints.isEmpty());
    // Nor is it printed or previewed without registering: its tax would print as 0.
    for (const int choice : {Choice::Print, Choice::Preview}) {
        screen->ui().cmd登録->click();
        choose(choice);
        EXPECT_TRUE(texts().last().startsWith(QStringLiteral("合計金額が大きすぎるため印刷")));
    }
    EXPECT_TRUE(prints.isEmpty());
    EXPECT_TRUE(test::ledgerRows(t.ctx()).isEmpty());
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

}  // namespace rivo::calendar
