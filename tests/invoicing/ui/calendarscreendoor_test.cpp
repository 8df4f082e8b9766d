#include "invoicing/ui/calendarscreendoor.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "core/ui/appshell.h"
#include "invoicelistfixture.h"
#include "support/recordinginputmethod.h"

using namespace rivo;

namespace {

// Stands in for the calendar screen's batch load: with a slip number handed over it "prints"
// the slip while it loads, through the dialog only when asked, and leaves the outcome.
class StandInCalInput : public QWidget {
public:
    StandInCalInput(core::Context& ctx, QStringList& printed, QList<bool>& answers) {
        core::Handover& h = ctx.handover;
        // A screen opened without a slip number or without auto print leaves the outcome alone.
        if (h.BatchCalendarSlipNo.isEmpty() || !h.BatchAutoPrint) return;
        // An answer is used up only when the dialog is asked for, and with no answers left the
        // dialog counts as accepted. A "*" after the number marks a slip printed through the
        // dialog.
        const bool cancelled = h.ShowPrintDialog && !answers.isEmpty() && !answers.takeFirst();
        if (!cancelled) printed << h.BatchCalendarSlipNo + (h.ShowPrintDialog ? "*" : "");
        h.BatchCalendarOutcome = cancelled ? core::Handover::BatchOutcome::Cancelled
                                           : core::Handover::BatchOutcome::Printed;
    }
};

class CalendarScreenDoorTest : public ::testing::Test, public test::InvoiceListFixture {
protected:
    void SetUp() override {
        shell.addScreen("CalInput", [this](core::AppShell&) {
            ++loads;
            return new StandInCalInput(t.ctx(), printed, answers);
        });
        // Gives 甲 slip 7 and 乙 slip 8, both inside the run's period.
        for (const auto& [name, no] : {std::pair{"甲", 7}, {"乙", 8}})
            row({.billName = name,
                 .at = test::on(2005, 11, 1),
                 .slip = no,
                 .amount = test::yen(1),
                 .origin = "C"});
    }
    invoicing::CalendarRunResult runFor(const QList<invoicing::BillTarget>& targets) {
        invoicing::CalendarScreenDoor door(shell);
        return invoicing::Prn一括請求書710(t.ctx(), panel.txt開始, panel.txt終了, targets, door);
    }

    // Declared before the shell, which takes it by reference, so it is built first and destroyed
    // last.
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    QStringList printed;
    QList<bool> answers;
    int loads = 0;
};

TEST_F(CalendarScreenDoorTest, each_slip_loads_a_fresh_screen_and_closes_it) {
    EXPECT_EQ(runFor({{"甲", ""}, {"乙", ""}}), invoicing::CalendarRunResult::Done);
    // The dialog appears for the first slip only; slip 8 follows without asking.
    EXPECT_EQ(printed, (QStringList{"7*", "8"}));
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(shell.windows.isLoaded("CalInput"));

    // Opened later, e.g. from the sales list, the screen is at rest and prints nothing.
    shell.showScreen("CalInput");
    EXPECT_EQ(printed.size(), 2);
    // The screen shown above is still open, and the run stops without printing.
    EXPECT_EQ(runFor({{"甲", ""}}), invoicing::CalendarRunResult::CalendarOpen);
    EXPECT_EQ(printed.size(), 2);
}

TEST_F(CalendarScreenDoorTest, a_cancelled_dialog_ends_the_run) {
    // The refusal comes at slip 7, so the screen for slip 8 is never loaded. The dialog flag must
    // be true again afterwards, ready for the next run.
    answers = {false};
    EXPECT_EQ(runFor({{"甲", ""}, {"乙", ""}}), invoicing::CalendarRunResult::Cancelled);
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(t->handover.ShowPrintDialog);
}

}  // namespace
