/*
 * Checks the ScreenWindow frame through ListScreen, a small screen built on it the way real ones
 * are: controls on panel(), function keys in keys(), and goBack() for leaving. The fixture
 * registers it with the shell. Tests then open it with OpenScreen, which pushes the menu so that a
 * back has an entry to pop, or with showScreen, which pushes nothing.
 */
#include "core/ui/screenwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/textbox.h"
#include "shellfixture.h"

using namespace rivo;

namespace {

// A list screen as the screens build on the frame: a box, a register button on F5 and the
// back button on F1.
class ListScreen : public core::ScreenWindow {
public:
    explicit ListScreen(core::AppShell& shell)
        : ScreenWindow(shell, QStringLiteral("UriageList"), QStringLiteral("売上一覧"), 6000,
                       4000) {
        // The box is created without a parent, and from here on the panel owns it.
        box->setParent(panel());
        auto* reg = new QPushButton(QStringLiteral("登録"), panel());
        connect(reg, &QPushButton::clicked, this, [this] { ++registered; });
        // The key clicks the button instead of calling the action, so both take the same path and
        // a disabled button would block the key as well.
        keys()->map(Qt::Key_F5, [reg] { reg->click(); });
        keys()->map(Qt::Key_F1, [this] { goBack(); });
    }
    widgets::TextBox* box = new widgets::TextBox;
    int registered = 0;
    int activations = 0;

protected:
    void activated() override { ++activations; }
};

struct Fixture : test::ShellFixture {
    Fixture() {
        shell.addScreen(QStringLiteral("UriageList"),
                        [](core::AppShell& s) { return new ListScreen(s); });
    }
};

}  // namespace

TEST(ScreenWindow, function_key_runs_the_button_and_still_reaches_the_focused_box) {
    Fixture f;
    // The cast holds because the fixture registers a factory that returns a ListScreen under this
    // name.
    auto* screen =
        static_cast<ListScreen*>(core::OpenScreen(f.shell, f.menu, QStringLiteral("UriageList")));
    // The size is given in twips, 15 to the pixel: 6000 / 15 = 400, and 4000 / 15 = 266.67 loses
    // its fraction.
    EXPECT_EQ(screen->size(), QSize(400, 266));
    // A widget receives the keyboard focus only in the active window, so this comes before
    // setFocus.
    QApplication::setActiveWindow(screen);
    screen->box->setFocus();
    QTest::keyClicks(screen->box, QStringLiteral("ab"));
    // The key is sent to the box and not to the button, so the count below rises only if the frame
    // sees the key first.
    QTest::keyClick(screen->box, Qt::Key_F5);
    EXPECT_EQ(screen->registered, 1);
    EXPECT_EQ(screen->box->text(), QStringLiteral("ab"));
    // Showing the window and activating it may each count, so only a lower bound is checked.
    EXPECT_GE(screen->activations, 1);

    QTest::keyClick(screen->box, Qt::Key_F1);  // back: pops the menu's entry and closes
    EXPECT_FALSE(f.shell.windows.isLoaded(QStringLiteral("UriageList")));
    EXPECT_TRUE(f.shell.formStack.isEmpty());
}

TEST(ScreenWindow, busy_panel_sits_centred_and_hidden) {
    Fixture f;
    auto* screen = static_cast<ListScreen*>(f.shell.showScreen(QStringLiteral("UriageList")));
    widgets::BusyPanel* busy = screen->addBusyPanel(QStringLiteral("読込中です･･･"), 3000, 600);
    EXPECT_FALSE(busy->isVisible());
    // geometry() is in the parent's coordinates, so the two centres compare only because the busy
    // panel is a child of panel().
    EXPECT_EQ(busy->geometry().center(), screen->panel()->rect().center());
}

TEST(ScreenWindow, closing_the_hint_with_the_screen) {
    Fixture f;
    f.shell.addScreen(QStringLiteral("Hint"), [](core::AppShell&) { return new QWidget; });
    auto* screen = static_cast<ListScreen*>(f.shell.showScreen(QStringLiteral("UriageList")));
    screen->showHint();
    EXPECT_TRUE(f.shell.windows.isLoaded(QStringLiteral("Hint")));
    core::CloseHintWindow(f.shell);
    EXPECT_FALSE(f.shell.windows.isLoaded(QStringLiteral("Hint")));
}
