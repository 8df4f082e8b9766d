// The calendar screen in a real window: Esc and closing, as the operator does them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "calendar/calendarworktable.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputui.h"
#include "core/ui/appshell.h"
#include "core/ui/receiptblock.h"
#include "core/ui/registerchoicepanel.h"
#include "lookup/common/lookups.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "support/activewindow.h"
#include "support/nolookups.h"
#include "support/qtwarnings.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "support/xinput.h"

namespace rivo::calendar {
namespace {

using test::Keys;

// The calendar opened through the program's window list, so that closing it unloads it.
class CalInputWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        t->settings.EraDisplaySetting = QStringLiteral("西暦");
        t.setNow(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
            "INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\", \"単位\", \"単価\", \"非課税\", "
            "\"クイック\") VALUES ('牛乳', 'ぎゅうにゅう', '本', 150, 0, 1)")));
        shell.addScreen(QString::fromUtf16(kCalInputName),
                        [this](core::AppShell& s) { return new CalInput(s, lookups); });
        screen = qobject_cast<CalInput*>(shell.showScreen(QString::fromUtf16(kCalInputName)));
        ASSERT_NE(screen, nullptr);
        test::bringForward(screen);
    }
    void TearDown() override {
        t.messages().answer(true);
        shell.windows.closeAllExcept(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool open() const { return shell.windows.isLoaded(QString::fromUtf16(kCalInputName)); }
    // The product cell of the first line, its editor not open yet. The slip number box, which
    // has the focus at the start, moves it on to the date once it is left.
    void toProductCell() {
        screen->ui().txt日付->setFocus();
        QCoreApplication::processEvents();
        screen->ui().Grid明細->setFocus();
        screen->ui().Grid明細->setRow(0);
        screen->ui().Grid明細->setCol(kPos商品名);
    }
    QStringList asked() {
        QStringList kinds;
        for (const core::Message& m : t.messages().shown) kinds << m.kind;
        return kinds;
    }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
    CalInput* screen = nullptr;
};

// Esc in the product cell's open drop-down editor, its completion showing, ends that edit only,
// dropping what was typed; a further Esc closes the screen, at once, as nothing was entered.
TEST_F(CalInputWindowTest, esc_in_an_open_cell_ends_that_edit_only) {
    toProductCell();
    test::typeAhead(Keys() << "牛");
    grid::DataGrid* g = screen->ui().Grid明細;
    auto* combo = qobject_cast<QComboBox*>(g->indexWidget(g->currentIndex()));
    ASSERT_NE(combo, nullptr);
    // Esc on a showing completion: Qt must find no editor handed to a view that does not own it.
    EXPECT_EQ(combo->currentText(), QStringLiteral("牛乳")) << "completed";
    test::typeAhead(Keys() << Qt::Key_Escape);
    EXPECT_TRUE(open());
    EXPECT_EQ(g->indexWidget(g->currentIndex()), nullptr);
    EXPECT_EQ(g->currentValue(kPos商品名), QVariant());
    test::typeAhead(Keys() << Qt::Key_Escape);
    EXPECT_FALSE(open());
    EXPECT_EQ(asked(), QStringList());
}

// F5 brings up the register choices with the receipt block over the customer fields; Esc hides
// the choices only, and F9 leaves a cleared slip whose customer name takes a click and what is
// typed after it.
TEST_F(CalInputWindowTest, a_cleared_slip_shows_its_customer_fields) {
    test::typeAhead(Keys() << Qt::Key_F5);
    ASSERT_TRUE(screen->ui().Cn但書->isVisible());
    test::typeAhead(Keys() << Qt::Key_Escape);
    EXPECT_TRUE(screen->ui().Cn但書->isVisible());
    test::typeAhead(Keys() << Qt::Key_F9);
    EXPECT_TRUE(open());
    EXPECT_FALSE(screen->ui().Cn但書->isVisible());
    EXPECT_FALSE(screen->ui().SelEnt->isVisible());
    auto* name = screen->ui().customer.cmb顧客名;
    test::clickAt(name, name->rect().center(), Qt::LeftButton);
    test::typeAhead(Keys() << "中村");
    EXPECT_EQ(name->text(), QStringLiteral("中村"));
}

// A line typed and not registered: Esc and the title bar's close both ask first, and the
// default answer keeps the screen and the line; Yes closes it.
TEST_F(CalInputWindowTest, closing_with_unregistered_entries_asks_first) {
    test::QtWarnings warnings;
    toProductCell();
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return);
    test::typeAhead(Keys() << Qt::Key_Escape);
    ASSERT_TRUE(open());
    EXPECT_TRUE(test::closeFromTitleBar(screen));
    ASSERT_TRUE(open());
    EXPECT_EQ(asked(), QStringList({"終了確認", "終了確認"}));
    EXPECT_EQ(t.messages().shown.last().style, core::MessageStyle::AskNoFirst);
    EXPECT_EQ(ReadCalendarRows(t->WorkDb).value().value(0).value(kPos商品名).toString(),
              QStringLiteral("牛乳"));

    t.messages().answer(true);
    EXPECT_TRUE(test::closeFromTitleBar(screen));
    EXPECT_FALSE(open());
    EXPECT_EQ(warnings.all().filter("does not belong").join('\n').toStdString(), "");
}

// Text left in the product cell without Enter, completed from the drop-down or naming a product
// exactly: the title bar's × asks first and the default answer keeps the calendar.
TEST_F(CalInputWindowTest, text_left_in_the_product_drop_down_asks_before_the_title_bar_closes) {
    for (const char* typed : {"牛", "牛乳"}) {
        SCOPED_TRACE(typed);
        screen->ClearCalendar(false);
        toProductCell();
        test::typeAhead(Keys() << typed);
        grid::DataGrid* g = screen->ui().Grid明細;
        ASSERT_NE(g->indexWidget(g->currentIndex()), nullptr);
        t.messages().shown.clear();
        EXPECT_TRUE(test::closeFromTitleBar(screen));
        ASSERT_TRUE(open());
        EXPECT_EQ(asked(), QStringList({"終了確認"}));
        g->cancelEdit();
    }
}

}  // namespace
}  // namespace rivo::calendar
