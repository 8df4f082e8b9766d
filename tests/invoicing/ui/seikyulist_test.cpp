/*
 * Drives the invoice list screen through its widgets and checks the grid, the saved ticks, the
 * print output and the handover to the sales list. A test opens the screen from the main menu with
 * open(), sets a period, and reads it with 読込 before it ticks or prints. Ticks are checked through
 * TickedTargets, which sees the saved rows, so a tick still pending in the grid has to be saved
 * first; clicking 印刷 does that. Printed documents land in the fixture's recording target instead
 * of a printer.
 */
#include "invoicing/ui/seikyulist.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "seikyulistfixture.h"

using namespace rivo;

namespace {

class SeikyuListTest : public test::SeikyuListScreen {};

TEST_F(SeikyuListTest, reads_the_period_of_the_closing_day_and_lists_the_balances) {
    invoicing::SeikyuList& w = open();
    EXPECT_EQ(w.windowTitle(), "請求一覧");
    EXPECT_EQ(w.Grid請求一覧->rowCount(), 0);
    w.txt締日->setText("20");
    w.cmd読込->click();
    // On 2005/11/15 the billing period before the one holding today.
    EXPECT_EQ(w.txt開始->value(), QDate(2005, 9, 21));
    EXPECT_EQ(w.txt終了->value(), QDate(2005, 10, 20));
    // The fixture's balances are dated 2005/11/01 and 2005/11/02, after this period's end on
    // 10/20, so nothing is listed yet.
    EXPECT_TRUE(shown(w).isEmpty());

    // The month button moves both ends one month on and reads the list by itself: 読込 is not
    // clicked again, yet A and B appear.
    w.cmdMonNext->click();
    EXPECT_EQ(w.txt開始->value(), QDate(2005, 10, 21));
    EXPECT_EQ(w.txt終了->value(), QDate(2005, 11, 20));
    EXPECT_EQ(shown(w), (QStringList{"A", "B"}));
    EXPECT_EQ(w.Grid請求一覧->text(0, 3), "20,000");
    EXPECT_FALSE(w.lblMsg->isVisible());

    // No month has a day 32, so the box is empty after the read instead of keeping the number.
    w.txt締日->setText("32");
    w.cmd読込->click();
    EXPECT_EQ(w.txt締日->text(), "");
}

TEST_F(SeikyuListTest, ticks_with_the_select_buttons_and_the_mark_column) {
    invoicing::SeikyuList& w = open();
    // The period is typed here and the closing day left empty; the read then uses the two dates as
    // they stand.
    w.txt開始->setValue(QDate(2005, 10, 21));
    w.txt終了->setValue(QDate(2005, 11, 20));
    w.cmd読込->click();
    w.cmd全選択->click();
    EXPECT_EQ(shown(w), (QStringList{"A*", "B*"}));
    w.cmd全解除->click();
    EXPECT_EQ(shown(w), (QStringList{"A", "B"}));
    // setCurrentValue changes the mark of the current row, so the row has to be chosen first. Row
    // 1 is B, and 全解除 has just cleared both ticks, which leaves B as the one saved target.
    w.Grid請求一覧->setRow(1);
    w.Grid請求一覧->setCurrentValue(0, true);
    w.cmd印刷->click();  // saves the pending tick
    EXPECT_EQ(invoicing::TickedTargets(t.ctx()).size(), 1);
    EXPECT_EQ(invoicing::TickedTargets(t.ctx()).value(0).name, "B");
}

TEST_F(SeikyuListTest, ticks_clicked_row_after_row_are_all_kept) {
    // D must be stored before the read. It becomes the third row, so the test can tick rows 0 and
    // 2 and leave B unticked between them.
    customer("D");
    row({.billName = "D", .at = test::on(2005, 11, 3), .slip = 3, .amount = test::yen(500)});
    invoicing::SeikyuList& w = open();
    w.txt開始->setValue(QDate(2005, 10, 21));
    w.txt終了->setValue(QDate(2005, 11, 20));
    w.cmd読込->click();
    ASSERT_EQ(w.Grid請求一覧->rowCount(), 3);
    QWidget* cells = w.Grid請求一覧->viewport();
    // Real mouse clicks on the viewport take the path an operator does. The second click moves the
    // current row from 0 to 2, and the tick made on row 0 must survive that move.
    for (int r : {0, 2}) {
        const QRect box = w.Grid請求一覧->visualRect(w.Grid請求一覧->model()->index(r, 0));
        QTest::mouseClick(cells, Qt::LeftButton, {}, box.center());
    }
    EXPECT_EQ(w.Grid請求一覧->row(), 2);
    // The tick on row 2 is still in the current row; this click saves it before shown() reads the
    // ticks back.
    w.cmd印刷->click();
    EXPECT_EQ(shown(w), (QStringList{"A*", "B", "D*"}));
}

TEST_F(SeikyuListTest, batch_total_invoices_print_the_ticked_rows_once) {
    invoicing::SeikyuList& w = open();
    w.txt開始->setValue(QDate(2005, 10, 21));
    w.txt終了->setValue(QDate(2005, 11, 20));
    w.cmd読込->click();
    tick({"A"});
    w.cmd印刷->click();
    EXPECT_TRUE(w.Sel印刷->isVisible());
    EXPECT_EQ(w.cmb請求明細用紙->text(), "B-610");
    // Option 1 gives the total invoices, which go out as a single document built from the work
    // table w合計請求書印刷. That table must hold A alone, since B is listed but not ticked.
    w.opt印刷選択[1]->setChecked(true);
    w.cmd実行印刷->click();
    EXPECT_FALSE(w.Sel印刷->isVisible());
    ASSERT_EQ(target.printed.size(), 1);
    EXPECT_EQ(rows("w合計請求書印刷", {"顧客名"}), (QList<QStringList>{{"A 様"}}));
    // The ticks stay as they were.
    EXPECT_EQ(shown(w), (QStringList{"A*", "B"}));
}

// The print panel shows its issue and receipt dates in the date style in force from its first
// opening, not only after the paper list was left.
TEST_F(SeikyuListTest, the_print_panels_issue_date_follows_the_date_style) {
    for (const QString era : {"和暦", "西暦"}) {
        SCOPED_TRACE(era.toStdString());
        // The style has to be in the database before open(), and the window is closed at the end
        // of the pass so that the next one opens afresh with the other style.
        ASSERT_TRUE(t->DataDb.exec("UPDATE 自社情報 SET 年号 = ?", {era}));  // read on opening
        invoicing::SeikyuList& w = open();
        w.cmd印刷->click();
        EXPECT_EQ(w.dt請求書印刷日->displayPattern(),
                  era == "和暦" ? "gggee年mm月dd日" : "yyyy/mm/dd");
        EXPECT_EQ(w.dt請求書印刷日->text(), era == "和暦" ? "平成17年11月15日" : "2005/11/15");
        // The receipt date of B-650 shows in the same style, whole in its box.
        EXPECT_EQ(w.Dt領収証日付->displayPattern(), w.dt請求書印刷日->displayPattern());
        // In the era style this date reads 平成17年11月20日, longer than 2005/11/20, so that pass is
        // the harder one for the width check.
        w.Dt領収証日付->setValue(QDate(2005, 11, 20));
        EXPECT_GE(w.Dt領収証日付->width(), w.Dt領収証日付->widthToShow(w.Dt領収証日付->text()));
        w.close();
    }
}

TEST_F(SeikyuListTest, the_list_prints_and_previews_every_row_under_the_boxes_period) {
    invoicing::SeikyuList& w = open();
    w.txt開始->setValue(QDate(2005, 10, 21));
    w.txt終了->setValue(QDate(2005, 11, 20));
    w.cmd読込->click();
    tick({"A"});
    // The two options together give one print and one preview, with a single printer dialog
    // between them.
    for (int option : {2, 3}) {
        w.cmd印刷->click();
        w.opt印刷選択[option]->setChecked(true);
        w.cmd実行印刷->click();
    }
    ASSERT_EQ(target.printed.size(), 1);
    ASSERT_EQ(target.previews.size(), 1);
    EXPECT_EQ(target.dialogsShown, 1);
    for (const report::Document& doc : {target.printed[0], target.previews[0]}) {
        // Two names although A alone is ticked: the list prints the rows shown, not the ticked
        // ones.
        EXPECT_EQ(doc.page(0).itemsOf("txt名称").size(), 2);
        EXPECT_EQ(doc.page(0).textOf("txt終了日付"), "2005/11/20");
    }
}

TEST_F(SeikyuListTest, the_sales_list_button_hands_the_row_and_period_to_the_sales_list) {
    // The button opens the sales list by its registered name, so a screen must stand under
    // "UriageList" before the click.
    shell.addScreen("UriageList", [](core::AppShell& s) { return new test::StandInSalesList(s); });
    invoicing::SeikyuList& w = open();
    w.txt開始->setValue(QDate(2005, 10, 21));
    w.txt終了->setValue(QDate(2005, 11, 20));
    w.txt締日->setText("20");
    w.cmd読込->click();
    w.Grid請求一覧->setRow(0);
    w.cmd元帳->click();
    const core::Handover& h = t->handover;
    EXPECT_EQ(h.HandoverCustomer, "A");
    EXPECT_EQ(h.HandoverGroup, "東");
    EXPECT_EQ(h.HandoverPeriodStart, QDate(2005, 10, 21));
    EXPECT_EQ(h.HandoverPeriodEnd, QDate(2005, 11, 20));
    EXPECT_EQ(h.HandoverClosingDay, 20);
    // The handover carries a period, so the single date stays invalid.
    EXPECT_FALSE(h.HandoverDate.isValid());
    EXPECT_TRUE(shell.windows.isLoaded("UriageList"));
    EXPECT_TRUE(shell.windows.isLoaded("SeikyuList"));
}

// The hint button names this screen, and the data file ships a text for that name.
TEST_F(SeikyuListTest, the_hint_button_finds_the_shipped_hint_text) {
    invoicing::SeikyuList& w = open();
    w.cmdHint->click();
    EXPECT_EQ(shell.hint.HintFormName, "SeikyuList");
    EXPECT_EQ(shell.hint.HintCtlName, "cmdHint");
    EXPECT_EQ(shell.hint.HintFormTitle, "請求一覧");
    // The lookup uses the names the click has just recorded. Renaming the screen or the button
    // without changing the shipped row would make it find nothing.
    const auto text = t->DataDb.scalar(
        QStringLiteral("SELECT \"Contents\" FROM \"OrmHint\" WHERE \"FormName\" = ? AND "
                       "\"CtlName\" = ?"),
        {shell.hint.HintFormName, shell.hint.HintCtlName});
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->toString().startsWith(QStringLiteral("締めの期間を指定して")));
}

}  // namespace
