// Every screen and dialog of the program in a real window, placed and closed by a window
// manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "app/programscreens.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "layouts/frame/printcontext.h"
#include "lookup/common/lookups.h"
#include "platform/report/recordingprinttarget.h"
#include "support/activewindow.h"
#include "support/fixedfontfaces.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "support/xinput.h"

namespace rivo {
namespace {

class NoLookups : public lookup::Lookups {
public:
    lookup::CustomerChoice lookupCustomer(core::Context&) override { return {}; }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
};

// The program's screens behind its main menu, on a fresh blank shop.
class ProgramScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.printTarget = &printer;
        shell.printContext = &print;
        app::AddProgramScreens(shell, lookups, fonts);
        menu = new core::MainMenu(shell);
        shell.windows.add(QString::fromUtf16(core::kMainMenuName), menu);
        menu->load();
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
    void closeFromTitleBar(QWidget* window) {
        EXPECT_TRUE(test::closeFromTitleBar(window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    NoLookups lookups;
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

}  // namespace
}  // namespace rivo
