// The maintenance screen in a real window: a bulk deletion as the operator sees it.
#include <gtest/gtest.h>

#include "core/ui/appshell.h"
#include "maintenance/ui/hosyu.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "support/activewindow.h"
#include "support/busypanelwatch.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/nolookups.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "support/xinput.h"

namespace rivo::maintenance {
namespace {

// Clicks one bulk deletion twice, first declined and then accepted. The busy panel may appear only
// in the second run, and it is gone again by the time the click returns, so a watch has to record
// what it showed.
TEST(HosyuWindow, bulk_deletions_show_the_busy_panel_once_the_question_is_answered) {
    test::TestContext t;
    t->settings.EraDisplaySetting = QStringLiteral("西暦");
    test::insertRow(t.ctx(), {.billName = QStringLiteral("田中"),
                              .at = QDateTime(QDate(2004, 5, 6), QTime(9, 0)),
                              .slip = 5,
                              .amount = test::yen(100),
                              .balance = test::yen(100)});
    // The ledger row above carries slip 5, so a header with the same number has to exist for it.
    test::insertHeader(t.ctx(), 5, QStringLiteral("U"));
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
    Hosyu w(shell, lookups);
    test::bringForward(&w);
    widgets::PictureButton* allSlips = w.cmd一括削除[1];
    // Finds the page by asking which one contains the button, so the test does not depend on the
    // page order. The button must be visible before it can be clicked.
    for (int i = 0; i < w.SSTab1->count(); ++i)
        if (w.SSTab1->widget(i)->isAncestorOf(allSlips)) w.SSTab1->setCurrentIndex(i);
    ASSERT_TRUE(allSlips->isVisible());
    test::BusyPanelWatch watch(w.CnEntryMsg);
    const auto click = [&] { test::clickAt(allSlips, allSlips->rect().center(), Qt::LeftButton); };

    t.messages().answer(false);
    click();
    EXPECT_TRUE(watch.seen.isEmpty()) << "declined: no work, no panel";
    EXPECT_EQ(test::ledgerRows(t.ctx()).size(), 1);

    t.messages().shown.clear();
    t.messages().answer(true);
    click();
    // Exactly one text was shown during the work, the deletion notice.
    EXPECT_EQ(watch.seen, QStringList{QStringLiteral("削除中です･･･")});
    EXPECT_FALSE(w.CnEntryMsg->isVisible());
    EXPECT_EQ(t.messages().shown.size(), 2);  // the question and the completion
    EXPECT_TRUE(test::ledgerRows(t.ctx()).isEmpty());
    // The deletion wording must not stay behind: the panel goes back to its loading text.
    EXPECT_EQ(w.CnEntryMsg->text(), QStringLiteral("読込み中です･･･"));
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

}  // namespace
}  // namespace rivo::maintenance
