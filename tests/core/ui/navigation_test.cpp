/*
 * Checks the FormStack of screen names and the navigation calls that work on it together with the
 * shell's windows. OpenScreen pushes the name of the screen it is called from; GoBack pops an
 * entry and closes the given screen, or brings up the menu and closes nothing when the stack is
 * empty. The stack holds five names and does not follow the windows, so the two can drift apart.
 * The tests therefore check the entries and the loaded windows separately.
 */
#include "core/ui/navigation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "core/context.h"
#include "core/navigation/formstack.h"
#include "core/ui/appshell.h"
#include "shellfixture.h"

using namespace rivo;
using core::FormStack;

TEST(FormStack, push_pop_drop_the_fifth_and_pop_on_empty) {
    FormStack stack;
    EXPECT_EQ(stack.pop(), QString());  // empty stays empty
    for (const char* name : {"S1", "S2", "S3", "S4", "S5", "S6"})
        stack.push(QString::fromLatin1(name));
    // at(0) is the latest push, so five places filled by six pushes run from S6 down to S2.
    EXPECT_EQ(stack.at(0), QStringLiteral("S6"));
    EXPECT_EQ(stack.at(4), QStringLiteral("S2"));  // S1 was dropped
    for (const char* name : {"S6", "S5", "S4", "S3", "S2"})
        EXPECT_EQ(stack.pop(), QString::fromLatin1(name));
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(stack.pop(), QString());
}

namespace {

// A shell with a menu and plain screens that register themselves under their names.
struct Shell : test::ShellFixture {
    Shell() {
        menu->show();
        for (const char* name : {"Uden", "UriageList", "S3", "S4", "S5", "S6", "S7"})
            shell.addScreen(QString::fromLatin1(name), [](core::AppShell&) { return new QWidget; });
    }
    QWidget* open(QWidget* from, const char* name) {
        return core::OpenScreen(shell, from, QString::fromLatin1(name));
    }
    // Asks the shell by name, since a pointer to a screen that was closed may no longer be valid.
    bool loaded(const char* name) const {
        return shell.windows.isLoaded(QString::fromLatin1(name));
    }
};

}  // namespace

TEST(Navigation, back_walks_menu_slip_list_in_reverse_and_empties_the_stack) {
    Shell s;
    QWidget* uden = s.open(s.menu, "Uden");
    QWidget* list = s.open(uden, "UriageList");
    EXPECT_EQ(s.shell.formStack.at(0), QStringLiteral("Uden"));
    EXPECT_EQ(s.shell.formStack.at(1), QStringLiteral("MainMenu"));

    core::GoBack(s.shell, list);
    EXPECT_FALSE(s.loaded("UriageList"));
    EXPECT_TRUE(s.loaded("Uden"));
    core::GoBack(s.shell, uden);
    EXPECT_FALSE(s.loaded("Uden"));
    EXPECT_TRUE(s.shell.formStack.isEmpty());
}

TEST(Navigation, back_on_an_empty_stack_brings_the_menu_and_keeps_the_screen) {
    Shell s;
    // showScreen opens the window without pushing anything, which is how this test gets a screen
    // over an empty stack.
    QWidget* uden = s.shell.showScreen(QStringLiteral("Uden"));
    // Hidden first, so that its being visible at the end can only come from the navigation calls.
    s.menu->hide();
    // A pop that finds nothing answers false.
    EXPECT_FALSE(core::StackForm(s.shell, QStringLiteral("POP"), uden));
    core::GoBack(s.shell, uden);
    EXPECT_TRUE(s.loaded("Uden"));
    EXPECT_TRUE(s.menu->isVisible());
}

TEST(Navigation, six_screens_deep_the_sixth_back_brings_the_menu) {
    Shell s;
    QWidget* from = s.menu;
    QList<QWidget*> opened;
    for (const char* name : {"Uden", "UriageList", "S3", "S4", "S5", "S6"}) {
        from = s.open(from, name);
        opened.prepend(from);
    }
    // The six opens pushed MainMenu, Uden, UriageList, S3, S4 and S5, and the sixth push dropped
    // MainMenu. The list was filled from the front, so opened[0] is S6 and opened[5] is Uden. Five
    // backs close S6 down to UriageList and use up the five entries.
    for (int i = 0; i < 5; ++i) core::GoBack(s.shell, opened[i]);
    EXPECT_TRUE(s.loaded("Uden"));
    core::GoBack(s.shell, opened[5]);  // MainMenu's entry was dropped
    EXPECT_TRUE(s.loaded("Uden"));
}

