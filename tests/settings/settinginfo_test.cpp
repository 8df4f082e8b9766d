/*
 * Exercises the settings screen from its controls down to the profile row in "自社情報" and the
 * settings held in memory. A test arranges the row, clock and settings first, opens the screen
 * through the fixture, and then edits boxes and presses register or delete. The recorded messages
 * show which path was taken: a refusal comes alone, a declined question comes alone, and a
 * completed save adds a second message. Keyboard and mouse tests need the screen made the active
 * window before focus is set.
 */
#include "settings/ui/settinginfo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTabBar>
#include <QTest>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "platform/text/datetext.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "support/recordinginputmethod.h"
#include "support/tabpages.h"
#include "support/testcontext.h"

using namespace rivo;
using settings::SettingInfo;

namespace {

struct Fixture {
    test::TestContext tc;
    test::RecordingInputMethod ime;
    core::AppShell shell{tc.ctx(), ime};
    // The screen is closed and its deferred deletion delivered here, before the shell and the
    // database it uses are destroyed as members.
    ~Fixture() {
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Registers and shows the screen in one step, so a test calls it once per fixture, after the
    // row and settings the boxes load from are in place.
    SettingInfo* open() {
        shell.addScreen(QStringLiteral("SettingInfo"),
                        [](core::AppShell& s) { return new SettingInfo(s); });
        return static_cast<SettingInfo*>(shell.showScreen(QStringLiteral("SettingInfo")));
    }
};

}  // namespace

TEST(SettingInfo, answering_no_writes_nothing_but_reloads_the_settings) {
    Fixture f;
    ASSERT_TRUE(f.tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"税区分\" = '内税'")));
    SettingInfo* screen = f.open();
    test::expectPagesShowControlsWhole(*screen->SSTab1);
    EXPECT_EQ(screen->cmb税区分->text(), QStringLiteral("内税"));
    screen->cmb税区分->setText(QStringLiteral("非課税"));
    // Three different values tell the sources apart: the row holds 内税, the box 非課税 and the memory
    // "stale". Ending at 内税 shows the settings were read again from the row.
    f.tc->settings.TaxModeSetting = QStringLiteral("stale");
    f.tc.messages().answer(false);
    screen->cmd登録->click();
    EXPECT_EQ(
        f.tc->DataDb.scalar(QStringLiteral("SELECT \"税区分\" FROM \"自社情報\""))->toString(),
        QStringLiteral("内税"));
    EXPECT_EQ(f.tc->settings.TaxModeSetting, QStringLiteral("内税"));
    // The only message is the question itself; no completion follows a No.
    EXPECT_EQ(f.tc.messages().shown.size(), 1);
}

TEST(SettingInfo, saving_shows_completion_after_the_write_and_a_failure_otherwise) {
    Fixture f;
    SettingInfo* screen = f.open();
    screen->cmb税区分->setText(QStringLiteral("非課税"));
    screen->cmd登録->click();
    // The question, answered by its default, and then the completion message.
    ASSERT_EQ(f.tc.messages().shown.size(), 2);
    EXPECT_EQ(f.tc.messages().shown.last().text,
              QStringLiteral("データ  自社情報 を登録しました。"));
    EXPECT_EQ(f.tc->settings.TaxModeSetting, QStringLiteral("非課税"));

    const QString path = f.tc->paths.DataDbPath;
    // Reopening the same file read-only lets the screen go on reading while its next write must
    // fail.
    f.tc->DataDb.close();
    ASSERT_TRUE(f.tc->DataDb.openReadOnly(path));
    screen->cmd削除->click();  // default No
    f.tc.messages().answer(true);
    // The first click stopped at the default answer; this one is answered Yes, reaches the write
    // and reports the failure, and the box keeps its text.
    screen->cmd削除->click();
    EXPECT_EQ(f.tc.messages().shown.last().text,
              QStringLiteral("削除できませんでした。データは変更されていません。"));
    EXPECT_EQ(screen->cmb税区分->text(), QStringLiteral("非課税"));
}

