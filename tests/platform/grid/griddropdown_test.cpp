/*
 * Opens a cell's drop-down in a shown grid and inspects the popup's table: its headings, widths,
 * formatted texts and alignment. The fixture supplies the work tables, and its dropDown() binds
 * the grid to the list under test and hands back the open combo box, from which a test reaches the
 * view and then the model.
 */
#include "platform/grid/griddropdown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

#include "platform/grid/datagrid.h"
#include "support/testcontext.h"

using namespace rivo;
using grid::GridDropDown;

namespace {

// A grid line whose 品名 cell drops down a product list, as the operator opens it.
class GridDropDownTest : public ::testing::Test {
protected:
    // The one NULL line is there to give the grid a cell to edit; the products give the list one
    // price to format and one price of 0.
    void SetUp() override {
        ASSERT_TRUE(db().exec(R"(CREATE TABLE "w明細" ("品名" TEXT))"));
        ASSERT_TRUE(db().exec(R"(INSERT INTO "w明細" VALUES (NULL))"));
        ASSERT_TRUE(
            db().exec(R"(CREATE TABLE "w商品" ("名称" TEXT, "単位" TEXT, "単価" NUMERIC))"));
        ASSERT_TRUE(
            db().exec(R"(INSERT INTO "w商品" VALUES ('りんご', '個', 1200), ('切手', '枚', 0))"));
    }
    db::Database& db() { return tc->WorkDb; }
    // Opens the cell's editor with `dd` as its list and drops the list down.
    QComboBox* dropDown(GridDropDown& dd) {
        grid::GridColumn name = grid::GridColumn::bound("品名", "品名", 4500);
        // The column keeps a pointer to the caller's list, so that list must live as long as the
        // editor is in use.
        name.dropDown = &dd;
        grid.setColumns({name});
        grid.bindTable(db(), "w明細");
        grid.resize(400, 200);
        grid.show();
        grid.setRow(0);
        grid.setCol(0);
        // The editor widget exists only once edit() has run, and it is looked up by the current
        // index, so the cell is made current first.
        grid.edit(grid.currentIndex());
        auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
        // A cell that opened no combo box gives null, which the callers assert on before they go
        // on.
        if (combo) combo->showPopup();
        return combo;
    }

    test::TestContext tc;
    grid::DataGrid grid;
};

TEST_F(GridDropDownTest, list_shows_its_headings_formatted_values_and_no_empty_column) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    GridDropDown dd(db(), "w商品",
                    {{"名称", 3000, "商 品 名"},
                     {"単位", 700, "単位"},
                     {"単価", 1200, "単  価", "#,###", right}},
                    "名称");
    QComboBox* combo = dropDown(dd);
    ASSERT_NE(combo, nullptr);
    auto* view = qobject_cast<QTableView*>(combo->view());
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* list = view->model();
    // Asserted, not just expected, because the loop and the cell checks below index columns 0 to
    // 2.
    ASSERT_EQ(list->columnCount(), 3);
    QStringList headings;
    for (int c = 0; c < 3; ++c) headings << list->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"商 品 名", "単位", "単  価"}));
    EXPECT_TRUE(view->horizontalHeader()->isVisible());
    // The columns fill the list's width: nothing is left over to look like a fourth column.
    EXPECT_EQ(view->horizontalHeader()->length(), view->viewport()->width());
    // Row 0 stores 1200, which the column's format turns into 1,200; row 1 stores 0, for which the
    // same format leaves no digit.
    EXPECT_EQ(list->index(0, 2).data().toString(), "1,200");
    EXPECT_EQ(list->index(1, 2).data().toString(), "") << "#,### shows 0 blank";
    EXPECT_EQ(list->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), right);
    EXPECT_EQ(dd.value(0, 2).toInt(), 1200) << "a pick takes the stored value, not the text";
    combo->hidePopup();
}

TEST_F(GridDropDownTest, list_without_headings_shows_none) {
    GridDropDown dd(db(), "w商品", {{"名称", 3000}, {"単位", 700}}, "名称");
    // Columns given without a third item have no heading, and a list with no captions at all hides
    // its header row.
    EXPECT_TRUE(dd.captions().isEmpty());
    QComboBox* combo = dropDown(dd);
    ASSERT_NE(combo, nullptr);
    auto* view = qobject_cast<QTableView*>(combo->view());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->horizontalHeader()->isVisible());
    combo->hidePopup();
}

}  // namespace
