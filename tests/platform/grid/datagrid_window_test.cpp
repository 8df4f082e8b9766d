#include <gtest/gtest.h>

#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "support/activewindow.h"
#include "support/testcontext.h"
#include "support/xinput.h"

using namespace rivo;
using grid::DataGrid;
using grid::GridColumn;
using test::Keys;

namespace {

// An empty work table of lines bound to a grid that appends lines, in a real window.
class DataGridWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        db().exec(R"(CREATE TABLE "w明細" ("名称" TEXT, "数量" TEXT, "単位" TEXT))");
        grid.setColumns({GridColumn::bound("名称", "品名", 2000), GridColumn::bound("数量", "数量"),
                         GridColumn::bound("単位", "単位")});
        grid.bindTable(db(), "w明細");
        grid.setAllowAddNew(true);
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
    DataGrid grid;
};

// Lines typed with no pause, Enter after each cell: every first character opens the cell's
// editor and is kept, every line lands in its own row.
TEST_F(DataGridWindowTest, lines_typed_ahead_land_in_their_cells_in_order) {
    const int lines = 30;
    Keys keys;
    for (int i = 0; i < lines; ++i)
        keys << QStringLiteral("中村商店%1").arg(i) << Qt::Key_Return << QString::number(i + 0.5)
             << Qt::Key_Return << "本" << Qt::Key_Return;
    test::typeAhead(keys);
    const QStringList stored = rows();
    ASSERT_EQ(stored.size(), lines);
    for (int i = 0; i < lines; ++i)
        EXPECT_EQ(stored.at(i), QStringLiteral("中村商店%1|%2|本").arg(i).arg(i + 0.5));
}

}  // namespace