// A two-digit year in the switch date is of this century under Western dates and of the
// current era under era dates; the box shows the whole date it read while registration asks.
TEST(SettingInfo, a_two_digit_switch_year_is_read_by_the_date_style_and_shown_whole) {
    // Western years add the century: 26 gives 2026 and 99 gives 2099. Era years count from the
    // era's first year, and Reiwa 1 is 2019: 8 gives 2018 + 8 = 2026, and 26 gives 2044. A written
    // era letter overrides the current era, so H31 is 1988 + 31 = 2019.
    const struct {
        const char16_t* era;
        const char16_t* typed;
        QDate stored;
    } cases[] = {{u"西暦", u"26/11/16", {2026, 11, 16}}, {u"西暦", u"2026/11/16", {2026, 11, 16}},
                 {u"西暦", u"99/04/01", {2099, 4, 1}},   {u"和暦", u"8/11/16", {2026, 11, 16}},
                 {u"和暦", u"26/11/16", {2044, 11, 16}}, {u"和暦", u"H31/4/1", {2019, 4, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        Fixture f;
        // The fixed clock decides which century and which era are current, so it is set before the
        // screen opens.
        f.tc.setNow(QDateTime(QDate(2026, 5, 20), QTime(10, 0)));
        f.tc->settings.EraDisplaySetting = QString::fromUtf16(c.era);
        SettingInfo* screen = f.open();
        QApplication::setActiveWindow(screen);
        screen->txt税実施->setFocus();
        // Key events pass through the box's own reading of typed text, which is what is under
        // test; setting the text directly could bypass it.
        QTest::keyClicks(screen->txt税実施, QString::fromUtf16(c.typed));
        f.tc.messages().answer(true);
        // Calling click() would leave the focus in the date box; a simulated mouse press goes
        // through the same focus handling as a user's.
        QTest::mouseClick(screen->cmd登録, Qt::LeftButton);
        ASSERT_FALSE(f.tc.messages().shown.isEmpty());
        // The stored text has one form, yyyy/MM/dd, whichever style the date was typed in.
        EXPECT_EQ(
            f.tc->DataDb.scalar(QStringLiteral("SELECT \"税実施\" FROM \"自社情報\""))->toString(),
            c.stored.toString(QStringLiteral("yyyy/MM/dd")));
        const QString shown = screen->txt税実施->text();
        EXPECT_EQ(shown, text::formatDate(c.stored, screen->txt税実施->displayPattern()));
        // The full date may be longer than what was typed, so the box must be at least as wide as
        // that text needs.
        EXPECT_GE(screen->txt税実施->width(), screen->txt税実施->widthToShow(shown));
    }
}

TEST(SettingInfo, pick_only_combos_move_on_enter_and_ignore_typing) {
    Fixture f;
    SettingInfo* screen = f.open();
    QApplication::setActiveWindow(screen);
    screen->cmb税区分->setFocus();
    // A letter and Delete both leave the choice as it was.
    QTest::keyClick(screen->cmb税区分, Qt::Key_X);
    QTest::keyClick(screen->cmb税区分, Qt::Key_Delete);
    EXPECT_EQ(screen->cmb税区分->text(), QStringLiteral("外税"));
    // Down and Up walk between the boxes instead of through the list: the focus moves to the next
    // box and back while 外税 stays chosen.
    QTest::keyClick(screen->cmb税区分, Qt::Key_Down);
    EXPECT_EQ(screen->cmb税区分->text(), QStringLiteral("外税"));
    EXPECT_TRUE(screen->cmb税端数->hasFocus());
    QTest::keyClick(screen->cmb税端数, Qt::Key_Up);
    EXPECT_TRUE(screen->cmb税区分->hasFocus());
    // The double click goes to the tab bar, the widget that receives it, at the centre of the
    // first tab; the hint then names the form, the control and the form's title.
    QTest::mouseDClick(screen->SSTab1->tabBar(), Qt::LeftButton, {},
                       screen->SSTab1->tabBar()->tabRect(0).center());
    EXPECT_EQ(f.shell.hint.HintFormName, QStringLiteral("SettingInfo"));
    EXPECT_EQ(f.shell.hint.HintCtlName, QStringLiteral("SSTab1"));
    EXPECT_EQ(f.shell.hint.HintFormTitle, QStringLiteral("自社情報"));
    if (const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR"); !dir.isEmpty())
        screen->grab().save(QDir(dir).filePath(QStringLiteral("settinginfo.png")));
}

namespace rivo::settings {

// An emptied rate box would say 登録完了 while the file kept the old rate: it is refused, the
// box named, and the file left as it was.
TEST(SettingInfo, an_emptied_rate_box_is_refused_and_the_rate_kept) {
    Fixture f;
    ASSERT_TRUE(f.tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"税率\" = 8")));
    SettingInfo* screen = f.open();
    // Shows that the box really loaded 8, so clearing it afterwards is a change.
    ASSERT_EQ(screen->txt税率->value(), Money::fromYen(8));
    screen->txt税率->clearValue();
    screen->cmd登録->click();
    // A single message means the refusal came in place of the question, before a write could
    // start.
    ASSERT_EQ(f.tc.messages().shown.size(), 1);
    EXPECT_EQ(f.tc.messages().shown[0].text,
              QStringLiteral("税率が指定されていません。確認してください"));
    EXPECT_EQ(f.tc->DataDb.scalar(QStringLiteral("SELECT \"税率\" FROM \"自社情報\""))->toInt(), 8);
}

}  // namespace rivo::settings
