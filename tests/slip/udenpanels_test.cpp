/*
 * Drives a real slip screen through its own widgets and checks what its register panel, its
 * completion message and its product drop-down show. Before each test the fixture sets up the
 * settings, builds a new screen over a test context and scripted lookups, and brings it forward.
 * The tests then click buttons or open a cell editor, and read the outcome from widget geometry,
 * the messages recorded by the context and rows in its database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

#include "core/messages/messagesink.h"
#include "core/ui/appshell.h"
#include "ledgerfixture.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "slip/sliplinetable.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenregisterpanel.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "udenfixture.h"

namespace rivo::slip {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Passes each message on to the scripted operator and notes whether the slip's busy panel
// was still on screen when it came.
struct BusyWatch : core::MessageSink {
    BusyWatch(core::MessageSink& next, const Uden& screen) : next(next), screen(screen) {}
    bool show(const core::Message& m) override {
        // Sampled before forwarding, so the entry is the panel's state at the moment the message
        // arrives, whatever the next sink then does.
        busyShown << screen.ui().CnEntryMsg->isVisible();
        return next.show(m);
    }
    // Both references are borrowed: the sink and the screen must outlive this watch.
    core::MessageSink& next;
    const Uden& screen;
    QList<bool> busyShown;
};

class UdenPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseSlipScreenSettings(t);
        t->settings.InvoicePaperSetting = u("B-610");
        screen = std::make_unique<Uden>(shell, lookups);
        bringForward(screen.get());
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // The cast is unchecked, so the caller must pass a widget that really is a PictureButton.
    static void click(QWidget* button) { static_cast<widgets::PictureButton*>(button)->click(); }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    ScriptedLookups lookups;
    // Declared last and so destroyed first, while the shell and lookups it was built with still
    // exist.
    std::unique_ptr<Uden> screen;
};

// The slip paper stands inside the register panel, below its two rows of choices, so the
// shared panel must take the slip screen's taller height.
TEST_F(UdenPanelsTest, register_panel_holds_the_slip_paper_below_its_choices) {
    Uden& w = *screen;
    w.ui().cmd登録->click();
    ASSERT_TRUE(w.ui().SelEnt->isVisible());
    const QRect inside = w.ui().SelEnt->rect();
    const QRect paper = w.ui().cmb売上伝票用紙->geometry();
    // geometry() is in the parent's coordinates and rect() in the panel's own, so the comparisons
    // below mean something only with this parent.
    EXPECT_EQ(w.ui().cmb売上伝票用紙->parentWidget(), w.ui().SelEnt);
    EXPECT_TRUE(inside.contains(paper)) << "the paper combo is not cut off";
    EXPECT_GT(paper.top(),
              w.ui().SelEnt->button(core::RegisterChoicePanel::Close)->geometry().bottom());
}

TEST_F(UdenPanelsTest, registering_shows_its_completion_after_the_busy_panel_is_gone) {
    Uden& w = *screen;
    w.ui().customer.cmb顧客名->setText(u("山田商店"));
    // The line is written straight to the work database, so the grid has to be refreshed to pick
    // it up.
    ASSERT_TRUE(WriteSlipLines(t->WorkDb, {pricedLine(u("りんご"), 2, 100)}));
    w.ui().Grid明細->refresh();
    // Wraps the scripted operator before replacing it as the context's sink; messages still reach
    // it and can be read from its record.
    BusyWatch watch(t.messages(), w);
    t->messages = &watch;

    w.ui().cmd登録->click();
    click(w.registerPanel().choiceButton(UdenRegisterPanel::Register));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].kind, u("完了"));
    // Equality with a one-entry list checks two things: a single message passed through, and the
    // panel was hidden by then.
    EXPECT_EQ(watch.busyShown, QList<bool>{false});
    EXPECT_EQ(test::countRows(t.ctx(), u("顧客元帳"), u("\"伝票番号\" = 1")), 2) << "line and tax";
    EXPECT_EQ(t->messages, &watch);
}

TEST_F(UdenPanelsTest, product_drop_down_shows_its_three_headings) {
    grid::DataGrid* g = screen->ui().Grid明細;
    g->setFocus();
    g->setRow(0);
    g->setCol(1);
    // The row and column must be set first, since the editor is opened on, and then looked up by,
    // the current index.
    g->edit(g->currentIndex());
    auto* combo = qobject_cast<QComboBox*>(g->indexWidget(g->currentIndex()));
    ASSERT_NE(combo, nullptr);
    auto* list = qobject_cast<QTableView*>(combo->view());
    ASSERT_NE(list, nullptr);
    QStringList headings;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        headings << list->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{u("商 品 名"), u("単位"), u("単  価")}));
    EXPECT_FALSE(list->horizontalHeader()->isHidden());
    g->cancelEdit();
}

}  // namespace
}  // namespace rivo::slip
