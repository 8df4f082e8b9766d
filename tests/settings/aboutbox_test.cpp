/*
 * Checks the fixed texts of the about box, then the box as a window opened through the shell. The
 * first case needs no window, since both texts come from static methods. The second registers a
 * factory that counts its calls and shows the screen twice.
 */
#include "settings/ui/aboutbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "platform/widgets/fonts.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

using namespace rivo;
using settings::AboutBox;

TEST(AboutBox, version_line_and_the_eleven_maker_lines) {
    EXPECT_EQ(AboutBox::versionText().split(QStringLiteral("\r\n")).first(),
              QStringLiteral("RIVO Sellora Vanto Ver 2.28 LastUpdate 2005/11/05"));
    QStringList lines =
        AboutBox::makerText(QStringLiteral("https://example.jp/")).split(QStringLiteral("\r\n"));
    // Splitting leaves an empty piece after the last CR LF; taking it off turns 12 pieces into 11
    // lines.
    ASSERT_EQ(lines.takeLast(), QString());  // every line ends with CR LF
    ASSERT_EQ(lines.size(), 11);
    for (int empty : {3, 6, 8, 10}) EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    EXPECT_EQ(lines[5], QStringLiteral("https://example.jp/"));
}

TEST(AboutBox, shows_once_and_is_brought_forward_again) {
    widgets::registerFontSubstitutions();
    test::TestContext tc;
    test::RecordingInputMethod ime;
    core::AppShell shell(tc.ctx(), ime);
    int loads = 0;
    shell.addScreen(QStringLiteral("FrmInfo"), [&loads](core::AppShell& s) {
        // Counts how often the shell builds the box; the second showScreen must find the open one
        // and leave this at 1.
        ++loads;
        return new AboutBox(s);
    });
    auto* box = static_cast<AboutBox*>(shell.showScreen(QStringLiteral("FrmInfo"), false));
    shell.showScreen(QStringLiteral("FrmInfo"), false);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(box->makerLabel()->isVisible());
    EXPECT_TRUE(
        box->versionLabel()->text().startsWith(QStringLiteral("RIVO Sellora Vanto Ver 2.28")));
    // Where the shop's data lives, whole in the tip even when the label shortens it.
    EXPECT_EQ(box->dataFolderLabel()->toolTip(), QDir::cleanPath(tc->paths.DataFolder));
    EXPECT_TRUE(box->dataFolderLabel()->text().startsWith(QStringLiteral("データフォルダ: ")));
    EXPECT_TRUE(box->dataFolderLabel()->isVisible());
    if (const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR"); !dir.isEmpty())
        box->grab().save(QDir(dir).filePath(QStringLiteral("about.png")));
    // No event loop runs here, so deferred deletions are delivered by hand, while the shell, input
    // method and context still exist.
    shell.windows.closeAllExcept(nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
