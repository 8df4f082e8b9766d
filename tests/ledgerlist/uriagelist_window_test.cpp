// The sales list in a real window, in the program's fonts.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "core/ui/appshell.h"
#include "ledgerlist/ui/uriagelist.h"
#include "platform/grid/datagrid.h"
#include "salesledgerfixture.h"
#include "support/activewindow.h"
#include "support/nolookups.h"
#include "support/recordinginputmethod.h"

namespace rivo::test {
namespace {

class UriageListWindowTest : public SalesLedgerTest {
protected:
    RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    NoLookups lookups;
};

// Whatever the font comes out as on the machine (here one a size up), the slip names show whole,
// and their column in sight: its right edge is inside the grid before any scrolling.
TEST_F(UriageListWindowTest, every_slip_name_shows_whole) {
    add({.customer = QStringLiteral("本店"),
         .at = at(5, 2),
         .slip = 11,
         .product = "b",
         .qty = 1,
         .price = 300,
         .amount = 300});
    add({.customer = QStringLiteral("本店"),
         .at = at(5, 3, 23, 59, 59),
         .slip = 9999999,
         .kind = 21,
         .product = QStringLiteral("現金"),
         .paid = 200});
    walkAll();
    t->handover.HandoverCustomer = QStringLiteral("本店");
    t->handover.HandoverGroup = QStringLiteral("");
    t->handover.HandoverDate = QDate(2024, 5, 10);
    ledgerlist::UriageList screen(shell, lookups);
    grid::DataGrid* g = screen.Grid売上一覧;
    QFont larger = g->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    g->setFont(larger);
    bringForward(&screen);
    const int slipName = g->columnIndex(QStringLiteral("伝票名"));
    QStringList names;
    for (int r = 0; r < g->rowCount(); ++r) {
        const QModelIndex cell = g->model()->index(r, slipName);
        if (g->text(r, slipName).isEmpty()) continue;
        names << g->text(r, slipName);
        EXPECT_GE(g->visualRect(cell).width(), g->sizeHintForIndex(cell).width())
            << g->text(r, slipName).toStdString();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("売上伝票")));
    EXPECT_TRUE(names.contains(QStringLiteral("入金伝票")));
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
    EXPECT_LE(g->columnViewportPosition(slipName) + g->columnWidth(slipName),
              g->viewport()->width());
    const int name = g->columnIndex(QStringLiteral("商品名"));
    ASSERT_GE(name, 0);
    for (int r = 0; r < g->rowCount(); ++r) {
        const QModelIndex cell = g->model()->index(r, name);
        EXPECT_GE(g->visualRect(cell).width(), g->sizeHintForIndex(cell).width())
            << "the names still show whole";
    }
}

}  // namespace
}  // namespace rivo::test
