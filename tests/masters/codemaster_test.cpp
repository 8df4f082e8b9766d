/*
 * Opens the code-list screen from the main menu, works it with keys, clicks and cell edits, and
 * checks its grids, its messages and the rows in DataDb. The code list is edited in a work table
 * in WorkDb, and typed values reach DataDb on registration. A test reads a grid with column() and
 * the stored table with stored(), and the two may differ until then. Keys go to whichever widget
 * has the focus, so a test sets the focus before pressing one.
 */
#include "masters/ui/codemaster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "screenshot.h"
#include "support/recordinginputmethod.h"
#include "support/tabpages.h"
#include "support/testcontext.h"

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class CodeMasterTest : public ::testing::Test {
protected:
    // The order matters: the rows are stored first because the screen reads both lists as it
    // opens, and the screen is made known to the shell before the menu button asks for it by name.
    void SetUp() override {
        ASSERT_TRUE(
            t->DataDb.exec(u("INSERT INTO \"コードマスタ\" VALUES ('単位', '01', '個'), "
                             "('単位', '02', '箱'), ('担当', '01', '佐藤')")));
        ASSERT_TRUE(t->DataDb.exec(
            u("INSERT INTO \"売伝備考\" VALUES ('午前配達', 5), ('置き配', 12), ('要冷蔵', 1)")));
        shell.addScreen(QString::fromUtf16(kCodeMasterName),
                        [](core::AppShell& s) { return new CodeMaster(s); });
        menu = new core::MainMenu(shell);
        shell.windows.add(QStringLiteral("MainMenu"), menu);
        ASSERT_TRUE(menu->load());
        menu->button(u("cmdコード表"))->click();
        screen = qobject_cast<CodeMaster*>(shell.windows.find(QString::fromUtf16(kCodeMasterName)));
        ASSERT_NE(screen, nullptr);
        // key() sends to the application's focus widget, and there is none until a window is
        // active.
        activate(screen);
    }
    void TearDown() override {
        menu->close();
        // Carries out pending deletions now, while the shell and the context the widgets work with
        // still exist.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }
    QStringList column(grid::DataGrid* g, int col, int rows) {
        QStringList out;
        for (int r = 0; r < std::min(rows, g->rowCount()); ++r) out << g->text(r, col);
        return out;
    }
    // Values of one kind in slot order; free slots, stored as NULL, are left out.
    QStringList stored(const char* kind) {
        QStringList out;
        auto q = t->DataDb.query(u("SELECT \"sname\" FROM \"コードマスタ\" WHERE \"kcode\" = ? "
                                   "AND \"sname\" IS NOT NULL ORDER BY \"code\""),
                                 {u(kind)});
        while (q.next()) out << q.value(0).toString();
        return out;
    }

    // Declared before the shell, which is built from the context and the input method and must be
    // destroyed before them.
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    core::MainMenu* menu = nullptr;
    CodeMaster* screen = nullptr;
};

TEST_F(CodeMasterTest, opens_on_the_units_with_the_remark_history_read_and_no_message) {
    EXPECT_EQ(screen->windowTitle(), u("コード表"));
    EXPECT_EQ(screen->SSTab1->currentIndex(), 0);
    test::expectPagesShowControlsWhole(*screen->SSTab1);
    EXPECT_EQ(screen->cmb区分->text(), u("単位"));
    // The grid shows all 99 slots, though two units are stored; the third line is therefore blank.
    EXPECT_EQ(screen->Gridコードマスタ->rowCount(), 99);
    EXPECT_EQ(column(screen->Gridコードマスタ, 1, 3), (QStringList{u("個"), u("箱"), u("")}));
    // Sorted by the number beside each remark, highest first: 12, 5, 1. They were stored in
    // another order.
    EXPECT_EQ(column(screen->Grid売伝備考, 0, 3),
              (QStringList{u("置き配"), u("午前配達"), u("要冷蔵")}));
    EXPECT_TRUE(t.messages().shown.isEmpty());
    EXPECT_EQ(screen->Label37->findChildren<QLabel*>().size(), 7);
    saveScreenshot(screen, "codemaster");
    screen->SSTab1->setCurrentIndex(1);
    saveScreenshot(screen, "codemaster_remarks");
}

TEST_F(CodeMasterTest, a_kind_picked_but_not_read_is_not_registered_under_the_other_list) {
    screen->cmb区分->setFocus();
    // The text alone reads nothing: the grid still lists the units. Registering now would store 個
    // and 箱 under 担当.
    screen->cmb区分->setText(u("担当"));  // picked, the combo not left yet
    // Answered with yes in advance, so that just the refusal can keep the stored list unchanged.
    t.messages().answer(true);
    key(Qt::Key_F5);
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].kind, u("メッセージ"));
    EXPECT_EQ(stored("担当"), QStringList{u("佐藤")});

    // Enter reads the kind shown; registering then stores it.
    screen->cmb区分->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(column(screen->Gridコードマスタ, 1, 1), QStringList{u("佐藤")});
    EXPECT_EQ(screen->Gridコードマスタ->col(), 1);
    EXPECT_TRUE(screen->Gridコードマスタ->hasFocus());
    EXPECT_EQ(ime.calls.last().second, true);
    key(Qt::Key_F5);
    // The earlier refusal and this question make two; registering adds no message about its
    // completion.
    EXPECT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[1].text, u("担当 を登録します。よろしいですか"));
    EXPECT_EQ(column(screen->Gridコードマスタ, 1, 1), QStringList{u("")}) << "blank after 登録";
    EXPECT_TRUE(screen->cmb区分->hasFocus());

    // Typing and Delete never change the kind.
    QTest::keyClicks(screen->cmb区分, "x");
    key(Qt::Key_Delete);
    EXPECT_EQ(screen->cmb区分->text(), u("担当"));
}