TEST(Navigation, close_leaves_the_stack_and_a_later_back_pops_that_entry) {
    Shell s;
    QWidget* uden = s.open(s.menu, "Uden");
    QWidget* list = s.open(uden, "UriageList");
    // The stack is Uden over MainMenu here, and closing pops nothing. The back below therefore
    // takes the entry that names the very screen it closes, and MainMenu is left over.
    core::CloseScreen(s.shell, list);
    EXPECT_FALSE(s.loaded("UriageList"));
    EXPECT_EQ(s.shell.formStack.at(0), QStringLiteral("Uden"));
    core::GoBack(s.shell, uden);  // pops "Uden", closes normally
    EXPECT_FALSE(s.loaded("Uden"));
    EXPECT_EQ(s.shell.formStack.at(0), QStringLiteral("MainMenu"));
}

TEST(Navigation, menu_button_pushes_and_other_ops_change_nothing) {
    Shell s;
    QWidget* uden = s.open(s.menu, "Uden");
    // Going to the menu is a step forward for the stack: the screen stays open and its name is
    // pushed, so a back can return to it.
    core::GoToMenu(s.shell, uden);
    EXPECT_TRUE(s.loaded("Uden"));
    EXPECT_EQ(s.shell.formStack.at(0), QStringLiteral("Uden"));
    // The lower-case "push" is not taken as an operation. The call still answers true while the
    // stack keeps its two entries, so true does not mean that anything was pushed.
    EXPECT_TRUE(core::StackForm(s.shell, QStringLiteral("push"), uden));
    EXPECT_EQ(s.shell.formStack.at(0), QStringLiteral("Uden"));
    EXPECT_EQ(s.shell.formStack.at(1), QStringLiteral("MainMenu"));
    EXPECT_EQ(s.shell.formStack.at(2), QString());
    EXPECT_EQ(s.open(s.menu, "NotBuilt"), nullptr);
}

TEST(Navigation, hint_button_sets_the_context_and_an_open_hint_keeps_its_own) {
    Shell s;
    // Counts runs of the factory, since a second hint window would not show up in the hint
    // context.
    int loads = 0;
    s.shell.addScreen(QStringLiteral("Hint"), [&loads](core::AppShell&) {
        ++loads;
        return new QWidget;
    });
    QWidget* uden = s.open(s.menu, "Uden");
    // The hint takes its title from the calling window, and a plain QWidget has none until it is
    // set.
    uden->setWindowTitle(QStringLiteral("売上伝票"));
    core::ShowHint(s.shell, uden, QStringLiteral("cmdHint"));
    EXPECT_EQ(s.shell.hint.HintFormName, QStringLiteral("Uden"));
    EXPECT_EQ(s.shell.hint.HintCtlName, QStringLiteral("cmdHint"));
    EXPECT_EQ(s.shell.hint.HintFormTitle, QStringLiteral("売上伝票"));
    core::ShowHint(s.shell, s.menu, QStringLiteral("cmdHint"));
    EXPECT_EQ(loads, 1);  // brought forward, not loaded again
}

TEST(Navigation, ime_switch_goes_through_the_shell) {
    Shell s;
    QWidget grid;
    core::SetImeOpen(s.shell, &grid, true);
    core::SetImeOpen(s.shell, &grid, false);
    // The recorder keeps each call as a pair of widget and wanted state, in order. A wrong count
    // has to stop the test, because the entries are then read by index.
    ASSERT_EQ(s.ime.calls.size(), 2);
    EXPECT_TRUE(s.ime.calls[0].second);
    EXPECT_FALSE(s.ime.calls[1].second);
    EXPECT_EQ(s.ime.calls[1].first, &grid);
}
