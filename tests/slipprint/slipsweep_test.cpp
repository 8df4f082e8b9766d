/*
 * Prints one long slip on six papers in turn and checks each recorded page. The fixture prepares
 * the slip once, and the test changes only the paper name between runs, so the papers share the
 * same data and print target.
 */
#include <gtest/gtest.h>

#include "layouts/frame/printcontext.h"
#include "longslip.h"
#include "platform/report/recordingprinttarget.h"
#include "slip/slipworktables.h"
#include "slipprint/deliveryslipdispatch.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"
#include "support/printcheck.h"
#include "support/testcontext.h"

using namespace rivo;

namespace {

// Every delivery-slip paper printed from a slip at its longest (FillLongSlip): each page must be
// fit to hand out, and every copy shows the company's three banks.
class SlipSweep : public ::testing::Test {
protected:
    // The tables must exist before FillLongSlip updates their rows. EXPECT is used because ASSERT
    // cannot return from a constructor.
    SlipSweep() {
        EXPECT_TRUE(slip::EnsureSlipWorkTables(t->WorkDb));
        EXPECT_TRUE(slip::ClearSlipLines(t->WorkDb));
        test::FillLongSlip(t.ctx(), screen);
    }

    test::TestContext t;
    layouts::PrintContext printContext;
    report::RecordingPrintTarget target;
    // Built from the members above, so it must stay declared after them.
    slipprint::SlipPrinting printing{t.ctx(), printContext, target};
    slipprint::SlipOnScreen screen;
};

TEST_F(SlipSweep, every_delivery_slip_paper_prints_fit_to_hand_out) {
    for (const char* paper : {"D-610", "D-620", "D-630", "D-640", "D-650", "A4白紙"}) {
        SCOPED_TRACE(paper);
        // Drops the previous paper's pages, which would otherwise be checked again under this
        // paper's name.
        target.previews.clear();
        screen.cmb売上伝票用紙 = paper;
        slipprint::Exec納品書印刷(printing, screen, true, true);
        // Without pages the loop below would pass having checked nothing.
        ASSERT_FALSE(target.previews.isEmpty());
        for (int i = 0; i < target.previews.size(); ++i) {
            const QString name = QString("%1_%2").arg(paper).arg(i + 1);
            test::expectFitToHandOut(target.previews[i], test::a4Portrait(), name);
            test::expectEveryBankPrinted(target.previews[i], t->settings, name);
        }
    }
}

}  // namespace
