// The monthly totals in a real window: the month boxes as the operator types into them.
#include <gtest/gtest.h>

#include "analysis/ui/monthlist.h"
#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/picturebutton.h"
#include "salesfixture.h"
#include "support/activewindow.h"
#include "support/recordinginputmethod.h"
#include "support/xinput.h"

namespace rivo::analysis {
namespace {

using test::Keys;

struct MonthListWindowTest : ::testing::Test, test::SalesFixture {
    void SetUp() override {
        t->settings.EraDisplaySetting = QStringLiteral("西暦");
        shell.printTarget = &target;
        shell.printContext = &print;
        screen = std::make_unique<MonthList>(shell);
        test::bringForward(screen.get());
    }
    void typeInto(widgets::DateBox* box, const QString& text) {
        test::clickAt(box, box->rect().center(), Qt::LeftButton);
        test::typeAhead(Keys() << text << Qt::Key_Tab);
    }

    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    report::RecordingPrintTarget target;
    layouts::PrintContext print;
    std::unique_ptr<MonthList> screen;
};

TEST_F(MonthListWindowTest, a_full_date_typed_into_a_month_box_is_its_month) {
    typeInto(screen->txt開始, QStringLiteral("05/03/15"));
    typeInto(screen->txt終了, QStringLiteral("2005/03/31"));
    EXPECT_EQ(screen->txt開始->value(), QDate(2005, 3, 1));
    EXPECT_EQ(screen->txt終了->value(), QDate(2005, 3, 1));
    test::clickAt(screen->cmd読込, screen->cmd読込->rect().center(), Qt::LeftButton);
    ASSERT_EQ(screen->Grid明細->rowCount(), 1);
    EXPECT_EQ(screen->Grid明細->text(0, 0), QStringLiteral("05/03"));

    // A month that does not exist keeps the one before, and says so beside the box.
    typeInto(screen->txt開始, QStringLiteral("05/13"));
    EXPECT_EQ(screen->txt開始->value(), QDate(2005, 3, 1));
    EXPECT_EQ(widgets::inputNotice(screen->txt開始),
              QStringLiteral("05/13 は年月になりません。前の年月のままです。"));
    // A good month is taken, and the word over the buttons goes with the bad one.
    screen->txt開始->setFocus();
    test::typeAhead(Keys() << "05/04" << Qt::Key_Tab);
    EXPECT_EQ(screen->txt開始->value(), QDate(2005, 4, 1));
    EXPECT_EQ(widgets::inputNotice(screen->txt開始), QString());
}

}  // namespace
}  // namespace rivo::analysis
