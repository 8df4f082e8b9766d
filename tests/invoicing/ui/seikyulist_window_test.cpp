// The invoice list in a real window: a long print run seen as the operator sees it.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "invoicing/ui/seikyulist.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/picturebutton.h"
#include "seikyulistfixture.h"
#include "support/busypanelwatch.h"
#include "support/xinput.h"

using namespace rivo;

namespace {

class SeikyuListWindowTest : public test::SeikyuListScreen {};

TEST_F(SeikyuListWindowTest, batch_invoices_show_the_busy_panel_with_how_far_they_are) {
    invoicing::SeikyuList& w = open();
    w.txt開始->setValue(QDate(2005, 10, 21));
    w.txt終了->setValue(QDate(2005, 11, 20));
    w.cmd読込->click();
    tick({"A", "B"});
    test::BusyPanelWatch watch(w.lblMsg);
    const auto click = [](QWidget* b) { test::clickAt(b, b->rect().center(), Qt::LeftButton); };
    click(w.cmd印刷);
    click(w.opt印刷選択[0]);
    click(w.cmd実行印刷);
    EXPECT_EQ(target.printed.size(), 2);
    EXPECT_EQ(watch.seen,
              (QStringList{"印刷中です･････", "印刷中です･････  1 / 2", "印刷中です･････  2 / 2"}));
    EXPECT_FALSE(w.lblMsg->isVisible());
    // The panel keeps its own words for the next read.
    watch.seen.clear();
    click(w.cmd読込);
    EXPECT_EQ(watch.seen, QStringList{"読み込み中です･････"});
}

}  // namespace
