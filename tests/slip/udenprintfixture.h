#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "platform/report/recordingprinttarget.h"
#include "slip/salesslip.h"
#include "slip/ui/uden.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "udenfixture.h"

namespace rivo::slip {

// The slip screen with a recording print target in the shell. A test's SetUp puts its own
// settings and then opens the screen on its slip.
class UdenPrintingTest : public ::testing::Test {
protected:
    // Western dates, tax added per slip and rounded down, and a fixed now; then the screen,
    // brought forward, showing `slip` with its totals.
    void openOn(const SalesSlip& slip) {
        t->settings.EraDisplaySetting = "西暦";
        t->settings.TaxModeSetting = "外税";
        t->settings.TaxRoundingSetting = "切り捨て";
        t->settings.TaxTimingSetting = "伝票";
        t.setNow(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
        shell.printTarget = &target;
        shell.printContext = &print;
        screen = std::make_unique<Uden>(shell, lookups);
        bringForward(screen.get());
        EXPECT_TRUE(screen->showSlip(slip));
        screen->Calc明細();
    }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    ScriptedLookups lookups;
    report::RecordingPrintTarget target;
    layouts::PrintContext print;
    std::unique_ptr<Uden> screen;
};

}  // namespace rivo::slip
