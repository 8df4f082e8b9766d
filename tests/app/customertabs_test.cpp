// The sales slip and the calendar show one customer block: their boxes take the same values.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "app/programscreens.h"
#include "core/ui/appshell.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/textbox.h"
#include "support/fixedfontfaces.h"
#include "support/nolookups.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

namespace rivo {
namespace {

// Builds both screens in one shell and finds their boxes by object name, so a box renamed on one
// screen fails here as well.
TEST(CustomerTabs, the_slip_and_the_calendar_take_the_same_values) {
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
    test::FixedFontFaces fonts{{QStringLiteral("IPAGothic")}};
    app::AddProgramScreens(shell, lookups, fonts);
    QWidget* slip = shell.showScreen(QStringLiteral("Uden"));
    QWidget* calendar = shell.showScreen(QStringLiteral("CalInput"));
    // Both pointers are dereferenced below, so the test stops here if either screen is missing.
    ASSERT_TRUE(slip && calendar);

    for (const char* name : {"txtふりがな", "txt郵便番号", "txt住所1", "txt住所2", "txt電話番号",
                             "txtFAX", "txtMail", "txt請求先", "txt請求先グループ名"}) {
        SCOPED_TRACE(name);
        auto* a = slip->findChild<widgets::TextBox*>(QString::fromUtf8(name));
        auto* b = calendar->findChild<widgets::TextBox*>(QString::fromUtf8(name));
        ASSERT_TRUE(a && b);
        // Two boxes without a limit would also compare equal, so a limit above zero is required
        // first.
        EXPECT_GT(a->maxLengthLimit(), 0);
        EXPECT_EQ(a->maxLengthLimit(), b->maxLengthLimit());
    }
    const QString closing = QStringLiteral("txt締日");
    for (QWidget* screen : {slip, calendar}) {
        SCOPED_TRACE(screen->objectName().toStdString());
        auto* box = screen->findChild<widgets::NumberBox*>(closing);
        ASSERT_TRUE(box);
        // Each screen is checked against the fixed range 0 to 31, not against the other, so a
        // change made to both is still noticed.
        EXPECT_EQ(box->minimum(), Money::fromYen(0));
        EXPECT_EQ(box->maximum(), Money::fromYen(31));
    }
    const QString quick = QStringLiteral("Chk顧客クイック");
    EXPECT_EQ(slip->findChild<QCheckBox*>(quick)->font(),
              calendar->findChild<QCheckBox*>(quick)->font());
    // Closed while lookups and fonts, which the screens were registered with, still exist; both
    // are destroyed before the shell.
    shell.windows.closeAllExcept(nullptr);
}

}  // namespace
}  // namespace rivo
