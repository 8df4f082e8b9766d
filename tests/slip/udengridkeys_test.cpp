// The slip screen's lookups opened from the lines grid, and the ways into the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/ui/appshell.h"
#include "lookup/common/lookups.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "slip/sliplinetable.h"
#include "slip/ui/uden.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "udenfixture.h"

namespace rivo::slip {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Runs the slip screen with one product in the master and lookups that go through a modal dialog,
// so focus really leaves an open cell editor and has to come back.
class UdenGridKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        t->settings.EraDisplaySetting = u("西暦");
        // Gives the quantity two shown decimals, which is why a typed 3 is expected as 3.00 below.
        t->settings.DecimalUseSetting = u("数量+単価");
        ASSERT_TRUE(t->DataDb.exec(
            u("INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\", \"単位\", \"単価\", "
              "\"非課税\", \"クイック\") VALUES ('りんご', 'りんご', '個', 120, 0, 0)")));
        lookups.modal = true;
        screen = std::make_unique<Uden>(shell, lookups);
        bringForward(screen.get());
    }
    grid::DataGrid* grid() { return screen->ui().Grid明細; }
    // Keys as the window system delivers them: each to whatever has the focus at that moment.
    void press(Qt::Key key) { QTest::keyClick(screen->windowHandle(), key); }
    void type(char ch) {
        // Pending events run first, so a focus change or editor opening still queued is done
        // before the key picks its target.
        QCoreApplication::processEvents();
        QTest::keyClick(screen->windowHandle(), ch);
    }
    // The text line of the box or cell editor that has the focus.
    static QLineEdit* focusedLine() {
        QWidget* focus = QApplication::focusWidget();
        auto* combo = qobject_cast<QComboBox*>(focus);
        // A cell with a drop-down puts the focus on a combo box, whose text sits in its inner line
        // edit; other editors are line edits themselves. With neither focused the result is
        // nullptr.
        return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(focus);
    }
    // Opens the editor of a cell with `text` typed into it.
    QLineEdit* startEdit(int row, int col, const QString& text) {
        // The editor is found through the focus, so the grid must hold it before the cell is
        // opened.
        grid()->setFocus();
        grid()->setRow(row);
        grid()->setCol(col);
        grid()->edit(grid()->currentIndex());
        QLineEdit* line = focusedLine();
        if (line) line->setText(text);
        return line;
    }
    QLineEdit* cellEditor() {
        QLineEdit* line = focusedLine();
        // Tells an editor inside the grid from a box elsewhere on the screen that happens to have
        // the focus.
        return grid()->isAncestorOf(line) ? line : nullptr;
    }

    // Members are destroyed in reverse order: the screen goes first, while the lookups, shell and
    // context it was built on still exist.
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    ScriptedLookups lookups;
    std::unique_ptr<Uden> screen;
};

TEST_F(UdenGridKeysTest, a_lookup_left_with_esc_from_an_open_cell_keeps_what_was_typed) {
    // The lookup's dialog closes the cell editor while it is open; the key that opened it
    // and the next one typed must reach live controls.
    struct Case {
        int col;
        const char* typed;
        const char* shown;
        Qt::Key key;
        QWidget* focusAfter;
    };
    // F3 in the name cell asks for a product and leaves the typing in the grid; F4 in the quantity
    // cell asks for a customer and moves it to the customer name box.
    const Case cases[] = {{1, "りんご", "りんご", Qt::Key_F3, grid()},
                          {4, "3", "3.00", Qt::Key_F4, screen->ui().customer.cmb顧客名}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        // Both counters restart for each case, and their sum is checked, so a call to the wrong
        // lookup counts as well.
        lookups.productLookups = lookups.customerLookups = 0;
        ASSERT_NE(startEdit(0, c.col, u(c.typed)), nullptr);
        press(c.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(lookups.productLookups + lookups.customerLookups, 1) << "one lookup per key";
        EXPECT_EQ(grid()->text(0, c.col), u(c.shown));
        // The digit shows where the focus ended: an editor that had been closed would not receive
        // it.
        type('5');
        QLineEdit* box = focusedLine();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(c.focusAfter->isAncestorOf(box));
        EXPECT_TRUE(box->text().endsWith(u'5'));
        EXPECT_EQ(lookups.productLookups + lookups.customerLookups, 1);
        if (c.col == 1) {
            EXPECT_EQ(grid()->value(0, 3).toString(), u("個")) << "the name went through the rules";
        }
    }
}

TEST_F(UdenGridKeysTest, a_product_taken_from_an_open_cell_fills_the_line_once) {
    lookups.products = {lookup::ProductChoice{u("みかん"), u("果物"), u("袋"), Money::fromYen(300),
                                              false, u("みかん"), false}};
    // The typed text is just the start of another name, so the choice has to replace it and not be
    // overwritten when the editor closes.
    ASSERT_NE(startEdit(0, 1, u("りん")), nullptr);
    press(Qt::Key_F3);
    EXPECT_EQ(lookups.productLookups, 1);
    EXPECT_EQ(grid()->value(0, 1).toString(), u("みかん"));
    EXPECT_EQ(grid()->col(), 4) << "the cursor waits in the quantity";
    type('2');
    ASSERT_NE(cellEditor(), nullptr) << "typing goes on in the quantity cell";
    EXPECT_EQ(cellEditor()->text(), u("2"));
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(lookups.productLookups, 1);
    // 2 at the chosen price of 300 gives 600, so the price came from the choice along with the
    // name.
    EXPECT_EQ(Money::fromVariant(grid()->value(0, 6)), Money::fromYen(600));
}

TEST_F(UdenGridKeysTest, a_customer_lookup_from_the_grid_runs_once_and_fills_the_customer) {
    lookups.customers = {lookup::CustomerChoice{u("山田商店"), u("")}};
    grid()->setFocus();
    grid()->setRow(0);
    grid()->setCol(4);
    press(Qt::Key_F4);
    QCoreApplication::processEvents();
    EXPECT_EQ(lookups.customerLookups, 1);
    EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), u("山田商店"));
}

TEST_F(UdenGridKeysTest, enter_in_the_last_customer_boxes_goes_to_the_product_name_of_the_line) {
    for (widgets::TextBox* box : {screen->ui().customer.txt住所2, screen->ui().customer.txtMail}) {
        SCOPED_TRACE(box->objectName().toStdString());
        grid()->setRow(2);
        grid()->setCol(0);  // the line number, which takes no typing
        // A box on a hidden tab page cannot take the focus, so the page that contains it is raised
        // first.
        for (int i = 0; i < screen->ui().customer.SSTab1->count(); ++i)
            if (screen->ui().customer.SSTab1->widget(i)->isAncestorOf(box))
                screen->ui().customer.SSTab1->setCurrentIndex(i);
        box->setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), grid());
        EXPECT_EQ(grid()->row(), 2);
        EXPECT_EQ(grid()->col(), 1);
        // What the operator types next is the line's product.
        type('x');
        ASSERT_NE(cellEditor(), nullptr);
        // Replaces the x, which served to prove that plain typing opens the editor.
        cellEditor()->setText(u("りんご"));
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid()->value(2, 1).toString(), u("りんご"));
        EXPECT_EQ(grid()->value(2, 3).toString(), u("個"));
    }
}

}  // namespace
}  // namespace rivo::slip
