/*
 * Takes the slip screen through an operator's work on its lines: typing, picking, inserting,
 * deleting, registering and reading back. A test opens the screen on a small product master, types
 * into grid cells and lets pending events run, then compares the cells, the totals and the tables
 * behind them. The grid's lines live in a work table, and registering posts them to the customer
 * ledger, so several tests check the same figure in more than one of these places. Later tests
 * cover payment and receipt boxes, remarks, the header combos and the way back to the menu.
 */
#include "slip/ui/udenlines.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "core/context.h"
#include "core/counters.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "ledgerfixture.h"
#include "lookup/common/lookups.h"
#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "slip/slipcellrules.h"
#include "slip/sliplinetable.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenproductpanel.h"
#include "slip/ui/udenregisterpanel.h"
#include "support/gridtyping.h"
#include "support/ledgercheck.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "udenfixture.h"

namespace rivo::slip {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
Money yen(qint64 y) { return Money::fromYen(y); }

// The quick flag is stored as 0, so a test that needs it set has to update the row. A failed
// ASSERT leaves this helper but not the calling test.
void addProduct(core::Context& ctx, const char* name, const char* kana, const char* unit,
                qint64 price, bool exempt = false, const char* cls = "") {
    ASSERT_TRUE(ctx.DataDb.exec(
        u("INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\", \"単位\", \"単価\", \"非課税\", "
          "\"商品区分\", \"クイック\") VALUES (?, ?, ?, ?, ?, ?, 0)"),
        {u(name), u(kana), u(unit), price, exempt ? 1 : 0, u(cls)}));
}

// Holds the context, lookups and screen for the tests. The screen is not built in SetUp, so a test
// can change settings or add rows before calling open().
class UdenLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseSlipScreenSettings(t);
        t->settings.LineRoundingSetting = u("四捨五入");
        t->settings.DecimalUseSetting = u("数量+単価");
        // The three products differ on purpose: one is plain, one is tax-exempt, and one has a
        // product class.
        addProduct(t.ctx(), "りんご", "りんご", "個", 120);
        addProduct(t.ctx(), "切手", "きって", "枚", 84, true);
        addProduct(t.ctx(), "みかん", "みかん", "袋", 300, false, "果物");
    }
    Uden& open() {
        // The new screen is built before the assignment destroys the old one. References from an
        // earlier open() are dead afterwards, while the data in the context carries over.
        screen = std::make_unique<Uden>(shell, lookups);
        bringForward(screen.get());
        return *screen;
    }
    grid::DataGrid* grid() { return screen->ui().Grid明細; }
    // Types into a cell as the operator does, ends it with `finish` and lets the grid settle.
    void typeCell(int row, int col, const QString& text, int finish = Qt::Key_Return) {
        test::typeIntoCell(grid(), row, col, text, finish);
        settle();
    }
    // Runs what the grid has queued after an edit, such as cursor moves, so the checks see the
    // final state.
    void settle() { QCoreApplication::processEvents(); }
    // Columns as the tests use them: 0 line number, 1 name, 2 class, 3 unit, 4 quantity, 5 price,
    // 6 amount, 7 exempt, 8 reading, 9 quick flag.
    QVariant cell(int row, int col) { return grid()->value(row, col); }
    QString box(const widgets::NumberBox* b) {
        // An empty box gives an empty string and not 0, so the tests can tell "no total" from a
        // total of zero.
        return b->value() ? b->value()->toPlainString() : u("");
    }
    void customer(const char* name) {
        screen->ui().customer.cmb顧客名->setFocus();
        screen->ui().customer.cmb顧客名->setText(u(name));
        // Moving on to the next box makes the name box lose the focus, as when an operator
        // finishes the name.
        screen->ui().customer.cmb敬称->setFocus();
    }

    // The screen is declared last and so destroyed first, before the shell, lookups and context it
    // uses.
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    ScriptedLookups lookups;
    std::unique_ptr<Uden> screen;
};

