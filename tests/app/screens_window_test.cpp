// Every screen and dialog of the program in a real window, placed and closed by a window
// manager.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/programscreens.h"
#include "calendar/calendarworktable.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "layouts/frame/printcontext.h"
#include "lookup/common/lookups.h"
#include "lookup/common/ui/qtlookups.h"
#include "payments/paymentlinetable.h"
#include "payments/ui/ndencolumns.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "settings/ui/hintwindow.h"
#include "slip/slipcellrules.h"
#include "support/activewindow.h"
#include "support/fixedfontfaces.h"
#include "support/nolookups.h"
#include "support/qtwarnings.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "support/xinput.h"

namespace rivo {
namespace {

// The program's screens behind its main menu, on a fresh blank shop.
class ProgramScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.printTarget = &printer;
        shell.printContext = &print;
        app::AddProgramScreens(shell, lookups, fonts);
        menu = new core::MainMenu(shell);
        shell.windows.add(QString::fromUtf16(core::kMainMenuName), menu);
        ASSERT_TRUE(menu->load());
        test::bringForward(menu);
    }
    void TearDown() override {
        shell.windows.closeAllExcept(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens a screen as its menu button or owner does and waits until it is on screen.
    QWidget* open(const QString& name) {
        QWidget* window = shell.showScreen(name);
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }
    // The same, then made the active window, so keys typed go to it.
    QWidget* openInFront(const QString& name) {
        QWidget* window = open(name);
        if (window) test::bringForward(window);
        return window;
    }
    void closeFromTitleBar(QWidget* window) {
        EXPECT_TRUE(test::closeFromTitleBar(window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
    test::FixedFontFaces fonts{{QStringLiteral("IPAGothic")}};
    report::RecordingPrintTarget printer;
    layouts::PrintContext print;
    core::MainMenu* menu = nullptr;
};

TEST_F(ProgramScreensTest, every_screen_closed_with_the_title_bar_opens_again) {
    for (const QString& name : shell.screenNames()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* window = open(name);
        if (!window) continue;
        closeFromTitleBar(window);
        EXPECT_FALSE(shell.windows.isLoaded(name));
        QWidget* again = open(name);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->isVisible());
        closeFromTitleBar(again);
    }
}

TEST_F(ProgramScreensTest, every_screen_opens_whole_on_the_menus_screen) {
    const QRect area = menu->screen()->availableGeometry();
    for (const QString& name : shell.screenNames()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* window = open(name);
        if (!window) continue;
        EXPECT_EQ(window->screen(), menu->screen());
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each hint button of each screen opens the hint window on a text written for that screen.
TEST_F(ProgramScreensTest, every_hint_button_opens_on_its_screens_own_text) {
    int buttons = 0;
    for (const QString& name : shell.screenNames()) {
        QWidget* window = open(name);
        if (!window) continue;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->objectName().startsWith(QStringLiteral("cmdHint"))) continue;
            SCOPED_TRACE(QString(name + u' ' + button->objectName()).toStdString());
            ++buttons;
            button->click();
            auto* hint = static_cast<settings::HintWindow*>(
                shell.windows.find(QString::fromUtf16(core::kHintName)));
            ASSERT_NE(hint, nullptr);
            EXPECT_NE(hint->contents()->toPlainText(), QStringLiteral("Contents"));
            hint->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(buttons, 18);
}

// The postal and remark pickers, each closed with the title bar twice: each time it opens
// again, and a closed picker hands back no choice.
TEST_F(ProgramScreensTest, pickers_closed_with_the_title_bar_open_again) {
    lookup::QtLookups pickers(menu);
    for (int time = 0; time < 2; ++time) {
        for (const bool postal : {true, false}) {
            SCOPED_TRACE(postal ? "postal" : "remark");
            bool closed = false;
            QTimer::singleShot(0, menu, [&closed] {
                EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget(); }));
                QWidget* picker = QApplication::activeModalWidget();
                if (picker && QTest::qWaitForWindowExposed(picker))
                    closed = test::closeFromTitleBar(picker);
            });
            const bool chose = postal ? !pickers.pickPostalAddress(t.ctx()).code.isEmpty()
                                      : !pickers.pickRemark(t.ctx()).isEmpty();
            EXPECT_TRUE(closed);
            EXPECT_FALSE(chose);
        }
    }
}

// A screen opens centred the first time; closed where the operator left it, it opens there
// again, but always whole: one left hanging over the screen's edge comes back inside it.
TEST_F(ProgramScreensTest, a_screen_opens_centred_then_where_it_was_last_and_always_whole) {
    const QString name = QStringLiteral("Uden");
    const QRect area = menu->screen()->availableGeometry();
    QWidget* window = open(name);
    ASSERT_NE(window, nullptr);
    EXPECT_LE((window->frameGeometry().center() - area.center()).manhattanLength(), 2);

    const QPoint inside = area.topLeft() + QPoint(30, 20);
    const QPoint overEdge(area.right() - 200, area.bottom() - 100);
    for (const QPoint& left : {inside, overEdge}) {
        SCOPED_TRACE(left == inside ? "inside" : "over the edge");
        window->move(left);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == left; }));
        closeFromTitleBar(window);
        window = open(name);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(area.contains(window->frameGeometry()));
        if (left == inside) {
            EXPECT_EQ(window->pos(), inside);
        }
    }
    EXPECT_EQ(window->frameGeometry().bottomRight(), area.bottomRight());
}

