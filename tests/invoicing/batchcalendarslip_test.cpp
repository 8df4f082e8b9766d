/*
 * Checks the batch run that prints the calendar slips of the chosen billing targets, with a fake
 * screen standing in for the real one. The run and the screen talk through the context's
 * hand-over: the run writes the slip number and print flags there and opens the screen, which
 * leaves its outcome in the same place. Each test starts the run through runFor, then compares its
 * result, the openings the screen recorded and the values left in the hand-over.
 */
#include <gtest/gtest.h>

#include "invoicelistfixture.h"
#include "invoicing/batchcalendarslips.h"

using namespace rivo;
using BatchPrintResult = core::Handover::BatchOutcome;
using invoicing::CalendarRunResult;

namespace {

// The calendar screen as the run sees it: records the hand-over values each opening finds and
// answers with the next outcome (printed when none is queued).
class FakeCalendar : public invoicing::CalendarSlipScreen {
public:
    explicit FakeCalendar(core::Context& ctx) : m_ctx(ctx) {}
    bool isOpen() const override { return open; }
    void openAndClose() override {
        const core::Handover& h = m_ctx.handover;
        seen << QStringLiteral("%1 %2 %3")
                    .arg(h.BatchCalendarSlipNo)
                    .arg(h.BatchAutoPrint ? "auto" : "-")
                    .arg(h.ShowPrintDialog ? "dialog" : "-");
        // The run learns from this field how the slip ended, so every opening has to set it.
        // Queued outcomes are used up from the front; a failing slip must be queued as None, since
        // an empty queue answers Printed.
        m_ctx.handover.BatchCalendarOutcome =
            outcomes.isEmpty() ? BatchPrintResult::Printed : outcomes.takeFirst();
    }
    bool open = false;
    QStringList seen;
    QList<BatchPrintResult> outcomes;

private:
    core::Context& m_ctx;
};

class BatchCalendarSlips : public ::testing::Test, public test::InvoiceListFixture {
protected:
    void SetUp() override {
        // Slips 30 and 31 lie on the first and the last second of the period 2005-10-21 to
        // 2005-11-20 and 32 one second past it, so both edges are tested. Slips 40 and 41 differ
        // in group alone, and 50 has another origin.
        slip("甲", "", 30, test::on(2005, 10, 21, 0, 0, 0));
        slip("甲", "", 31, test::on(2005, 11, 20, 23, 59, 59));
        slip("甲", "", 32, test::on(2005, 11, 21, 0, 0, 0));
        slip("乙", "X", 40, test::on(2005, 11, 1));
        slip("乙", "", 41, test::on(2005, 11, 1));
        slip("丙", "", 50, test::on(2005, 11, 1), "U");
    }
    void slip(const QString& name, const QString& group, qint64 no, const QDateTime& at,
              const QString& origin = "C") {
        row({.billName = name,
             .billGroup = group,
             .at = at,
             .slip = no,
             .amount = test::yen(1),
             .origin = origin});
    }
    // The period is taken from the panel at each call, so a test can blank a date beforehand.
    CalendarRunResult runFor(const QList<invoicing::BillTarget>& targets) {
        return invoicing::Prn一括請求書710(
            t.ctx(), panel.txt開始, panel.txt終了, targets, screen, [this](int done, int total) {
                progress << QStringLiteral("%1/%2").arg(done).arg(total);
            });
    }
    // The hand-over outlives the run: a number or flag left in it would still be there at the
    // screen's next opening.
    void expectAtRest() {
        const core::Handover& h = t->handover;
        EXPECT_EQ(h.BatchCalendarSlipNo, "");
        EXPECT_FALSE(h.BatchAutoPrint);
        EXPECT_TRUE(h.ShowPrintDialog);
    }
    // Takes its context from the fixture's t, which belongs to a base class and is therefore built
    // before this member.
    FakeCalendar screen{t.ctx()};
    QStringList progress;  // how far the run said it was, target by target
};

// 丙 has nothing to print and still counts as 1/3. The dialog flag goes with the first slip opened,
// 30, and not with the first target.
TEST_F(BatchCalendarSlips, every_slip_of_the_period_by_number_one_dialog) {
    EXPECT_EQ(runFor({{"丙", ""}, {"甲", ""}, {"乙", "X"}}), CalendarRunResult::Done);
    EXPECT_EQ(screen.seen, (QStringList{"30 auto dialog", "31 auto -", "40 auto -"}))
        << "a sales slip is no calendar slip; the group is matched exactly";
    EXPECT_EQ(progress, (QStringList{"1/3", "2/3", "3/3"}));
    expectAtRest();
}

// A cancel ends the run silently, a None outcome with one message. In the second run 30 prints and
// 31 fails, so 41 of the next target is not reached.
TEST_F(BatchCalendarSlips, cancel_or_failure_ends_the_run) {
    screen.outcomes = {BatchPrintResult::Cancelled};
    EXPECT_EQ(runFor({{"甲", ""}, {"乙", ""}}), CalendarRunResult::Cancelled);
    EXPECT_EQ(screen.seen.size(), 1);
    expectAtRest();
    EXPECT_TRUE(t.messages().shown.isEmpty());

    screen.seen.clear();
    screen.outcomes = {BatchPrintResult::Printed, BatchPrintResult::None};
    EXPECT_EQ(runFor({{"甲", ""}, {"乙", ""}}), CalendarRunResult::Failed);
    EXPECT_EQ(screen.seen.size(), 2);
    ASSERT_EQ(t.messages().shown.size(), 1);
    expectAtRest();
}

TEST_F(BatchCalendarSlips, an_open_calendar_screen_prints_nothing) {
    screen.open = true;
    EXPECT_EQ(runFor({{"甲", ""}}), CalendarRunResult::CalendarOpen);
    EXPECT_TRUE(screen.seen.isEmpty());
    EXPECT_EQ(t.messages().shown.size(), 1);
    expectAtRest();
}

TEST_F(BatchCalendarSlips, nothing_ticked_or_no_period_opens_nothing) {
    EXPECT_EQ(runFor({}), CalendarRunResult::Done);
    // A blank start date is treated as nothing to do, not as a failure.
    panel.txt開始.reset();
    EXPECT_EQ(runFor({{"甲", ""}}), CalendarRunResult::Done);
    EXPECT_TRUE(screen.seen.isEmpty());
    expectAtRest();
}

}  // namespace
