/*
 * Drives the payment list window over a small seeded ledger and checks its period boxes, grid,
 * total, function keys, print panel and the values it hands to other screens. The fixture sets the
 * clock to 2 December 2005 and seeds two payments on 5 November, so reading the current month
 * finds nothing and one step back finds both, 8,000 yen in total. A screen has to be registered
 * with the shell before a menu entry or key can open it by name. Steps within a test build on each
 * other: filters, handed-over values and opened windows carry on into the later checks.
 */
#include "payments/ui/nyukinlist.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "core/ui/screenwindow.h"
#include "layouts/frame/printcontext.h"
#include "lookup/common/lookups.h"
#include "paymentfixture.h"
#include "payments/ui/nden.h"
#include "paymentscreenfixture.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

namespace rivo::payments {
namespace {

using test::yen;

QString u(const char* s) { return QString::fromUtf8(s); }

// Answers a lookup at once instead of asking the user. The customer result is whatever `chosen`
// holds, which stays default-constructed unless a test fills it.
class NoLookups : public lookup::Lookups {
public:
    lookup::CustomerChoice lookupCustomer(core::Context&) override { return chosen; }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
    lookup::CustomerChoice chosen;
};

// Stands in for a slip screen the list opens; records what it was handed when it came up.
class StandInScreen : public core::ScreenWindow {
public:
    StandInScreen(core::AppShell& shell, const QString& name)
        : core::ScreenWindow(shell, name, name, 3000, 2000) {}
};

// Date of both seeded payments. It has to lie in the month before the fixed clock, because the
// month-step test expects an empty December and a full November.
const QDate kDay(2005, 11, 5);

class NyukinListTest : public test::PaymentScreenTest {
protected:
    void SetUp() override {
        t->settings.EraDisplaySetting = u("西暦");
        t.setNow(QDateTime(QDate(2005, 12, 2), QTime(10, 0)));
        shell.printTarget = &printer;
        shell.printContext = &print;
        test::addCustomer(t.ctx(), u("田中"), u("東"), u("田中"), u("東"), 0, true, u("たなか"));
        // The earlier of the two rows, so it is grid row 0 in date order; the F8 test relies on
        // that to find slip 120 there.
        test::addRow(t.ctx(), {.billName = u("田中"),
                               .billGroup = u("東"),
                               .at = QDateTime(kDay, QTime(10, 30)),
                               .slip = 120,
                               .kind = 7,
                               .paid = yen(5000),
                               .balance = yen(0),
                               .origin = u("C")});
        // Placed in the last second of the day: a read from kDay to kDay must still return it, so
        // the end of the period has to cover the whole day and not stop at its midnight.
        test::addRow(t.ctx(), {.billName = u("田中"),
                               .billGroup = u("東"),
                               .at = QDateTime(kDay, QTime(23, 59, 59)),
                               .slip = 9999999,
                               .kind = 21,
                               .line = 1,
                               .paid = yen(3000),
                               .balance = yen(0)});
    }

    NyukinList& open() {
        // The factory runs later, when the menu entry asks for the screen, so registration has to
        // come before openFromMenu.
        shell.addScreen(QString::fromUtf16(kNyukinListName),
                        [this](core::AppShell& s) { return new NyukinList(s, lookups); });
        screen = openFromMenu<NyukinList>(u("cmd入金一覧"), u("NyukinList"));
        return *screen;
    }
    // Runs the event loop after the key, so that focus changes and windows queued by the handler
    // have taken effect before the caller checks them.
    void key(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        QCoreApplication::processEvents();
    }
    void standIn(const QString& name) {
        // The name is captured by value because the factory outlives this call, while callers pass
        // a temporary string.
        shell.addScreen(name, [name](core::AppShell& s) { return new StandInScreen(s, name); });
    }