TEST_F(UdenLinesTest, typed_name_drop_down_and_lookup_fill_lines_and_totals) {
    Uden& w = open();
    // Typed name: the master fills the line; quantity × price gives the amount.
    typeCell(0, 1, u("りんご"));
    EXPECT_EQ(grid()->col(), 2) << "Enter in the name goes to the class";
    EXPECT_EQ(cell(0, 3).toString(), u("個"));
    EXPECT_EQ(cell(0, 8).toString(), u("りんご"));
    typeCell(0, 4, u("2.5"));
    EXPECT_EQ(Money::fromVariant(cell(0, 6)), yen(300));

    // The drop-down offers the products in reading order and a pick fills unit and price.
    ASSERT_EQ(w.ui().DD商品名->rowCount(), 3);
    // Reading order puts きって before みかん and りんご, although 切手 was added second.
    EXPECT_EQ(w.ui().DD商品名->value(0, 0).toString(), u("切手"));
    grid()->setFocus();
    grid()->setRow(1);
    grid()->setCol(1);
    grid()->edit(grid()->currentIndex());
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(0);
    // setCurrentIndex from code does not emit activated, so the signal of a real pick is sent by
    // hand.
    Q_EMIT combo->activated(0);
    settle();
    EXPECT_EQ(cell(1, 1).toString(), u("切手"));
    EXPECT_EQ(Money::fromVariant(cell(1, 5)), yen(84));
    EXPECT_TRUE(cell(1, 7).toBool()) << "the exempt flag comes with the pick";
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->col(), 4) << "the cursor waits in the quantity";
    typeCell(1, 4, u("10"));
    EXPECT_EQ(Money::fromVariant(cell(1, 6)), yen(840));

    // The product lookup (F3) fills the current line, reading and quick flag included.
    lookups.products = {
        lookup::ProductChoice{u("みかん"), u("果物"), u("袋"), yen(300), false, u("みかん"), true}};
    grid()->setRow(2);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_F3);
    EXPECT_EQ(lookups.productLookups, 1);
    EXPECT_EQ(cell(2, 1).toString(), u("みかん"));
    EXPECT_EQ(cell(2, 8).toString(), u("みかん"));
    // The choice carries a set quick flag while the master row has 0, so the flag must have come
    // from the choice.
    EXPECT_TRUE(cell(2, 9).toBool());
    EXPECT_EQ(grid()->col(), 4);
    typeCell(2, 4, u("1"));

    // 300 + 840 exempt + 300, tax 5 % of the taxable 600.
    EXPECT_EQ(box(w.ui().txt税抜計), u("1440"));
    // The exempt 840 is left out: 300 + 300 = 600 taxable, and 5 % of that is 30.
    EXPECT_EQ(box(w.ui().txt税計), u("30"));
    EXPECT_EQ(box(w.ui().txt合計), u("1470"));

    // Inside prices, then per invoice: the totals follow when the combo is left.
    w.ui().customer.SSTab1->setCurrentIndex(1);
    w.ui().customer.cmb税区分->setFocus();
    w.ui().customer.cmb税区分->setText(u("内税"));
    EXPECT_EQ(box(w.ui().txt税計), u("30")) << "nothing until the combo is left";
    // Taking the focus to the next combo is what sets off the recalculation.
    w.ui().customer.cmb税端数->setFocus();
    EXPECT_EQ(box(w.ui().txt税計), u("28"));  // 600 − 600 ÷ 1.05 = 28.57, down
    // With inside tax the total stays at the typed 1440 and the net gives way: 1440 − 28 = 1412.
    EXPECT_EQ(box(w.ui().txt税抜計), u("1412"));
    EXPECT_EQ(box(w.ui().txt合計), u("1440"));
    w.ui().customer.cmb税処理->setFocus();
    w.ui().customer.cmb税処理->setText(u("請求書"));
    w.ui().customer.cmb税端数->setFocus();
    // Tax settled per invoice leaves the slip's tax box empty, not 0, and the total is the bare
    // sum of the amounts.
    EXPECT_EQ(box(w.ui().txt税計), u(""));
    EXPECT_EQ(box(w.ui().txt合計), u("1440"));
}

TEST_F(UdenLinesTest, a_product_picked_over_another_takes_its_own_reading_and_flags) {
    open();
    // Sets the flag on the first product, so the check at the end can show that the second one
    // clears it.
    ASSERT_TRUE(
        t->DataDb.exec(u("UPDATE \"商品マスタ\" SET \"クイック\" = 1 WHERE \"名称\" = 'りんご'")));
    typeCell(0, 1, u("りんご"));
    ASSERT_EQ(cell(0, 8).toString(), u("りんご"));
    grid()->setFocus();
    grid()->setRow(0);
    grid()->setCol(1);
    grid()->edit(grid()->currentIndex());
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    // Found by text and not by a fixed index, because the drop-down is sorted by reading.
    const int mikan = combo->findText(u("みかん"));
    ASSERT_GE(mikan, 0);
    combo->setCurrentIndex(mikan);
    Q_EMIT combo->activated(mikan);
    settle();
    EXPECT_EQ(cell(0, 1).toString(), u("みかん"));
    EXPECT_EQ(cell(0, 3).toString(), u("袋"));
    EXPECT_EQ(cell(0, 8).toString(), u("みかん")) << "no reading of the product picked over";
    // みかん has the flag at 0 in the master; a set flag here would be left over from りんご.
    EXPECT_FALSE(cell(0, 9).toBool());
}

TEST_F(UdenLinesTest, number_cells_refuse_text_and_empty_an_amount_beyond_the_limit) {
    Uden& w = open();
    typeCell(0, 1, u("りんご"));
    typeCell(0, 4, u("3"));
    ASSERT_EQ(Money::fromVariant(cell(0, 6)), yen(360));
    // The earlier 3 has to survive the refusal, and with it the amount of 360.
    typeCell(0, 4, u("abc"));
    EXPECT_EQ(Money::fromVariant(cell(0, 4)), yen(3)) << "letters are refused";
    EXPECT_EQ(grid()->col(), 4) << "the cursor stays";
    EXPECT_EQ(box(w.ui().txt税抜計), u("360"));

    typeCell(0, 5, u("99999999"));
    // 999,999 × 99,999,999 is about 100 trillion, far above the largest amount a cell takes, so
    // the amount is emptied.
    typeCell(0, 4, u("999999"));
    EXPECT_FALSE(cell(0, 6).isValid()) << "no amount of 0 is kept for a product too large";
    EXPECT_EQ(grid()->col(), 4);
    EXPECT_EQ(box(w.ui().txt税抜計), u("0"));

    // The limit from both sides: 10,000,000,000 is one yen too much and leaves the cell empty,
    // while 9,999,999,999 is kept.
    typeCell(0, 6, u("10000000000"));
    EXPECT_FALSE(cell(0, 6).isValid());
    EXPECT_EQ(grid()->col(), 6);
    typeCell(0, 6, u("9999999999"));
    EXPECT_EQ(Money::fromVariant(cell(0, 6)), yen(9999999999));
    EXPECT_EQ(box(w.ui().txt税抜計), u("9999999999"));

    // What the table holds is what the grid shows.
    const QList<SlipLine> stored = ReadSlipLines(t->WorkDb).value();
    EXPECT_EQ(stored[0].金額, yen(9999999999));
    // Untouched text cells come back as null strings, not as empty ones.
    EXPECT_TRUE(stored[1].商品名.isNull() && stored[1].商品区分.isNull());
}

