#include "masters/ui/syohin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "layouts/frame/printcontext.h"
#include "lookup/common/lookups.h"
#include "masters/ui/productdetailpanel.h"
#include "masters/ui/syohincolumns.h"
#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "screenshot.h"
#include "support/gridtyping.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The product lookup as the operator answers it: from a queue, nothing chosen when empty.
class ProductLookups : public lookup::Lookups {
public:
    // No test here looks up a customer or a postal address, so both answer with an empty choice.
    lookup::CustomerChoice lookupCustomer(core::Context&) override { return {}; }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
    // Takes from the front, so several queued products are handed out in the order the test listed
    // them.
    lookup::ProductChoice lookupProduct(core::Context&) override {
        return products.isEmpty() ? lookup::ProductChoice{} : products.takeFirst();
    }
    QList<lookup::ProductChoice> products;
};

// Keeps the order of the list and any duplicates, so comparing with an expected list checks both
// as well.
QStringList items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

class SyohinTest : public ::testing::Test {
protected:
    void SetUp() override {
        t->settings.EraDisplaySetting = u("西暦");
        // The products go in as 牛乳, 食パン, あんパン, which is not their order by name, so the opening
        // test can tell a sorted list from one in insertion order. Class 03 has a NULL name: it
        // must stay out of the class lists until a new class takes that code.
        for (const char* sql :
             {"INSERT INTO \"商品マスタ\" (\"名称\", \"商品区分\", \"単位\", \"単価\", "
              "\"ふりがな\", \"非課税\", \"クイック\") VALUES ('牛乳', '乳製品', '本', 180, "
              "'ぎゅうにゅう', 0, "
              "1)",
              "INSERT INTO \"商品マスタ\" (\"名称\", \"商品区分\", \"単位\", \"単価\", "
              "\"ふりがな\", \"非課税\", \"クイック\") VALUES ('食パン', 'パン', '斤', 180, "
              "'しょくぱん', 0, 0)",
              "INSERT INTO \"商品マスタ\" (\"名称\", \"商品区分\", \"単位\", \"単価\", "
              "\"ふりがな\", \"非課税\", \"クイック\") VALUES ('あんパン', 'パン', '個', 120, "
              "'あんぱん', 1, 0)",
              "INSERT INTO \"コードマスタ\" VALUES ('商品区分', '01', 'パン'), "
              "('商品区分', '02', '乳製品'), ('商品区分', '03', NULL), ('単位', '01', '個'), "
              "('単位', '02', NULL)"})
            ASSERT_TRUE(t->DataDb.exec(u(sql)));
        // The factory runs when the screen is opened and passes on the fixture's own lookups and
        // printer, so what a test queues or reads there is what the screen uses.
        shell.addScreen(QString::fromUtf16(kSyohinName), [this](core::AppShell& s) {
            return new Syohin(s, lookups, printer, print);
        });
        menu = new core::MainMenu(shell);
        shell.windows.add(QStringLiteral("MainMenu"), menu);
        ASSERT_TRUE(menu->load());
        widgets::PictureButton* open = menu->button(u("cmd商品情報"));
        EXPECT_TRUE(open->isEnabled());
        open->click();
        // The cast gives null when no window has this name or it is of another type; the assertion
        // then stops before the pointer is used.
        screen = qobject_cast<Syohin*>(shell.windows.find(QString::fromUtf16(kSyohinName)));
        ASSERT_NE(screen, nullptr);
        activate(screen);
    }
    void TearDown() override {
        menu->close();
        // Deletes posted with deleteLater() wait for an event loop, and none runs at this point.
        // Sending them by hand destroys closed windows while the shell, lookups and printer still
        // exist.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    grid::DataGrid* grid() { return screen->Grid商品マスタ; }
    // Reads the rows as the grid shows them, so the result also tells the sort order.
    QStringList names() {
        QStringList out;
        for (int r = 0; r < grid()->rowCount(); ++r) out << grid()->text(r, 名称);
        return out;
    }
    // The key goes to whichever widget has the focus, so a test gives the grid the focus before
    // its first key.
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }
    // Types into a cell of the grid and leaves it, as the operator does.
    void typeCell(int row, int col, const QString& text) {
        test::typeIntoCell(grid(), row, col, text, Qt::Key_Tab);
        grid()->commitEdit();
    }
    // Without a result this is an invalid QVariant, which toInt() reads as 0 and toString() as
    // empty text.
    QVariant stored(const char* sql) { return t->DataDb.scalar(u(sql)).value_or(QVariant()); }

    // The shell is built from t.ctx() and ime, so both are declared before it: members are built
    // in this order and destroyed in reverse.
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    ProductLookups lookups;
    report::RecordingPrintTarget printer;
    layouts::PrintContext print;
    core::MainMenu* menu = nullptr;
    Syohin* screen = nullptr;
};