    // The shell is given the addresses of this target and of `print` in SetUp, so both are fixture
    // members that last through the test body.
    report::RecordingPrintTarget printer;
    layouts::PrintContext print;
    NoLookups lookups;
    NyukinList* screen = nullptr;
};

TEST_F(NyukinListTest, the_period_boxes_and_date_columns_follow_the_era_setting) {
    for (const char* setting : {"西暦", "和暦"}) {
        SCOPED_TRACE(setting);
        t->settings.EraDisplaySetting = u(setting);
        // Built anew for each setting, after the setting is written, because the widths are
        // checked straight after construction.
        NyukinList w(shell, lookups);
        const bool western = QString(u(setting)) == u("西暦");
        // The design's sizes, or wider where the font needs it to show a whole date.
        EXPECT_GE(w.ImFrame期間->width(), widgets::px(western ? 3930 : 5880));
        EXPECT_GE(w.txt開始->width(), widgets::px(western ? 1320 : 2370));
        EXPECT_EQ(w.txt終了->width(), w.txt開始->width());
        EXPECT_GE(w.txt終了->x(), widgets::px(western ? 2505 : 3420));
        w.txt開始->setValue(kDay);
        w.txt終了->setValue(kDay);
        w.cmd読込->click();
        ASSERT_EQ(w.Grid明細->rowCount(), 2);
        // Heisei years are the western year less 1988, so 2005 shows as H17; the western form
        // keeps the last two digits, 05.
        EXPECT_EQ(w.Grid明細->text(0, 2), western ? u("05/11/05") : u("H17/11/05"));
        EXPECT_EQ(w.txt合計->value(), yen(8000));
    }
}

TEST_F(NyukinListTest, opened_from_the_menu_it_reads_lists_and_steps_months) {
    NyukinList& w = open();
    EXPECT_EQ(w.windowTitle(), u("入金一覧"));
    EXPECT_EQ(w.cmb表示順->text(), u("日付順"));
    EXPECT_EQ(w.cmb顧客名->count(), 1) << "the quick customers";
    w.cmd読込->click();
    EXPECT_EQ(w.txt開始->value(), QDate(2005, 12, 1)) << "empty boxes read the current month";
    EXPECT_EQ(w.txt終了->value(), QDate(2005, 12, 31));
    EXPECT_TRUE(w.txt合計->isEmpty());
    // The step recomputes the month's end, from 31 December to 30 November, and reads the list
    // itself: the rows are checked without another click on the read button.
    w.cmdMonBef->click();
    EXPECT_EQ(w.txt開始->value(), QDate(2005, 11, 1));
    EXPECT_EQ(w.txt終了->value(), QDate(2005, 11, 30));
    EXPECT_EQ(w.Grid明細->rowCount(), 2);
    EXPECT_EQ(w.txt合計->value(), yen(8000));

    // A customer with a group lists nothing until its group is chosen.
    w.cmb顧客名->setText(u("田中"));
    w.cmd読込->click();
    EXPECT_EQ(w.Grid明細->rowCount(), 0);
    w.cmbグループ名->setText(u("東"));
    w.cmd読込->click();
    EXPECT_EQ(w.Grid明細->rowCount(), 2);

    // Only the end box is emptied. The start must stay on 1 November, which shows that a step
    // needs both dates and does not move one alone.
    w.txt終了->clearValue();
    w.cmdMonNext->click();
    EXPECT_EQ(w.txt開始->value(), QDate(2005, 11, 1)) << "no step with a box empty";

    // F9 empties the list and the period and puts the focus back on the customer box, ready for a
    // new search.
    key(w.Grid明細, Qt::Key_F9);
    EXPECT_EQ(w.Grid明細->rowCount(), 0);
    EXPECT_TRUE(w.txt開始->isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w.cmb顧客名);
}

TEST_F(NyukinListTest, the_combos_move_the_focus_on_enter_and_arrows) {
    NyukinList& w = open();
    const struct {
        widgets::ComboBox* box;
        Qt::Key key;
        QWidget* to;
    } cases[] = {
        {w.cmb表示順, Qt::Key_Return, w.cmb顧客名}, {w.cmb表示順, Qt::Key_Right, w.cmb顧客名},
        {w.cmb表示順, Qt::Key_Left, w.txt終了},     {w.cmb顧客名, Qt::Key_Return, w.txt開始},
        {w.cmb顧客名, Qt::Key_Right, w.txt開始},    {w.cmb顧客名, Qt::Key_Left, w.cmb顧客名},
    };
    for (const auto& c : cases) {
        c.box->setFocus();
        key(c.box, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.to)
            << c.box->objectName().toStdString() << " " << c.key;
    }
    // Leaving an empty period box fills the current month's day.
    w.txt開始->clearValue();
    // The box needs the focus first, since losing it is what triggers the fill. With the clock on
    // 2 December the start box gets the 1st, not today's date.
    w.txt開始->setFocus();
    w.cmb顧客名->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.txt開始->value(), QDate(2005, 12, 1));
}

TEST_F(NyukinListTest, f8_opens_the_slip_of_the_row_and_nothing_on_an_empty_list) {
    // Both screens are registered before F8 is tried on the empty list, so finding no window there
    // means none was opened, not that the name was unknown.
    standIn(u("Uden"));
    standIn(u("Nden"));
    NyukinList& w = open();
    key(w.Grid明細, Qt::Key_F8);
    EXPECT_EQ(shell.windows.find(u("Uden")), nullptr);
    EXPECT_EQ(shell.windows.find(u("Nden")), nullptr);

    w.txt開始->setValue(kDay);
    w.txt終了->setValue(kDay);
    w.cmd読込->click();
    // A calendar slip's payment: the sales slip, which refuses the number, while the program
    // has no calendar screen.
    w.Grid明細->setRow(0);
    key(w.Grid明細, Qt::Key_F8);
    EXPECT_EQ(t->handover.HandoverSlipNo, u("120"));
    ASSERT_NE(shell.windows.find(u("Uden")), nullptr);
    EXPECT_TRUE(shell.windows.find(u("Uden"))->isVisible());

    activate(&w);
    // The kind 21 row is handed over by its date instead of its slip number. The number 120 left
    // from the step before must be emptied, or the next screen would receive both.
    w.Grid明細->setRow(1);
    w.cmd伝票->click();
    EXPECT_EQ(t->handover.HandoverPayDate, kDay);
    EXPECT_TRUE(t->handover.HandoverSlipNo.isEmpty());
    ASSERT_NE(shell.windows.find(u("Nden")), nullptr);
    EXPECT_TRUE(w.isVisible()) << "the list stays open behind";

    // The same row 0 that went to Uden above now goes to CalInput, so the choice depends on which
    // screens are registered at the time of the click.
    standIn(u("CalInput"));
    activate(&w);
    w.Grid明細->setRow(0);
    w.cmd伝票->click();
    EXPECT_NE(shell.windows.find(u("CalInput")), nullptr);
}

TEST_F(NyukinListTest, the_payment_slips_f7_hands_over_customer_group_and_period) {
    shell.addScreen(QString::fromUtf16(kNdenName),
                    [this](core::AppShell& s) { return new Nden(s, lookups); });
    shell.addScreen(QString::fromUtf16(kNyukinListName),
                    [this](core::AppShell& s) { return new NyukinList(s, lookups); });
    // The payment row as the payment slip writes it, with its customer.
    ASSERT_TRUE(
        t->DataDb.exec(u("UPDATE \"顧客元帳\" SET \"顧客名\" = \"請求先名\", "
                         "\"グループ名\" = \"請求先グループ名\"")));
    auto* nden = qobject_cast<Nden*>(shell.showScreen(QString::fromUtf16(kNdenName)));
    ASSERT_NE(nden, nullptr);
    activate(nden);
    nden->txt日付->setValue(kDay);
    nden->cmd読込->click();
    // The payment slip shows one of the day's two ledger rows, while the list opened from it below
    // shows both.
    ASSERT_EQ(nden->Grid入金->rowCount(), 1);
    nden->Grid入金->setRow(0);
    key(nden->Grid入金, Qt::Key_F7);
    auto* w = qobject_cast<NyukinList*>(shell.windows.find(u("NyukinList")));
    ASSERT_NE(w, nullptr);
    activate(w);
    EXPECT_EQ(w->cmb顧客名->text(), u("田中"));
    EXPECT_EQ(w->cmbグループ名->text(), u("東"));
    // The slip's date of 5 November widens to its whole month, and the list is already read when
    // it comes up.
    EXPECT_EQ(w->txt開始->value(), QDate(2005, 11, 1));
    EXPECT_EQ(w->txt終了->value(), QDate(2005, 11, 30));
    EXPECT_EQ(w->Grid明細->rowCount(), 2);
}

TEST_F(NyukinListTest, the_print_panel_prints_the_header_of_the_list_last_read) {
    NyukinList& w = open();
    w.txt開始->setValue(QDate(2005, 11, 1));
    w.txt終了->setValue(QDate(2005, 11, 30));
    w.cmd読込->click();
    // The boxes are changed without reading again. The printout must keep the start date and the
    // blank customer of the last read, so that its header matches the rows under it.
    w.txt開始->setValue(QDate(2005, 1, 1));
    w.cmb顧客名->setText(u("佐藤"));
    key(w.Grid明細, Qt::Key_F7);
    EXPECT_TRUE(w.SelEnt->isVisible());
    // Button 1 previews, button 0 prints after a dialog and button 2 closes the panel with no
    // output, which is why the sum of prints and previews stays at 2 at the end.
    w.cmd印刷サブ[1]->click();
    EXPECT_FALSE(w.SelEnt->isVisible());
    ASSERT_EQ(printer.previews.size(), 1);
    const report::Page& page = printer.previews[0].page(0);
    EXPECT_EQ(page.textOf(u("txt開始日付")), u("2005/11/01"));
    EXPECT_EQ(page.textOf(u("txt顧客名")), u(""));
    EXPECT_EQ(page.textOf(u("txt合計")), u("¥8,000"));
    EXPECT_EQ(page.itemsOf(u("txt名称")).size(), 2);

    w.cmd印刷->click();
    w.cmd印刷サブ[0]->click();
    EXPECT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.dialogsShown, 1);
    w.cmd印刷->click();
    w.cmd印刷サブ[2]->click();
    EXPECT_FALSE(w.SelEnt->isVisible());
    EXPECT_EQ(printer.printed.size() + printer.previews.size(), 2);

    // Esc closes the window, which may already be gone when the key returns.
    const QPointer<NyukinList> window(&w);
    key(w.Grid明細, Qt::Key_Escape);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

}  // namespace
}  // namespace rivo::payments