// Payment lines typed with no pause (name, Enter to the kind, Enter to the amount, amount,
// Enter to the next line's name): each name and amount lands in its own line.
TEST_F(ProgramScreensTest, payment_lines_typed_ahead_land_in_their_lines) {
    QWidget* window = openInFront(QStringLiteral("Nden"));
    ASSERT_NE(window, nullptr);
    auto* grid = window->findChild<grid::DataGrid*>();
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    grid->setRow(0);
    grid->setCol(payments::col::名称);
    const int lines = 8;
    test::Keys keys;
    for (int i = 0; i < lines; ++i)
        keys << QStringLiteral("中村商店%1").arg(i) << Qt::Key_Return << Qt::Key_Return
             << QString::number(1000 + i) << Qt::Key_Return;
    test::QtWarnings warnings;
    test::typeAhead(keys);
    grid->commitEdit();
    QStringList expected, typed;
    for (int i = 0; i < lines; ++i)
        expected << QStringLiteral("中村商店%1|%2").arg(i).arg(1000 + i);
    const QList<payments::PaymentLine> stored = payments::ReadPaymentLines(t->WorkDb).value();
    for (const payments::PaymentLine& line : stored)
        if (!line.名称.isEmpty())
            typed << line.名称 + '|' + (line.入金額 ? line.入金額->toPlainString() : QString());
    EXPECT_EQ(typed.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(warnings.all().filter("does not belong").join('\n').toStdString(), "");
    t.messages().answer(true);
}

// A name typed into a line of an entry screen and not registered: closing with the title
// bar asks first, and the default answer keeps the screen open.
TEST_F(ProgramScreensTest, entry_screens_with_typed_lines_ask_before_closing) {
    struct Case {
        const char* screen;
        int nameColumn;
    } cases[] = {{"Uden", int(slip::LineColumn::商品名)},
                 {"CalInput", calendar::kPos商品名},
                 {"Nden", payments::col::名称}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const QString name = QString::fromLatin1(c.screen);
        QWidget* window = openInFront(name);
        ASSERT_NE(window, nullptr);
        auto* grid = window->findChild<grid::DataGrid*>();
        ASSERT_NE(grid, nullptr);
        // Leaving the box a screen opens in may move the focus on (the calendar's slip number
        // hands it to the issue date, which takes no name): the grid takes it after that.
        grid->setFocus();
        QCoreApplication::processEvents();
        grid->setFocus();
        ASSERT_TRUE(grid->hasFocus());
        grid->setRow(0);
        grid->setCol(c.nameColumn);
        test::typeAhead(test::Keys() << "中村商店" << Qt::Key_Tab);
        const qsizetype shown = t.messages().shown.size();
        closeFromTitleBar(window);
        ASSERT_TRUE(shell.windows.isLoaded(name));
        ASSERT_EQ(t.messages().shown.size(), shown + 1);
        EXPECT_EQ(t.messages().shown.last().kind, QStringLiteral("終了確認"));
        t.messages().answer(true);
        closeFromTitleBar(window);
        EXPECT_FALSE(shell.windows.isLoaded(name));
    }
}

// The customer, product and code screens ask as the entry screens do: a name typed and not
// registered keeps the screen open through its title bar's × and through the main menu's,
// whose default answer keeps everything; Yes closes the screen.
TEST_F(ProgramScreensTest, master_screens_with_typed_entries_ask_before_closing) {
    struct Case {
        const char* screen;
        const char* opener;  // button that brings up the entry box, if any
        const char* box;     // where the name is typed
    } cases[] = {{"Kokyaku", "cmd詳細", "txt顧客名"},
                 {"syohin", "cmd新規", "txt品名"},
                 {"CodeMaster", nullptr, "Gridコードマスタ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const QString name = QString::fromLatin1(c.screen);
        QWidget* window = openInFront(name);
        ASSERT_NE(window, nullptr);
        if (c.opener) {
            auto* button = window->findChild<QAbstractButton*>(QString::fromUtf8(c.opener));
            ASSERT_NE(button, nullptr);
            button->click();
        }
        auto* box = window->findChild<QWidget*>(QString::fromUtf8(c.box));
        ASSERT_NE(box, nullptr);
        if (auto* grid = qobject_cast<grid::DataGrid*>(box)) {
            grid->setRow(0);
            grid->setCol(1);
        }
        box->setFocus();
        test::typeAhead(test::Keys() << "中村商店" << Qt::Key_Tab);

        const qsizetype shown = t.messages().shown.size();
        closeFromTitleBar(window);
        ASSERT_TRUE(shell.windows.isLoaded(name));
        closeFromTitleBar(menu);
        ASSERT_TRUE(shell.windows.isLoaded(name));
        ASSERT_TRUE(menu->isVisible());
        ASSERT_EQ(t.messages().shown.size(), shown + 2);
        for (qsizetype i = shown; i < shown + 2; ++i)
            EXPECT_EQ(t.messages().shown[i].kind, QStringLiteral("終了確認"));
        t.messages().answer(true);
        closeFromTitleBar(window);
        EXPECT_FALSE(shell.windows.isLoaded(name));
    }
}

// Text typed into a cell and not yet taken (no Enter, no Tab): the cell's editor is still open,
// and the title bar's × asks as it does for a taken one. Yes closes the screen.
TEST_F(ProgramScreensTest, text_typed_into_an_open_cell_counts_as_an_entry) {
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\", \"単位\", \"単価\", \"非課税\", "
        "\"クイック\") VALUES ('牛乳', 'ぎゅうにゅう', '本', 150, 0, 0)")));
    struct Case {
        const char* screen;
        const char* grid;
        int column;
    } cases[] = {{"Uden", nullptr, int(slip::LineColumn::商品名)},
                 {"CalInput", nullptr, calendar::kPos商品名},
                 {"Nden", nullptr, payments::col::名称},
                 {"CodeMaster", "Gridコードマスタ", 1},
                 {"syohin", "Grid商品マスタ", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const QString name = QString::fromLatin1(c.screen);
        QWidget* window = openInFront(name);
        ASSERT_NE(window, nullptr);
        auto* grid = c.grid ? window->findChild<grid::DataGrid*>(QString::fromUtf8(c.grid))
                            : window->findChild<grid::DataGrid*>();
        ASSERT_NE(grid, nullptr);
        // Leaving the box a screen opens in may move the focus on: the grid takes it after that.
        grid->setFocus();
        QCoreApplication::processEvents();
        grid->setFocus();
        grid->setRow(0);
        grid->setCol(c.column);
        test::typeAhead(test::Keys() << "中村");
        ASSERT_NE(grid->indexWidget(grid->currentIndex()), nullptr) << "the editor is open";
        const qsizetype shown = t.messages().shown.size();
        closeFromTitleBar(window);
        ASSERT_TRUE(shell.windows.isLoaded(name));
        ASSERT_EQ(t.messages().shown.size(), shown + 1);
        EXPECT_EQ(t.messages().shown.last().kind, QStringLiteral("終了確認"));
        t.messages().answer(true);
        closeFromTitleBar(window);
        EXPECT_FALSE(shell.windows.isLoaded(name));
    }
}

}  // namespace
}  // namespace rivo