TEST_F(SyohinTest, opens_from_the_menu_with_every_product_by_name) {
    EXPECT_EQ(screen->windowTitle(), u("商品一覧"));
    EXPECT_EQ(screen->size(), QSize(11985 / 15, 7080 / 15));
    // Integer division drops the fraction, so 764 / 15 must come out as 50 pixels and 1814 / 15 as
    // 120. A grid that rounded to the nearest pixel would fail here.
    const int widths[] = {345, 3885, 1395, 764, 1124, 1814, 870, 615};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(grid()->columnWidth(c), widths[c] / 15) << c;
    EXPECT_EQ(names(), (QStringList{u("あんパン"), u("牛乳"), u("食パン")}));
    EXPECT_EQ(screen->txt商品数->text(), u("3"));
    EXPECT_EQ(items(screen->cmb表示順),
              (QStringList{u("品名"), u("ふりがな"), u("単価"), u("単価+ふりがな")}));
    EXPECT_EQ(items(screen->cmb商品区分選択), (QStringList{u("パン"), u("乳製品")}));
    EXPECT_FALSE(screen->Cn商品詳細->isVisible());
    EXPECT_EQ(grid()->col(), 商品区分);
    saveScreenshot(screen, "syohin");

    // Both choices are made first and the read button applies them together: two of the three
    // products are パン, and あんパン at 120 comes before 食パン at 180.
    screen->cmb商品区分選択->setText(u("パン"));
    screen->cmb表示順->setText(u("単価"));
    screen->cmd読込->click();
    EXPECT_EQ(names(), (QStringList{u("あんパン"), u("食パン")}));
    EXPECT_EQ(screen->txt商品数->text(), u("2 / 3"));
}

TEST_F(SyohinTest, grid_cells_take_prices_marks_and_new_classes_and_enter_appends_a_row) {
    // Row 0 is あんパン, seeded at 120. Reading 0 afterwards shows that a refused entry does not bring
    // the old price back.
    typeCell(0, 単価, u("1000000000"));
    EXPECT_EQ(grid()->value(0, 単価).toInt(), 0) << "beyond ±999,999,999.99";
    typeCell(0, 単価, u("abc"));
    EXPECT_EQ(grid()->value(0, 単価).toInt(), 0) << "letters are refused";
    typeCell(1, 単価, u("1,234"));
    EXPECT_EQ(grid()->value(1, 単価).toInt(), 1234);

    // With this setting on, an unknown class typed into a cell is added to the code master, and
    // the filter, the detail panel and the grid's drop-down must all offer it without a reload.
    t->settings.AutoEntryProductClass = true;
    typeCell(2, 商品区分, u("菓子"));
    const QStringList classes{u("パン"), u("乳製品"), u("菓子")};
    EXPECT_EQ(items(screen->cmb商品区分選択), classes);
    EXPECT_EQ(items(screen->Cn商品詳細->cmb商品区分), classes);
    ASSERT_EQ(screen->DD商品マスタ区分->rowCount(), 3);
    EXPECT_EQ(screen->DD商品マスタ区分->value(2, 0).toString(), u("菓子"));
    // The new class ends up under 03, the code that was seeded without a name, rather than under a
    // fresh 04.
    EXPECT_EQ(stored("SELECT \"code\" FROM \"コードマスタ\" WHERE \"sname\" = '菓子'"), u("03"));

    grid()->setRow(2);
    grid()->setCol(ふりがな);
    grid()->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(grid()->rowCount(), 4) << "Enter past the last row appends one";
    EXPECT_EQ(grid()->row(), 3);
    EXPECT_EQ(grid()->col(), チェック);
    EXPECT_EQ(ime.calls.last().second, false) << "the check column closes the input method";
    grid()->setCol(名称);
    EXPECT_EQ(ime.calls.last().second, true);

    grid()->setRow(1);
    grid()->setCol(クイック);
    // visualRect() is in viewport coordinates, so the double click has to be sent to the viewport
    // and not to the grid itself.
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {},
                       grid()->visualRect(grid()->model()->index(1, クイック)).center());
    grid()->commitEdit();
    EXPECT_EQ(grid()->value(1, クイック).toInt(), 0) << "the quick mark of 牛乳 toggles off";

    // F5 asks before it stores, so the yes is queued first.
    t.messages().answer(true);
    grid()->setRow(0);
    key(Qt::Key_F5);
    EXPECT_EQ(stored("SELECT \"単価\" FROM \"商品マスタ\" WHERE \"名称\" = '牛乳'").toInt(), 1234);
    EXPECT_EQ(stored("SELECT \"クイック\" FROM \"商品マスタ\" WHERE \"名称\" = '牛乳'").toInt(), 0);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM \"商品マスタ\"").toInt(), 3)
        << "the empty row is not stored";
    EXPECT_EQ(grid()->rowCount(), 3) << "read afresh";
}

