/*
 * Presses the invoice list's function keys and movement keys and checks that they do what the
 * matching buttons do, wherever the focus stands. The key helper puts the focus on a control,
 * sends the key to whatever then holds the focus and lets pending events run, so that checks see
 * the finished result. Opening another screen takes the focus away, so tests that go on with the
 * list bring it forward again first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/textbox.h"
#include "seikyulistfixture.h"

using namespace rivo;

namespace {

// The invoice list driven from the keyboard: the function keys reach the screen from whichever
// control has the focus, and the boxes' own keys move the focus.
class SeikyuListKeys : public test::SeikyuListScreen {
protected:
    // The operator's key press with the focus on `w`.
    void key(QWidget* w, Qt::Key k) {
        // The key goes to the focus widget and not straight to `w`, because a Qt widget can pass
        // its focus on to a proxy.
        w->setFocus();
        QTest::keyClick(QApplication::focusWidget(), k);
        // Work queued by the key press has to run before the caller checks windows and focus.
        QCoreApplication::processEvents();
    }
    // Leaves A in row 0 and B in row 1, with the closing day set so that a handover can carry it.
    invoicing::SeikyuList& openAndRead() {
        invoicing::SeikyuList& w = open();
        w.txt開始->setValue(QDate(2005, 10, 21));
        w.txt終了->setValue(QDate(2005, 11, 20));
        w.txt締日->setText("20");
        w.cmd読込->click();
        return w;
    }
    // The focus is on the grid or on a part of it (its viewport, an editor).
    static bool onGrid(const invoicing::SeikyuList& w) {
        // The focus widget is null when no widget of the application has the focus, hence the test
        // before the comparison.
        const QWidget* f = QApplication::focusWidget();
        return f && (f == w.Grid請求一覧 || w.Grid請求一覧->isAncestorOf(f));
    }
};

TEST_F(SeikyuListKeys, f8_hands_the_current_row_to_the_sales_list) {
    shell.addScreen("UriageList", [](core::AppShell& s) { return new test::StandInSalesList(s); });
    invoicing::SeikyuList& w = open();
    // An old name is planted first, so the empty string afterwards proves that F8 overwrote it and
    // did not merely leave the field untouched.
    t->handover.HandoverCustomer = "前回";
    key(w.txt開始, Qt::Key_F8);
    EXPECT_EQ(t->handover.HandoverCustomer, "") << "an empty list hands over no row";
    EXPECT_TRUE(shell.windows.isLoaded("UriageList"));

    // F8 brought up the sales list; the invoice list must be in front again to take the next keys.
    test::bringForward(&w);
    w.txt開始->setValue(QDate(2005, 10, 21));
    w.txt終了->setValue(QDate(2005, 11, 20));
    w.txt締日->setText("20");
    w.cmd読込->click();
    const struct {
        int row;
        QWidget* from;
        const char* customer;
        const char* group;
    } cases[] = {{1, w.Grid請求一覧, "B", ""}, {0, w.txt締日, "A", "東"}};
    // The row handed over is the grid's current row, wherever the key is pressed: the second case
    // presses F8 in the closing day box and still hands over A from row 0. B has no group, so its
    // pass also checks that 東 does not appear there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer);
        test::bringForward(&w);
        w.Grid請求一覧->setRow(c.row);
        key(c.from, Qt::Key_F8);
        const core::Handover& h = t->handover;
        EXPECT_EQ(h.HandoverCustomer, c.customer);
        EXPECT_EQ(h.HandoverGroup, c.group);
        EXPECT_EQ(h.HandoverPeriodStart, QDate(2005, 10, 21));
        EXPECT_EQ(h.HandoverPeriodEnd, QDate(2005, 11, 20));
        EXPECT_EQ(h.HandoverClosingDay, 20);
        EXPECT_FALSE(h.HandoverDate.isValid());
        EXPECT_TRUE(shell.windows.find("UriageList")->isVisible());
        EXPECT_TRUE(w.isVisible()) << "the list stays open behind";
    }
}

TEST_F(SeikyuListKeys, f11_and_f12_tick_every_row_and_take_the_focus_to_the_grid) {
    invoicing::SeikyuList& w = openAndRead();
    key(w.txt開始, Qt::Key_F11);
    EXPECT_EQ(shown(w), (QStringList{"A*", "B*"}));
    EXPECT_TRUE(onGrid(w));
    // F12 is sent to the widget F11 left focused, so this also shows that the key works from
    // inside the grid.
    key(QApplication::focusWidget(), Qt::Key_F12);
    EXPECT_EQ(shown(w), (QStringList{"A", "B"}));
    EXPECT_TRUE(onGrid(w));

    // Typing in the mark column changes no tick.
    w.Grid請求一覧->setRow(0);
    // Column 0 holds the marks. Digits, space and letters typed there must leave them alone; a
    // mouse click or the select buttons change them.
    w.Grid請求一覧->setCol(0);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_Space, Qt::Key_T}) key(QApplication::focusWidget(), k);
    w.cmd印刷->click();  // saves a pending change of the row
    EXPECT_EQ(shown(w), (QStringList{"A", "B"}));

    // On an empty list the focus goes to the start box.
    w.cmd選択閉じる->click();
    key(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(w.Grid請求一覧->rowCount(), 0);
    key(w.txt締日, Qt::Key_F11);
    EXPECT_EQ(QApplication::focusWidget(), w.txt開始);
}

TEST_F(SeikyuListKeys, f7_f9_and_f2_act_as_their_buttons_and_esc_closes) {
    invoicing::SeikyuList& w = openAndRead();
    key(w.Grid請求一覧, Qt::Key_F7);
    EXPECT_TRUE(w.Sel印刷->isVisible());
    // The panel opens with one copy and the test's current day as the issue date.
    EXPECT_EQ(w.nm印刷部数->wholeValue(), 1);
    EXPECT_EQ(w.dt請求書印刷日->value(), QDate(2005, 11, 15));
    w.cmd選択閉じる->click();

    // F9 clears the boxes as well as the rows, so a new period has to be entered before the next
    // read.
    key(w.txt開始, Qt::Key_F9);
    EXPECT_EQ(w.Grid請求一覧->rowCount(), 0);
    EXPECT_TRUE(w.txt開始->isEmpty());
    EXPECT_EQ(w.txt締日->text(), "");

    key(w.txt開始, Qt::Key_F2);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(w.isVisible()) << "the menu comes forward over the list";

    test::bringForward(&w);
    // Closing may delete the window, which would leave `w` dangling. The guarded pointer turns
    // null in that case, so it has to be taken before the key is sent.
    const QPointer<invoicing::SeikyuList> window(&w);
    key(w.txt開始, Qt::Key_Escape);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_FALSE(shell.windows.isLoaded("SeikyuList"));
}

TEST_F(SeikyuListKeys, f1_goes_back_to_the_menu) {
    invoicing::SeikyuList& w = open();
    const QPointer<invoicing::SeikyuList> window(&w);
    // Unlike F2, which leaves the list open behind the menu, F1 closes it.
    key(w.txt開始, Qt::Key_F1);
    EXPECT_FALSE(shell.windows.isLoaded("SeikyuList"));
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(SeikyuListKeys, the_boxes_move_the_focus_and_enter_in_the_closing_day_reads) {
    invoicing::SeikyuList& w = open();
    // Down runs from the end date to the closing day and from there round to the start date; Up
    // and Left go back one box. Return in the closing day box is not in this table because it also
    // reads.
    const struct {
        QWidget* box;
        Qt::Key key;
        QWidget* to;
    } cases[] = {
        {w.txt終了, Qt::Key_Return, w.txt締日}, {w.txt終了, Qt::Key_Down, w.txt締日},
        {w.txt終了, Qt::Key_Left, w.txt開始},   {w.txt締日, Qt::Key_Down, w.txt開始},
        {w.txt締日, Qt::Key_Up, w.txt終了},
    };
    for (const auto& c : cases) {
        key(c.box, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.to)
            << c.box->objectName().toStdString() << " " << c.key;
    }
    EXPECT_EQ(w.Grid請求一覧->rowCount(), 0) << "moving the focus reads nothing";

    w.txt開始->setValue(QDate(2005, 10, 21));
    w.txt終了->setValue(QDate(2005, 11, 20));
    w.txt締日->setText("20");
    // Return here does two things: it reads the list and moves the focus to the start date, ready
    // for another period.
    key(w.txt締日, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.txt開始);
    EXPECT_EQ(shown(w), (QStringList{"A", "B"}));
}

}  // namespace