TEST_F(UdenLinesTest, enter_in_the_amount_goes_to_the_next_line_and_stays_on_the_last) {
    open();
    typeCell(6, 6, u("5"));
    EXPECT_EQ(grid()->row(), 7);
    EXPECT_EQ(grid()->col(), 1);
    // Row 99 is the last of the 100 lines, so the cursor can only return to the name column of the
    // same line.
    typeCell(99, 6, u("5"));
    EXPECT_EQ(grid()->row(), 99);
    EXPECT_EQ(grid()->col(), 1);
}

TEST_F(UdenLinesTest, delete_and_insert_lines_keep_the_totals_and_never_drop_a_line) {
    Uden& w = open();
    typeCell(0, 1, u("りんご"));
    typeCell(0, 4, u("1"));
    typeCell(1, 1, u("みかん"));
    typeCell(1, 4, u("1"));
    ASSERT_EQ(box(w.ui().txt税抜計), u("420"));

    grid()->setRow(0);
    w.ui().cmd行削除->click();
    EXPECT_EQ(grid()->rowCount(), 99);
    // Deleting does not renumber: the line that was second moves to the top and still carries
    // number 2.
    EXPECT_EQ(cell(0, 0).toInt(), 2);
    // Without the 120 of the deleted line, 420 falls to 300.
    EXPECT_EQ(box(w.ui().txt税抜計), u("300"));

    grid()->setRow(0);
    w.ui().cmd行挿入->click();
    EXPECT_EQ(grid()->rowCount(), 100);
    EXPECT_EQ(grid()->row(), 1) << "the cursor on the new line at 行番号 2";
    EXPECT_FALSE(cell(0, 1).isValid());
    EXPECT_EQ(cell(1, 1).toString(), u("みかん"));

    // Fills the last line, so one more insertion would have to push a product off the end of the
    // grid.
    typeCell(99, 1, u("りんご"));
    t.messages().shown.clear();
    grid()->setRow(0);
    w.ui().cmd行挿入->click();
    // The insertion is refused with a single message, and the grid keeps its 100 lines and the
    // last product.
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(cell(99, 1).toString(), u("りんご"));
    EXPECT_EQ(grid()->rowCount(), 100);
}

TEST_F(UdenLinesTest, detail_panel_registers_and_copies_into_the_line) {
    Uden& w = open();
    typeCell(0, 1, u("りんご"));
    w.ui().cmd商品詳細->click();
    ASSERT_TRUE(w.ui().Cn商品詳細->isVisible());
    EXPECT_EQ(w.ui().txt品名->text(), u("りんご"));
    EXPECT_EQ(w.ui().num単価->value(), yen(120));

    // Looks buttons up by object name within the panel, so a button of the same name elsewhere on
    // the screen is not found.
    auto button = [&](const char* name) {
        return w.ui().Cn商品詳細->findChild<widgets::PictureButton*>(u(name));
    };
    // On an empty line the panel keeps what it showed; "No" changes nothing.
    grid()->setRow(1);
    w.ui().cmd商品詳細->click();
    w.ui().txt品名->setText(u("ぶどう"));
    w.ui().num単価->setValue(yen(500));
    w.ui().Chkクイック->setChecked(true);
    // Answers the question that registering is about to ask, so it has to be set before the click.
    t.messages().answer(false);
    button("cmd詳細登録")->click();
    // Neither the product master nor the grid line may change after a No.
    EXPECT_EQ(test::countRows(t.ctx(), u("商品マスタ"), u("\"名称\" = 'ぶどう'")), 0);
    EXPECT_FALSE(cell(1, 1).isValid());

    t.messages().answer(true);
    button("cmd詳細登録")->click();
    EXPECT_TRUE(t.messages().shown.last().text.startsWith(u("ぶどう")));
    EXPECT_EQ(test::countRows(t.ctx(), u("商品マスタ"),
                              u("\"名称\" = 'ぶどう' AND \"単価\" = 500 AND \"クイック\" = 1")),
              1);
    // One Yes writes to both places: the master gets a new row, and the current line takes the
    // name, price and quick flag.
    EXPECT_EQ(cell(1, 1).toString(), u("ぶどう"));
    EXPECT_EQ(Money::fromVariant(cell(1, 5)), yen(500));
    EXPECT_TRUE(cell(1, 9).toBool());
    EXPECT_TRUE(w.ui().txt品名->text().isEmpty()) << "cleared for the next product";
    EXPECT_TRUE(w.ui().Cn商品詳細->isVisible());

    // Closing with a name copies into the line without touching the master.
    grid()->setRow(2);
    w.ui().txt品名->setText(u("なし"));
    button("cmd詳細閉じる")->click();
    EXPECT_FALSE(w.ui().Cn商品詳細->isVisible());
    EXPECT_EQ(cell(2, 1).toString(), u("なし"));
    // The name reached the line but not the master, which separates closing from registering.
    EXPECT_EQ(test::countRows(t.ctx(), u("商品マスタ"), u("\"名称\" = 'なし'")), 0);
}

