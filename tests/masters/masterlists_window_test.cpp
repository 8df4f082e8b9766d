// The customer and product lists in a real window: keys through the X server, the program's
// fonts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "masters/ui/customerdetailpanel.h"
#include "masters/ui/kokyaku.h"
#include "masters/ui/productdetailpanel.h"
#include "masters/ui/syohin.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "support/activewindow.h"
#include "support/nolookups.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "support/xinput.h"

namespace rivo::masters {
namespace {

using test::Keys;

// One customer whose reading is long, on a list opened with a font a size up (as the
// machine's font may come out).
class KokyakuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        t->settings.EraDisplaySetting = QStringLiteral("西暦");
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
            "INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"ふりがな\") VALUES "
            "('中村商店', '', 'なかむらしょうてんほんてん')")));
        screen = std::make_unique<Kokyaku>(shell, lookups, printer, print);
        QFont larger = screen->Grid顧客一覧->font();
        larger.setPointSizeF(larger.pointSizeF() * 1.5);
        screen->Grid顧客一覧->setFont(larger);
        screen->Read顧客一覧();
        test::bringForward(screen.get());
    }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
    report::RecordingPrintTarget printer;
    layouts::PrintContext print;
    std::unique_ptr<Kokyaku> screen;
};

TEST_F(KokyakuWindowTest, readings_show_whole) {
    grid::DataGrid* g = screen->Grid顧客一覧;
    const QModelIndex reading = g->model()->index(0, g->columnIndex(QStringLiteral("ふりがな")));
    ASSERT_EQ(g->text(0, reading.column()), QStringLiteral("なかむらしょうてんほんてん"));
    EXPECT_GE(g->visualRect(reading).width(), g->sizeHintForIndex(reading).width());
}

TEST_F(KokyakuWindowTest, a_customer_stored_from_the_detail_panel_counts_at_once) {
    EXPECT_EQ(screen->lbl顧客数->text(), QStringLiteral("1 / 1"));
    // F8 opens the panel on the current customer, F9 empties it for a new one.
    test::typeAhead(Keys() << Qt::Key_F8 << Qt::Key_F9);
    CustomerDetailPanel* panel = screen->Cn顧客詳細;
    ASSERT_TRUE(panel->isVisible());
    test::clickAt(panel->txt顧客名, panel->txt顧客名->rect().center(), Qt::LeftButton);
    test::typeAhead(Keys() << "佐藤" << Qt::Key_Tab << Qt::Key_F5);
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT COUNT(*) FROM \"顧客マスタ\""))->toInt(), 2);
    // The list behind the panel is read again when the panel closes; the count is true now.
    EXPECT_EQ(screen->lbl顧客数->text(), QStringLiteral("1 / 2"));
}

// The product list's count stays while the detail panel is emptied for a new product.
TEST(SyohinWindow, the_product_count_stays_through_new_and_clear_of_the_detail_panel) {
    test::TestContext t;
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\") VALUES ('牛乳', 'ぎゅうにゅう'), "
        "('食パン', 'しょくぱん')")));
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
    report::RecordingPrintTarget printer;
    layouts::PrintContext print;
    Syohin screen(shell, lookups, printer, print);
    test::bringForward(&screen);
    ASSERT_EQ(screen.txt商品数->text(), QStringLiteral("2"));
    const auto click = [](QWidget* b) { test::clickAt(b, b->rect().center(), Qt::LeftButton); };
    click(screen.cmd新規);
    ASSERT_TRUE(screen.Cn商品詳細->isVisible());
    EXPECT_EQ(screen.txt商品数->text(), QStringLiteral("2"));
    click(screen.Cn商品詳細->cmd詳細クリア);
    EXPECT_EQ(screen.txt商品数->text(), QStringLiteral("2"));
}

// Text left in the product list's class cell without Enter, completed from the drop-down or
// naming a class exactly: the title bar's × asks first and the default answer keeps the list.
TEST(SyohinWindow, text_left_in_the_class_drop_down_asks_before_the_title_bar_closes) {
    test::TestContext t;
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\") VALUES ('牛乳', 'ぎゅうにゅう')")));
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") VALUES "
                       "('商品区分', '00', '食品')")));
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
    report::RecordingPrintTarget printer;
    layouts::PrintContext print;
    Syohin screen(shell, lookups, printer, print);
    test::bringForward(&screen);
    grid::DataGrid* g = screen.Grid商品マスタ;
    for (const char* typed : {"食", "食品"}) {
        SCOPED_TRACE(typed);
        g->setFocus();
        g->setRow(0);
        g->setCol(g->columnIndex(QStringLiteral("商品区分")));
        test::typeAhead(Keys() << typed);
        auto* editor = qobject_cast<QComboBox*>(g->indexWidget(g->currentIndex()));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->count(), 1);
        t.messages().shown.clear();
        EXPECT_TRUE(test::closeFromTitleBar(&screen));
        EXPECT_TRUE(screen.isVisible());
        ASSERT_EQ(t.messages().shown.size(), 1);
        EXPECT_EQ(t.messages().shown[0].kind, QStringLiteral("終了確認"));
        g->cancelEdit();
    }
}

}  // namespace
}  // namespace rivo::masters