TEST_F(SyohinTest, lookup_overwrites_the_current_row_and_f8_shows_it_in_the_detail_panel) {
    // The choice has a reading of its own, ちーず, so the check below can tell a kept reading from an
    // overwritten one.
    lookups.products = {
        {u("チーズ"), u("乳製品"), u("個"), Money::fromYen(300), true, u("ちーず"), true}};
    grid()->setFocus();
    grid()->setRow(1);  // 牛乳
    key(Qt::Key_F3);
    EXPECT_EQ(grid()->text(1, 名称), u("チーズ"));
    EXPECT_EQ(grid()->value(1, 単価).toInt(), 300);
    EXPECT_EQ(grid()->text(1, ふりがな), u("ぎゅうにゅう")) << "reading and quick mark stay";
    EXPECT_EQ(grid()->value(1, クイック).toInt(), 1);

    // Nothing has been stored yet, so the panel must take チーズ from the edited grid row and not
    // from the table.
    key(Qt::Key_F8);
    ProductDetailPanel* panel = screen->Cn商品詳細;
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(2460 / 15, 2460 / 15));
    EXPECT_EQ(panel->txt品名->text(), u("チーズ"));
    EXPECT_EQ(panel->num単価->value(), Money::fromYen(300));
    EXPECT_TRUE(panel->chk非課税->isChecked());
    EXPECT_FALSE(screen->txt商品数->text().isEmpty()) << "the panel leaves the list's count";
    saveScreenshot(screen, "syohin_detail");

    // Stored from the panel: the chosen product is added, 牛乳 stays as it was.
    panel->cmd詳細登録->click();
    // An update of 牛乳 in place would leave one matching row; two means that チーズ went in as a new
    // one.
    EXPECT_EQ(
        stored("SELECT COUNT(*) FROM \"商品マスタ\" WHERE \"名称\" IN ('チーズ', '牛乳')").toInt(),
        2);
    EXPECT_EQ(stored("SELECT \"非課税\" FROM \"商品マスタ\" WHERE \"名称\" = 'チーズ'").toInt(), 1);
    EXPECT_EQ(screen->txt商品数->text(), u("4"));
    EXPECT_TRUE(panel->isVisible()) << "storing does not hide the panel";

    screen->cmd新規->click();
    EXPECT_TRUE(panel->txt品名->text().isEmpty());
    EXPECT_EQ(screen->txt商品数->text(), u("4"));
    // Leaves the name empty, which is the state the next click on the store button needs.
    panel->cmd詳細クリア->click();
    EXPECT_EQ(screen->txt商品数->text(), u("4"));
    panel->cmd詳細登録->click();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM \"商品マスタ\"").toInt(), 4)
        << "no name, nothing stored";
}

TEST_F(SyohinTest, marked_rows_are_deleted_and_the_list_prints_with_its_class) {
    grid()->setFocus();
    grid()->setRow(0);
    grid()->setCurrentValue(チェック, 1);
    // The mark has to be out of the cell editor before F6 collects the marked rows.
    ASSERT_TRUE(grid()->commitEdit());
    t.messages().answer(true);
    key(Qt::Key_F6);
    EXPECT_EQ(names(), (QStringList{u("牛乳"), u("食パン")}));
    EXPECT_EQ(screen->txt商品数->text(), u("2"));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM \"商品マスタ\"").toInt(), 2);

    // The class is chosen but the read button is not pressed, so the list still holds 牛乳 and 食パン.
    // The print then carries パン as its heading over both rows.
    screen->cmb商品区分選択->setText(u("パン"));
    key(Qt::Key_F7);
    EXPECT_TRUE(screen->SelEnt->isVisible());
    // Calls the handler directly with the choice 1, which closes the panel and sends the list to
    // the preview.
    screen->cmd印刷サブ_Click(1);
    EXPECT_FALSE(screen->SelEnt->isVisible());
    ASSERT_EQ(printer.previews.size(), 1);
    EXPECT_EQ(printer.previews[0].page(0).textOf(u("txt商品区分")), u("パン"));
    EXPECT_EQ(printer.previews[0].page(0).itemsOf(u("txt名称")).size(), 2)
        << "prints the list as shown, not the class";
}

TEST_F(SyohinTest, hint_and_navigation_keys) {
    // A plain widget is enough for the hint window, as the test reads just the names handed over
    // through shell.hint.
    shell.addScreen(u("Hint"), [](core::AppShell&) { return new QWidget; });
    screen->cmdHint->click();
    EXPECT_EQ(shell.hint.HintFormName, u("syohin"));
    EXPECT_EQ(shell.hint.HintCtlName, u("cmdHint"));
    EXPECT_EQ(shell.hint.HintFormTitle, u("商品一覧"));
    activate(screen);
    grid()->setFocus();
    key(Qt::Key_F2);
    EXPECT_TRUE(shell.windows.isLoaded(QString::fromUtf16(kSyohinName))) << "stays behind the menu";
    activate(screen);
    grid()->setFocus();
    key(Qt::Key_Escape);
    // Lets the closed window's posted delete run before asking whether it is still loaded.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell.windows.isLoaded(QString::fromUtf16(kSyohinName)));
}

}  // namespace
}  // namespace rivo::masters