TEST_F(UdenLinesTest, register_reads_back_and_deletes_through_the_screen) {
    Uden& w = open();
    ASSERT_EQ(w.ui().txt伝票番号->text(), u("1"));
    // Register refuses a slip without lines and names the gap.
    customer("山田商店");
    w.ui().cmd登録->click();
    ASSERT_TRUE(w.ui().SelEnt->isVisible());
    // Choices 0, 1, 3 and 4 are only checked for being enabled; choice 2 is the one these tests
    // register with.
    for (int i : {0, 1, 3, 4}) EXPECT_TRUE(w.registerPanel().choiceButton(i)->isEnabled());
    static_cast<widgets::PictureButton*>(w.registerPanel().choiceButton(2))->click();
    ASSERT_FALSE(t.messages().shown.isEmpty());
    EXPECT_EQ(t.messages().shown.last().kind, u("商品未登録"));
    EXPECT_FALSE(w.ui().SelEnt->isVisible());
    // The refused slip must leave no trace in the ledger, although the customer was already filled
    // in.
    EXPECT_EQ(test::countRows(t.ctx(), u("顧客元帳")), 0);

    typeCell(0, 1, u("りんご"));
    typeCell(0, 4, u("10"));
    typeCell(2, 1, u("みかん"));  // a blank line between is skipped, not an end
    typeCell(2, 4, u("1"));
    w.ui().customer.cmd入金->click();
    // 10 × 120 + 300 = 1500, and 5 % tax of 75 makes 1575; the button takes the whole total as the
    // payment.
    EXPECT_EQ(w.ui().customer.txt入金->value(), yen(1575));
    EXPECT_EQ(w.ui().customer.txt入金日付->value(), QDate(2024, 5, 20));
    // A part payment leaves 1575 − 1000 = 575, the balance expected on the last ledger row.
    w.ui().customer.txt入金->setValue(yen(1000));
    t.messages().shown.clear();
    w.ui().cmd登録->click();
    static_cast<widgets::PictureButton*>(w.registerPanel().choiceButton(2))->click();
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].kind, u("完了"));

    const auto rows = test::ledgerRows(t.ctx(), u("山田商店"));
    // Two product rows, a tax row of kind 5 and a payment row; the blank line in the grid posts
    // nothing.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].product, u("りんご"));
    EXPECT_EQ(rows[1].product, u("みかん"));
    EXPECT_EQ(rows[2].kind, 5);
    EXPECT_EQ(rows[2].amount, yen(75));
    EXPECT_EQ(rows[3].paid, yen(1000));
    EXPECT_EQ(rows[3].balance, yen(575));
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("2")) << "cleared for the next slip";
    EXPECT_FALSE(cell(0, 1).isValid());

    // Read back: lines and totals on screen again.
    w.ui().txt伝票番号->setText(u("1"));
    // Loads the slip whose number is in the box, so the number has to be set first.
    w.Read売上伝票();
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u("山田商店"));
    // みかん was typed in row 2 and comes back in row 1: reading back closes the gap left by the
    // blank line.
    EXPECT_EQ(cell(1, 1).toString(), u("みかん"));
    EXPECT_EQ(box(w.ui().txt合計), u("1575"));

    t.messages().answer(true);
    // The deletion asks first, and without a prepared Yes the rows would not be expected to go.
    w.DeleteUden();
    EXPECT_EQ(test::countRows(t.ctx(), u("顧客元帳")), 0);
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(UdenLinesTest, header_totals_keep_the_yen_fractions_of_typed_amounts) {
    Uden& w = open();
    customer("山田商店");
    typeCell(0, 1, u("手書き品"));
    // The product is not in the master and has no quantity or price, so the amount typed here
    // stands by itself.
    typeCell(0, 6, u("100.5"));
    ASSERT_EQ(Money::fromVariant(cell(0, 6)), Money::parse(u("100.5")));
    w.ui().cmd登録->click();
    static_cast<widgets::PictureButton*>(w.registerPanel().choiceButton(2))->click();
    ASSERT_EQ(t.messages().shown.last().kind, u("完了"));

    // 100.5 + tax 5 (5.025 down): the header sums the posted line exactly.
    const auto header = [&](const char* field) {
        return Money::fromVariant(*t->DataDb.scalar(
            u("SELECT \"%1\" FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = 1").arg(u(field))));
    };
    EXPECT_EQ(header("税抜計"), Money::parse(u("100.5")));
    EXPECT_EQ(header("消費税"), yen(5));
    EXPECT_EQ(header("金額"), Money::parse(u("105.5")));
    // The ledger balance keeps the half yen too: 100.5 + 5 = 105.5.
    EXPECT_EQ(test::ledgerRows(t.ctx()).last().balance, Money::parse(u("105.5")));
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(UdenLinesTest, a_slip_read_back_and_registered_again_stores_the_same_rows) {
    Uden& w = open();
    // Turns the ledger and header tables into text, one string per row, so two states can be
    // compared as a whole. NULL is written as <null> to keep it apart from an empty string, and
    // the ledger rows are sorted because SQL promises no order by itself.
    const auto snapshot = [&] {
        QStringList rows;
        for (const char* sql :
             {"SELECT * FROM \"顧客元帳\" ORDER BY \"日付\", \"伝票区分\", \"行番号\"",
              "SELECT * FROM \"顧客元帳ヘッダ\""}) {
            db::Query q = t->DataDb.query(u(sql));
            while (q.next()) {
                QStringList fields;
                for (int i = 0; i < q.fieldCount(); ++i)
                    fields << (q.value(i).isValid() ? q.value(i).toString() : u("<null>"));
                rows << fields.join(u("|"));
            }
        }
        return rows;
    };
    // The ASSERT inside this lambda only returns from the lambda; the test itself goes on after a
    // failure.
    const auto registerSlip = [&] {
        w.ui().cmd登録->click();
        static_cast<widgets::PictureButton*>(w.registerPanel().choiceButton(2))->click();
        ASSERT_EQ(t.messages().shown.last().kind, u("完了"));
    };
    // The header is filled with values away from the defaults, such as inside tax, a closing day
    // and a separate billing name, so a field lost on the way through the screen shows up in the
    // comparison.
    customer("山田商店");
    w.ui().customer.txt住所1->setText(u("東京都千代田区"));
    w.ui().customer.txt締日->setValue(yen(20));
    w.ui().customer.txt請求先->setText(u("山田本店"));
    w.ui().customer.cmb税区分->setText(u("内税"));
    w.ui().customer.txt入金->setValue(yen(500));
    // The payment date is later than the slip date, so a read that put the slip date in its place
    // would change the rows.
    w.ui().customer.txt入金日付->setValue(QDate(2024, 5, 31));
    w.ui().txt備考->setPlainText(u("午前着"));
    typeCell(0, 1, u("りんご"));
    typeCell(0, 4, u("2.5"));
    typeCell(2, 1, u("切手"));
    typeCell(2, 4, u("3"));
    typeCell(3, 1, u("手書き品"));
    // A negative amount without quantity or price must come back as typed and not be recalculated.
    typeCell(3, 6, u("-120"));
    registerSlip();
    const QStringList first = snapshot();
    ASSERT_EQ(test::countRows(t.ctx(), u("顧客元帳")), 5);

    // Registering under the same number has to replace the stored rows; adding to them would make
    // the second snapshot longer.
    w.ui().txt伝票番号->setText(u("1"));
    w.Read売上伝票();
    registerSlip();
    EXPECT_EQ(snapshot(), first);
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// A typed quantity stays the decimal typed from the cell through the ledger and back; only
// what the cell shows rounds, to two places or to whole numbers by the decimal setting.
TEST_F(UdenLinesTest, typed_quantities_stay_exact_and_round_only_where_shown) {
    struct Case {
        const char* typed;
        const char* exact;
        qint64 amount;  // × 120, half away from zero
        const char* shownDecimals;
        const char* shownWhole;
    };
    // The amount uses the exact quantity: 1234.56 × 120 = 148147.2 gives 148147, and 0.0049 × 120
    // = 0.588 gives 1 although the cell shows 0.00. In whole numbers 2.5 shows as 3 and −2.5 as
    // −3, and a quantity that rounds to zero shows as an empty cell.
    const Case cases[] = {
        {"2.25", "2.25", 270, "2.25", "2"},
        {"2.5", "2.5", 300, "2.50", "3"},
        {"-2.5", "-2.5", -300, "-2.50", "-3"},
        {"0.4", "0.4", 48, "0.40", ""},
        {"-0.4", "-0.4", -48, "-0.40", ""},
        {"1,234.56", "1234.56", 148147, "1,234.56", "1,235"},
        {"999999.99", "999999.99", 119999999, "999,999.99", "1,000,000"},
        {"0.0049", "0.0049", 1, "0.00", ""},
    };
    const int n = int(std::size(cases));
    Uden& w = open();
    customer("山田商店");
    for (int row = 0; row < n; ++row) {
        SCOPED_TRACE(cases[row].typed);
        typeCell(row, 1, u("りんご"));
        typeCell(row, 4, u(cases[row].typed));
        // The typed text may contain a thousands separator, so the comparison uses the plain form
        // of the number.
        EXPECT_EQ(Money::fromVariant(cell(row, 4)), Money::parse(u(cases[row].exact)));
        EXPECT_EQ(Money::fromVariant(cell(row, 6)), yen(cases[row].amount));
        EXPECT_EQ(grid()->text(row, 4), u(cases[row].shownDecimals));
    }
    w.ui().cmd登録->click();
    static_cast<widgets::PictureButton*>(w.registerPanel().choiceButton(2))->click();
    ASSERT_EQ(t.messages().shown.last().kind, u("完了"));
    // Kind 1 selects the product rows, and sorting by line number matches them to the order of the
    // cases.
    db::Query posted = t->DataDb.query(
        u("SELECT \"数量\" FROM \"顧客元帳\" WHERE \"伝票区分\" = 1 ORDER BY \"行番号\""));
    for (int row = 0; row < n; ++row) {
        SCOPED_TRACE(cases[row].typed);
        ASSERT_TRUE(posted.next());
        EXPECT_EQ(Money::fromVariant(posted.value(0)), Money::parse(u(cases[row].exact)));
    }

    // This setting gives decimals to the price alone, so the same stored quantities are now shown
    // as whole numbers.
    t->settings.DecimalUseSetting = u("単価");
    // Opening again destroys the first screen, so `w` must not be used from here on.
    Uden& whole = open();
    whole.ui().txt伝票番号->setText(u("1"));
    whole.Read売上伝票();
    for (int row = 0; row < n; ++row) {
        SCOPED_TRACE(cases[row].typed);
        EXPECT_EQ(Money::fromVariant(cell(row, 4)), Money::parse(u(cases[row].exact)));
        EXPECT_EQ(Money::fromVariant(cell(row, 6)), yen(cases[row].amount));
        EXPECT_EQ(grid()->text(row, 4), u(cases[row].shownWhole));
    }
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(UdenLinesTest, payment_button_and_receipt_block) {
    Uden& w = open();
    w.ui().customer.cmd入金->click();
    // With an empty total the button leaves the payment empty instead of writing 0.
    EXPECT_FALSE(w.ui().customer.txt入金->value()) << "no total, no payment";
    typeCell(0, 1, u("りんご"));
    typeCell(0, 4, u("1"));
    // A receipt amount entered beforehand shows that the payment button does not overwrite it.
    w.ui().num領収証金額->setValue(yen(50));
    w.ui().customer.cmd入金->click();
    // 120 plus 5 % tax of 6.
    EXPECT_EQ(w.ui().customer.txt入金->value(), yen(126));
    EXPECT_EQ(w.ui().num領収証金額->value(), yen(50)) << "a receipt amount already there stays";
    EXPECT_EQ(w.ui().Dt領収証日付->value(), QDate(2024, 5, 20));

    // The slip form with a receipt stub opens the receipt block with the slip number.
    ASSERT_TRUE(
        t->DataDb.exec(u("INSERT INTO \"印刷フォーム\" (\"型番\", \"領収書番号印刷\", "
                         "\"領収書番号区分\") VALUES ('D620', 1, '売上伝票')")));
    // D-620 on screen finds the form stored as D620, without the dash.
    w.ui().cmb売上伝票用紙->setText(u("D-620"));
    w.ui().cmd登録->click();
    EXPECT_TRUE(w.ui().Cn但書->isVisible());
    EXPECT_EQ(w.ui().num領収証番号->value(), yen(1));
    // Opening the block does replace the earlier 50, this time with the payment of 126.
    EXPECT_EQ(w.ui().num領収証金額->value(), yen(126));
    // Choice 5 leaves the panel without registering and puts the receipt block away with it.
    static_cast<widgets::PictureButton*>(w.registerPanel().choiceButton(5))->click();
    EXPECT_FALSE(w.ui().SelEnt->isVisible());
    EXPECT_FALSE(w.ui().Cn但書->isVisible());

    w.ui().cmb売上伝票用紙->setText(u("D-610"));
    w.ui().cmd登録->click();
    EXPECT_FALSE(w.ui().Cn但書->isVisible());
}

TEST_F(UdenLinesTest, receipt_number_is_the_slip_number_only_for_the_slip_number_kind) {
    Uden& w = open();
    ASSERT_TRUE(
        t->DataDb.exec(u("INSERT INTO \"印刷フォーム\" (\"型番\", \"領収書番号印刷\") "
                         "VALUES ('D620', 1)")));
    // 40 is the last number used, so a receipt with its own numbering is offered 41.
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, u("40"));
    struct Case {
        const char* kind;  // nullptr: Null
        qint64 number;
    };
    // NULL counts as the slip number kind, but an empty string does not and takes the counter. 41
    // is expected twice because closing the panel leaves the counter where it was.
    for (const Case c :
         {Case{"売上伝票", 7}, Case{nullptr, 7}, Case{"独自番号", 41}, Case{"", 41}}) {
        SCOPED_TRACE(c.kind ? c.kind : "<null>");
        ASSERT_TRUE(t->DataDb.exec(u("UPDATE \"印刷フォーム\" SET \"領収書番号区分\" = ?"),
                                   {c.kind ? QVariant(u(c.kind)) : QVariant()}));
        w.ui().txt伝票番号->setText(u("7"));
        w.ui().cmb売上伝票用紙->setText(u("D-620"));
        w.ui().cmd登録->click();
        EXPECT_EQ(w.ui().num領収証番号->value(), yen(c.number));
        static_cast<widgets::PictureButton*>(w.registerPanel().choiceButton(5))->click();
    }
}

TEST_F(UdenLinesTest, remark_buttons_pick_from_and_add_to_the_history) {
    Uden& w = open();
    // The picker's remark replaces the typed one; nothing picked keeps it.
    w.ui().txt備考->setPlainText(u("手書き"));
    // The empty first answer plays a picker left without a choice; the second click receives the
    // real remark.
    lookups.remarks = {u(""), u("午後着")};
    w.ui().cmd備考->click();
    EXPECT_EQ(w.ui().txt備考->toPlainText(), u("手書き"));
    // The button also raises the page with the remark box, so the focus can land there.
    EXPECT_EQ(w.ui().customer.SSTab1->currentIndex(), 2);
    EXPECT_TRUE(w.ui().txt備考->hasFocus());
    w.ui().cmd備考->click();
    EXPECT_EQ(w.ui().txt備考->toPlainText(), u("午後着"));
    w.ui().txt備考->clear();

    const auto count = [&] {
        // A remark not yet in the history has no row, which is read as a count of 0.
        return t->DataDb.scalar(u("SELECT \"Cnt\" FROM \"売伝備考\" WHERE \"sname\" = '午前着'"))
            .value_or(QVariant(0))
            .toInt();
    };
    w.ui().cmd備考登録->click();
    EXPECT_TRUE(t.messages().shown.isEmpty()) << "an empty remark asks nothing";
    w.ui().txt備考->setPlainText(u("午前着"));
    t.messages().answer(false);
    w.ui().cmd備考登録->click();
    EXPECT_EQ(count(), 0) << "No registers nothing";
    // Registering the same remark again raises its count to 2, where a second row would have left
    // the first at 1.
    for (int expected : {1, 2}) {
        t.messages().answer(true);
        w.ui().cmd備考登録->click();
        EXPECT_EQ(count(), expected);
        EXPECT_EQ(t.messages().shown.last().kind, u("完了"));
    }
}

TEST_F(UdenLinesTest, sales_list_hand_over_and_close) {
    Uden& w = open();
    w.ui().customer.cmb顧客名->setText(u(""));
    // A leftover closing day shows that an empty one on the slip is handed over as 0.
    t->handover.HandoverClosingDay = 7;
    w.ui().cmd元帳->click();
    EXPECT_EQ(t->handover.HandoverCustomer, u(""));
    EXPECT_EQ(t->handover.HandoverDate, QDate(2024, 5, 20));
    EXPECT_EQ(t->handover.HandoverClosingDay, 0);

    w.ui().customer.cmb顧客名->setText(u("鈴木"));
    w.ui().customer.txt締日->setValue(20);
    w.ui().cmd元帳->click();
    EXPECT_EQ(t->handover.HandoverCustomer, u("鈴木"));
    EXPECT_EQ(t->handover.HandoverClosingDay, 20);

    // Sets the one field the ledger button did not fill, so the check covers the whole hand-over
    // being cleared on closing.
    t->handover.HandoverGroup = u("北");
    w.ui().cmd閉じる->click();
    EXPECT_TRUE(t->handover.HandoverCustomer.isEmpty() && t->handover.HandoverGroup.isEmpty());
    EXPECT_FALSE(t->handover.HandoverDate.isValid());
}

// Adds numbered entries without a name, with codes 01, 02 and so on. The tests expect new names to
// enter lists prepared in this way.
void makeSlots(core::Context& ctx, const char* kind, int count) {
    for (int i = 1; i <= count; ++i)
        ASSERT_TRUE(ctx.DataDb.exec(
            u("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") VALUES (?, ?, NULL)"),
            {u(kind), QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'))}));
}

TEST_F(UdenLinesTest, header_combos_move_along_and_new_names_enter_their_lists) {
    t->settings.AutoEntryStaff = true;
    t->settings.AutoEntryUnit = true;
    // The entries are made before the screen opens, so they are there when it loads its lists.
    makeSlots(t.ctx(), "担当", 3);
    makeSlots(t.ctx(), "単位", 3);
    Uden& w = open();
    // Start box, key and the box expected to have the focus afterwards. Enter and Right go
    // forward; Left goes back, from the first tax combo as far as the grid.
    const std::tuple<QWidget*, int, QWidget*> moves[] = {
        {w.ui().customer.cmb税区分, Qt::Key_Return, w.ui().customer.cmb税端数},
        {w.ui().customer.cmb税区分, Qt::Key_Left, w.ui().Grid明細},
        {w.ui().customer.cmb税端数, Qt::Key_Right, w.ui().customer.cmb税処理},
        {w.ui().customer.cmb税端数, Qt::Key_Left, w.ui().customer.cmb税区分},
        {w.ui().customer.cmb税処理, Qt::Key_Return, w.ui().customer.txtMail},
        {w.ui().customer.cmb税処理, Qt::Key_Left, w.ui().customer.cmb税端数},
        {w.ui().customer.cmb担当, Qt::Key_Return, w.ui().customer.cmb顧客名},
        {w.ui().customer.cmb担当, Qt::Key_Left, w.ui().txt日付},
    };
    for (const auto& [from, k, to] : moves) {
        SCOPED_TRACE(from->objectName().toStdString() + " " + std::to_string(k));
        // Raises the tab page that contains the start box, as a box on a hidden page cannot take
        // the focus.
        for (int i = 0; i < w.ui().customer.SSTab1->count(); ++i)
            if (w.ui().customer.SSTab1->widget(i)->isAncestorOf(from))
                w.ui().customer.SSTab1->setCurrentIndex(i);
        from->setFocus();
        QTest::keyClick(from, Qt::Key(k));
        EXPECT_EQ(QApplication::focusWidget(), to);
    }
    // Typing into a tax combo changes nothing.
    w.ui().customer.SSTab1->setCurrentIndex(1);
    w.ui().customer.cmb税区分->setFocus();
    // Both a letter and Delete are tried, since either could damage a text that must stay one of
    // the listed choices.
    QTest::keyClicks(w.ui().customer.cmb税区分, "x");
    QTest::keyClick(w.ui().customer.cmb税区分, Qt::Key_Delete);
    EXPECT_EQ(w.ui().customer.cmb税区分->text(), u("外税"));

    // A new staff name goes into the list once and stays shown.
    for (int pass = 0; pass < 2; ++pass) {
        w.ui().customer.cmb担当->setFocus();
        w.ui().customer.cmb担当->setText(u("佐々木"));
        w.ui().txt日付->setFocus();
    }
    // The second pass enters a name already in the list, and one row after both passes means it
    // was recognised.
    EXPECT_EQ(test::countRows(t.ctx(), u("コードマスタ"),
                              u("\"kcode\" = '担当' AND \"sname\" = '佐々木'")),
              1);
    EXPECT_EQ(w.ui().customer.cmb担当->text(), u("佐々木"));
    EXPECT_EQ(w.ui().customer.cmb担当->findText(u("佐々木")), 0);
    // One too long is cut and keeps the focus; nothing is registered.
    w.ui().customer.cmb担当->setFocus();
    // One character over the limit of 20.
    w.ui().customer.cmb担当->setText(QString(21, QChar(u'長')));
    w.ui().txt日付->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), w.ui().customer.cmb担当);
    EXPECT_EQ(w.ui().customer.cmb担当->text().size(), 20);
    // The one named row is still 佐々木, so the shortened text was not registered either.
    EXPECT_EQ(test::countRows(t.ctx(), u("コードマスタ"),
                              u("\"kcode\" = '担当' AND \"sname\" IS NOT NULL")),
              1);

    // A new unit typed in the grid is offered by the unit drop-down at once.
    typeCell(0, 3, u("箱"));
    // Three entries exist for units but one row is offered: those without a name are left out.
    EXPECT_EQ(w.ui().DD単位->rowCount(), 1);
    EXPECT_EQ(w.ui().DD単位->value(0, 0).toString(), u("箱"));
    EXPECT_EQ(cell(0, 3).toString(), u("箱"));
}

TEST(UdenLinesInShell, the_ime_follows_the_column_and_back_returns_to_the_menu) {
    test::TestContext tc(false);
    test::RecordingInputMethod ime;
    core::AppShell shell(tc.ctx(), ime);
    ScriptedLookups lookups;
    auto [menu, screen] = openUdenFromMenu(shell, lookups);
    ASSERT_NE(screen, nullptr);

    screen->ui().Grid明細->setFocus();
    screen->ui().Grid明細->setCol(1);
    ASSERT_FALSE(ime.calls.isEmpty());
    // A recorded call pairs the widget with the wanted state: on for the product name, off for the
    // quantity.
    EXPECT_EQ(ime.calls.last(), std::make_pair(QPointer<QWidget>(screen->ui().Grid明細), true));
    screen->ui().Grid明細->setCol(4);
    EXPECT_EQ(ime.calls.last(), std::make_pair(QPointer<QWidget>(screen->ui().Grid明細), false));

    // Opened from the menu, back pops the menu and closes the slip.
    screen->ui().cmd戻る->click();
    // Closed windows are deleted through deferred events, which do not run by themselves here, so
    // they are delivered by hand before the shell is asked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell.windows.isLoaded(QStringLiteral("Uden")));
    menu->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace rivo::slip

namespace rivo::slip {

// The grid takes decimals in quantity and price only where 小数使用 gives them; elsewhere a
// fraction is refused in the product panel's words and the cell keeps its value, so the
// amount always is the quantity times the price the grid shows.
TEST_F(UdenLinesTest, quantity_and_price_take_decimals_only_where_the_setting_gives_them) {
    // `quantityTakes` and `priceTakes` say whether a typed fraction is accepted in that column.
    struct Case {
        const char16_t* setting;
        bool quantityTakes, priceTakes;
    };
    const Case cases[] = {{u"しない", false, false},
                          {u"数量", true, false},
                          {u"単価", false, true},
                          {u"数量+単価", true, true}};
    const QString refusal = u("小数は入りません。前の値のままです。");
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.setting).toStdString());
        t->settings.DecimalUseSetting = QString::fromUtf16(c.setting);
        // A fresh screen is opened for each setting, after the setting has been changed.
        open();
        typeCell(0, 1, u("りんご"));
        // A whole quantity goes in first, so a refused 1.5 has a known value to fall back to.
        typeCell(0, 4, u("3"));
        typeCell(0, 4, u("1.5"));
        EXPECT_EQ(widgets::inputNotice(grid()->viewport()), c.quantityTakes ? QString() : refusal);
        // Removes the notice, so the price check below cannot be satisfied by the one from the
        // quantity.
        widgets::hideInputNotice(grid()->viewport());
        typeCell(0, 5, u("333.5"));
        EXPECT_EQ(widgets::inputNotice(grid()->viewport()), c.priceTakes ? QString() : refusal);
        widgets::hideInputNotice(grid()->viewport());

        // Raw values carry four decimal places: 15000 stands for 1.5 and 3335000 for 333.5.
        const Money quantity = c.quantityTakes ? Money::fromRaw(1'5000) : yen(3);
        const Money price = c.priceTakes ? Money::fromRaw(333'5000) : yen(120);
        const SlipLine stored = ReadSlipLines(t->WorkDb).value().first();
        EXPECT_EQ(stored.数量, quantity);
        EXPECT_EQ(stored.単価, price);
        // Whole numbers on both sides give an amount with nothing to round.
        if (!c.quantityTakes && !c.priceTakes) EXPECT_EQ(stored.金額, yen(360));
        // Where a fraction was accepted the product may need rounding, as in 3 × 333.5 = 1000.5,
        // so the expected amount comes from the rule itself.
        EXPECT_EQ(stored.金額, lineAmount(t->settings, stored));
        // Closes the screen before the next setting; otherwise open() would build the new one
        // while the old still exists.
        screen.reset();
    }
}

}  // namespace rivo::slip
