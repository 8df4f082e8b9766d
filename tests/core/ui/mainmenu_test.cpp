/*
 * Drives core::MainMenu through its own buttons and checks what that leaves in the shell: open
 * windows, form stack, hint context, settings and databases. The Menu fixture registers the
 * screens a test names, then builds and loads the menu, whose buttons are enabled according to
 * those screens. ProbeScreens take the place of the real screens and write to a shared log as they
 * close, so one list shows both the closing order and whether the data database was still open.
 */
#include "core/ui/mainmenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/picturebutton.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

using namespace rivo;

namespace {

// A screen that notes, when it closes, its name and whether the data database was open.
class ProbeScreen : public QWidget {
public:
    ProbeScreen(core::Context& ctx, QStringList* log) : m_ctx(ctx), m_log(log) {}

protected:
    // The database is asked at the moment of closing, so an entry such as "Uden:closed" proves
    // that the database was closed before the screen.
    void closeEvent(QCloseEvent* e) override {
        *m_log << objectName() +
                      (m_ctx.DataDb.isOpen() ? QStringLiteral(":open") : QStringLiteral(":closed"));
        QWidget::closeEvent(e);
    }

private:
    core::Context& m_ctx;
    QStringList* m_log;
};

struct Menu {
    test::TestContext tc{false};
    test::RecordingInputMethod ime;
    // Built from tc and ime, so both have to be declared above it.
    core::AppShell shell{tc.ctx(), ime};
    QStringList log;
    core::MainMenu* menu = nullptr;

