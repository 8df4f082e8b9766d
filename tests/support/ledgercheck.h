#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include "core/context.h"
#include "core/roundamount.h"

namespace rivo::test {

// The state every posting must leave the ledger in, checked from the stored rows alone, with
// its own arithmetic (never the program's walk or tax step). Every posting test ends with
// EXPECT_TRUE(ledgerConsistent(ctx)); the result lists each row that is out of line.
//
// - Balances: each `残高` equals a walk from the target's first row in LedgerOrder, from 0.
// - Invoice-period tax: a kind-15 row's period runs from the day after its target's previous
//   kind-15 row to its own date. Every taxable "請求書" line lies in exactly one period (the
//   lines after a target's last row only while no tax is due on them), no two periods of a
//   target overlap (no two rows on one date), and each row holds the tax of its period's lines
//   at the rate of each line's date (summed per rate, each sum rounded once by the target's
//   rounding: its master row's 税端数, else the settings', else 切り捨て). A row that bills
//   outer tax is named "　消費税". A test that changes a target's 税端数 names the roundings its
//   rows may still hold: a stored row keeps its amount until one of its lines changes.
// - Headers: every header has ledger rows, and every slip number (other than opening balances
//   and payment slips) exactly one header.
::testing::AssertionResult ledgerConsistent(core::Context& ctx);
::testing::AssertionResult ledgerConsistent(core::Context& ctx,
                                            const QList<core::RoundingMode>& earlierRoundings);

// The parts, for tests that build a partial ledger on purpose (rows without headers, one
// walked target among stale ones). A null name checks every target.
::testing::AssertionResult balancesWalked(core::Context& ctx, const QString& billName = QString(),
                                          const QString& billGroup = QStringLiteral(""));
::testing::AssertionResult invoiceTaxRowsMatchPeriods(core::Context& ctx);
::testing::AssertionResult invoiceTaxRowsMatchPeriods(
    core::Context& ctx, const QList<core::RoundingMode>& earlierRoundings);
::testing::AssertionResult headersMatchRows(core::Context& ctx);

}  // namespace rivo::test