// The work file refuses the read's writes once (a full disk; a trigger stands in for it). The
// blank list the read left must not replace the stored one when a value is typed and stored.
TEST_F(CodeMasterTest, a_failed_read_is_told_and_its_list_is_not_registered) {
    // The trigger stops updates but not inserts, so the read can lay out the blank slots and then
    // fails to fill them.
    ASSERT_TRUE(
        t->WorkDb.exec(u("CREATE TRIGGER \"full\" BEFORE UPDATE ON \"wコードマスタ\" "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    screen->cmd読込->click();
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, QString::fromUtf16(core::kReadFailedText));
    // Dropped before the edit, since the typed value is written to the same work table and would
    // be refused too.
    ASSERT_TRUE(t->WorkDb.exec(u("DROP TRIGGER \"full\"")));

    grid::DataGrid* g = screen->Gridコードマスタ;
    g->setRow(0);
    g->setCurrentValue(1, u("袋"));
    ASSERT_TRUE(g->commitEdit());
    // With yes waiting, a question would lead straight to storing; the count of two shows that
    // none was asked.
    t.messages().answer(true);
    screen->cmd登録->click();
    ASSERT_EQ(t.messages().shown.size(), 2) << "nothing asked";
    EXPECT_EQ(t.messages().shown[1].text, QString::fromUtf16(core::kNotReadText));
    EXPECT_EQ(stored("単位"), (QStringList{u("個"), u("箱")}));

    // Read again, the list is stored as typed.
    screen->cmd読込->click();
    // Reading again discards the 袋 typed into the first line, which holds the stored 個 once more.
    EXPECT_EQ(column(g, 1, 3), (QStringList{u("個"), u("箱"), u("")}));
    g->setRow(2);
    g->setCurrentValue(1, u("袋"));
    ASSERT_TRUE(g->commitEdit());
    screen->cmd登録->click();
    EXPECT_EQ(stored("単位"), (QStringList{u("個"), u("箱"), u("袋")}));
}

TEST_F(CodeMasterTest, remark_tab_enter_delete_and_clear) {
    screen->SSTab1->setCurrentIndex(1);
    grid::DataGrid* g = screen->Grid売伝備考;
    g->setFocus();
    g->setRow(0);
    // Column 1 is the last one, so Enter goes on to the first column of the next line.
    g->setCol(1);
    key(Qt::Key_Return);
    EXPECT_EQ(g->row(), 1);
    EXPECT_EQ(g->col(), 0);
    g->setRow(2);
    g->setCol(1);
    key(Qt::Key_Return);
    EXPECT_TRUE(g->isAddNewRow()) << "Enter on the last line goes to the new line";
    EXPECT_EQ(g->col(), 0);

    g->setRow(0);
    key(Qt::Key_F6);
    EXPECT_EQ(column(g, 0, 3), (QStringList{u("午前配達"), u("要冷蔵")}));
    EXPECT_TRUE(t.messages().shown.isEmpty()) << "no question";
    // The line left the grid alone; DataDb still holds all three remarks.
    EXPECT_EQ(t->DataDb.scalar(u("SELECT COUNT(*) FROM \"売伝備考\""))->toInt(), 3);

    key(Qt::Key_F9);
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_TRUE(screen->cmb区分->text().isEmpty()) << "the kind combo is emptied";
    EXPECT_EQ(screen->Gridコードマスタ->rowCount(), 99) << "the code list stays";

    screen->SSTab1->setCurrentIndex(0);
    screen->Gridコードマスタ->setFocus();
    // F9 emptied the kind, so the deletion stops at the missing kind and shows that message.
    key(Qt::Key_F6);
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].kind, u("区分なし"));
}

}  // namespace
}  // namespace rivo::masters