    explicit Menu(const QStringList& screens) {
        widgets::registerFontSubstitutions();
        // The factory gives the probe no object name, yet the log is expected to hold "Uden" and
        // the like: the shell names the window after its registration.
        for (const QString& name : screens)
            shell.addScreen(name,
                            [this](core::AppShell& s) { return new ProbeScreen(s.ctx, &log); });
        menu = new core::MainMenu(shell);
        shell.windows.add(QStringLiteral("MainMenu"), menu);
        // ASSERT_TRUE returns from the function and cannot be used in a constructor, so a failed
        // load is only recorded here and the test body still runs.
        EXPECT_TRUE(menu->load());
    }
    // Screens still open write to the log when they close, so the menu is closed here, while the
    // members still exist. A test may have closed the menu already, so the pointer is used only
    // while the shell lists it as loaded.
    ~Menu() {
        if (shell.windows.isLoaded(QStringLiteral("MainMenu"))) menu->close();
        // No event loop runs in these tests, so deletes put off with deleteLater have to be
        // carried out by hand before the shell and the context go.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void click(const char16_t* name) { menu->button(QString::fromUtf16(name))->click(); }
};

}  // namespace

TEST(MainMenu, loads_with_its_title_databases_and_the_boxes_at_their_places) {
    Menu m({});
    EXPECT_EQ(m.menu->title()->text(), QStringLiteral("RIVO 販売Sellora Vanto Ver 2.28"));
    // The padding is part of the title: two spaces before the text and 32 after it.
    EXPECT_EQ(m.menu->windowTitle(), QStringLiteral("  メインメニュー") + QString(32, u' '));
    EXPECT_TRUE(m.tc->DataDb.isOpen());
    EXPECT_TRUE(m.tc->WorkDb.isOpen());
    EXPECT_EQ(m.menu->size(), QSize(416, 327));

    const struct {
        const char* box;
        QRect place;  // twips / 15
    } boxes[] = {
        {"ImFrame3D10", {61, 11, 305, 30}},    {"ImFrame3D2", {9, 48, 233, 65}},
        {"ImFrame3D3", {9, 117, 233, 65}},     {"ImFrame3D4", {9, 186, 233, 65}},
        {"imContainer3D1", {9, 255, 394, 65}}, {"ImFrame3D5", {247, 48, 158, 135}},
        {"ImFrame3D7", {247, 186, 158, 65}},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        auto* box = m.menu->findChild<QWidget*>(QString::fromLatin1(b.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), b.place);
    }
    // Upper row of the right box: slip forms, then end; lower row: info, hint, memo.
    const auto x = [&m](const char16_t* n) {
        // geometry() is relative to the parent widget, so these positions compare only between
        // buttons in the same box.
        return m.menu->button(QString::fromUtf16(n))->geometry();
    };
    EXPECT_LT(x(u"cmd伝票設定").left(), x(u"cmd閉じる").left());
    EXPECT_LT(x(u"cmd閉じる").bottom(), x(u"cmd情報").top());
    EXPECT_LT(x(u"cmdHint").left(), x(u"cmdMEMO").left());

    // Only for looking at the result: with the variable unset no picture is written.
    if (const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR"); !dir.isEmpty())
        m.menu->grab().save(QDir(dir).filePath(QStringLiteral("mainmenu.png")));
}

TEST(MainMenu, buttons_of_screens_not_built_stay_disabled) {
    // Hint alone enables both cmdHint and cmdMEMO, and Uden enables cmd売上伝票. cmd最適化 and cmd閉じる are
    // on without a screen of their own being registered.
    Menu m({QStringLiteral("Uden"), QStringLiteral("Hint")});
    const struct {
        const char16_t* button;
        bool enabled;
    } cases[] = {
        {u"cmd売上伝票", true},  {u"cmdカレンダ", false}, {u"cmd入金伝票", false},
        {u"cmd売上一覧", false}, {u"cmd保守", false},     {u"cmd領収証", false},
        {u"cmdHint", true},      {u"cmdMEMO", true},      {u"cmd情報", false},
        {u"cmd最適化", true},    {u"cmd閉じる", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.menu->button(QString::fromUtf16(c.button))->isEnabled(), c.enabled)
            << QString::fromUtf16(c.button).toStdString();
}

TEST(MainMenu, screen_buttons_push_the_menu_each_time_and_open_one_window) {
    Menu m({QStringLiteral("Uden"), QStringLiteral("Frm領収書")});
    m.click(u"cmd売上伝票");
    m.click(u"cmd売上伝票");
    EXPECT_EQ(m.shell.windows.loadedNames(),
              (QStringList{QStringLiteral("MainMenu"), QStringLiteral("Uden")}));
    // Both clicks pushed the menu although the second found the window already open, so the stack
    // can hold more entries than there are screens to go back from.
    EXPECT_EQ(m.shell.formStack.at(0), QStringLiteral("MainMenu"));
    EXPECT_EQ(m.shell.formStack.at(1), QStringLiteral("MainMenu"));
    m.click(u"cmd領収証");  // opened without a push
    EXPECT_TRUE(m.shell.windows.isLoaded(QStringLiteral("Frm領収書")));
    EXPECT_EQ(m.shell.formStack.at(2), QString());
}

TEST(MainMenu, hint_and_memo_buttons_set_their_context) {
    Menu m({QStringLiteral("Hint")});
    m.click(u"cmdMEMO");
    EXPECT_EQ(m.shell.hint.HintFormName, QStringLiteral("メモ"));
    EXPECT_EQ(m.shell.hint.HintCtlName, QStringLiteral("cmdMEMO"));
    EXPECT_EQ(m.shell.hint.HintFormTitle, m.menu->windowTitle());
    // The hint window is still open from the memo click, and its context is replaced all the same.
    // Neither button pushes the menu, so the stack stays empty.
    m.click(u"cmdHint");
    EXPECT_EQ(m.shell.hint.HintFormName, QStringLiteral("MainMenu"));
    EXPECT_EQ(m.shell.formStack.at(0), QString());
}

TEST(MainMenu, slip_form_button_reloads_the_settings_as_the_screen_opens) {
    Menu m({QStringLiteral("SetDenpyo")});
    // The row is changed directly in the database, so the settings in memory keep the earlier name
    // until the button reloads them.
    ASSERT_TRUE(m.tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = ?"),
                                  {QStringLiteral("新しい名前")}));
    m.click(u"cmd伝票設定");
    EXPECT_EQ(m.tc->settings.CompanyName, QStringLiteral("新しい名前"));
}

TEST(MainMenu, closing_closes_the_databases_then_the_screens_latest_first) {
    Menu m({QStringLiteral("Uden"), QStringLiteral("UriageList"), QStringLiteral("Kokyaku")});
    // The screens are opened in another order than they were registered (Kokyaku, Uden,
    // UriageList), so the log shows that closing reverses the order of opening.
    m.click(u"cmd顧客情報");
    m.click(u"cmd売上伝票");
    m.click(u"cmd売上一覧");
    m.click(u"cmd閉じる");
    EXPECT_EQ(m.log,
              (QStringList{QStringLiteral("UriageList:closed"), QStringLiteral("Uden:closed"),
                           QStringLiteral("Kokyaku:closed")}));
    EXPECT_FALSE(m.tc->WorkDb.isOpen());
    EXPECT_FALSE(m.shell.windows.isLoaded(QStringLiteral("MainMenu")));
}
