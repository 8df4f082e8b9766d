#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "support/activewindow.h"
#include "support/qtwarnings.h"
#include "support/testcontext.h"
#include "support/xinput.h"

using namespace rivo;
using grid::DataGrid;
using grid::GridColumn;
using test::Keys;

namespace {

// An empty work table of lines bound to a grid that appends lines, in a real window: a name
// picked from a drop-down (or typed), a quantity and a unit. As the slip screens do, a name
// fills the line's unit in a step left for after the edit, which also writes the row.
class DataGridWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db().exec(R"(CREATE TABLE "w明細" ("名称" TEXT, "数量" TEXT, "単位" TEXT))"));
        ASSERT_TRUE(db().exec(R"(CREATE TABLE "w商品" ("名称" TEXT))"));
        ASSERT_TRUE(db().exec(R"(INSERT INTO "w商品" VALUES ('牛乳'))"));
        names = std::make_unique<grid::GridDropDown>(
            db(), "w商品", QList<grid::GridDropDown::Column>{{"名称", 1500}}, "名称");
        GridColumn name = GridColumn::bound("名称", "品名", 2000);
        name.dropDown = names.get();
        grid.setColumns(
            {name, GridColumn::bound("数量", "数量"), GridColumn::bound("単位", "単位")});
        grid.bindTable(db(), "w明細");
        grid.setAllowAddNew(true);
        QObject::connect(&grid, &DataGrid::afterColUpdate, [this](int col) {
            if (col != 0) return;
            const int row = grid.row();
            grid.runAfterInput([this, row] {
                if (grid.row() == row) grid.setCurrentValue(2, QStringLiteral("本"));
                grid.commitEdit();
            });
        });
        grid.resize(500, 300);
        test::bringForward(&grid);
        grid.addNewRow();
        grid.setCol(0);
    }

    db::Database& db() { return tc->WorkDb; }
    QStringList rows() {
        QStringList all;
        db::Query q = db().query(R"(SELECT "名称", "数量", "単位" FROM "w明細" ORDER BY rowid)");
        while (q.next())
            all << q.value(0).toString() + '|' + q.value(1).toString() + '|' +
                       q.value(2).toString();
        return all;
    }

    test::TestContext tc;
    std::unique_ptr<grid::GridDropDown> names;
    DataGrid grid;
};

// Lines typed with no pause, Enter after each cell: the first character of each cell opens
// its editor and is kept, each name's step fills its own line before the next key is taken,
// and no editor is committed to the grid after it was closed.
TEST_F(DataGridWindowTest, lines_typed_ahead_land_in_their_cells_in_order) {
    const int lines = 30;
    Keys keys;
    for (int i = 0; i < lines; ++i)
        keys << (i % 2 ? QStringLiteral("牛乳") : QStringLiteral("中村商店%1").arg(i))
             << Qt::Key_Return << QString::number(i + 0.5) << Qt::Key_Return << Qt::Key_Return;
    test::QtWarnings warnings;
    test::typeAhead(keys);
    QStringList expected;
    for (int i = 0; i < lines; ++i)
        expected << (i % 2 ? QStringLiteral("牛乳") : QStringLiteral("中村商店%1").arg(i)) +
                        QStringLiteral("|%1|本").arg(i + 0.5);
    EXPECT_EQ(rows().join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(warnings.all().filter("does not belong").join('\n').toStdString(), "");
}

// A click on the cell that already is the current one opens its editor on what the cell holds,
// once no second click has followed.
TEST_F(DataGridWindowTest, a_click_on_the_current_cell_opens_its_editor_on_its_text) {
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return);
    grid.setRow(0);
    grid.setCol(2);
    const QRect cell = grid.visualRect(grid.currentIndex());
    test::clickAt(grid.viewport(), cell.center(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return grid.indexWidget(grid.currentIndex()); }));
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("本"));
    grid.cancelEdit();
}

}  // namespace

// Text typed into a drop-down cell and left there, whether the list completes it or it names an
// entry exactly, is the operator's until the cell is committed or cancelled; the text the editor
// opened with is not.
TEST_F(DataGridWindowTest, text_typed_into_a_drop_down_cell_counts_as_typed) {
    for (const char* typed : {"牛", "牛乳", "中村"}) {
        SCOPED_TRACE(typed);
        grid.setCol(0);
        test::typeAhead(Keys() << typed);
        ASSERT_NE(grid.indexWidget(grid.currentIndex()), nullptr);
        EXPECT_TRUE(grid.hasTypedEdit());
        grid.cancelEdit();
        EXPECT_FALSE(grid.hasTypedEdit());
    }
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return);
    grid.setRow(0);
    grid.setCol(0);
    grid.edit(grid.currentIndex());
    ASSERT_NE(grid.indexWidget(grid.currentIndex()), nullptr);
    EXPECT_FALSE(grid.hasTypedEdit());
    grid.cancelEdit();
}
