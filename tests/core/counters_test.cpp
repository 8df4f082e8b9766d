/*
 * Checks the counters behind SlipNoCounter and ReceiptNoCounter, where Get proposes the stored
 * number plus one and Set records a number that was used. The calls within a test build on each
 * other, so each expected value depends on the Set calls before it and their order cannot be
 * changed freely.
 */
#include "core/counters.h"

#include <gtest/gtest.h>

#include "support/testcontext.h"

using rivo::core::CounterOp;
using rivo::core::ReceiptNoCounter;
using rivo::core::SlipNoCounter;
using rivo::test::TestContext;

namespace {
const QString kSlip = QStringLiteral("売伝番号");
}

TEST(Counters, get_proposes_next_and_set_only_raises) {
    TestContext t;
    auto& ctx = t.ctx();
    EXPECT_EQ(SlipNoCounter(ctx, kSlip, CounterOp::Get), QStringLiteral("1"));
    // Asking twice gives the same number: Get reserves nothing, and only Set moves the counter.
    EXPECT_EQ(SlipNoCounter(ctx, kSlip, CounterOp::Get), QStringLiteral("1"));
    SlipNoCounter(ctx, kSlip, CounterOp::Set, QStringLiteral("120"));
    EXPECT_EQ(SlipNoCounter(ctx, kSlip, CounterOp::Get), QStringLiteral("121"));
    // 100 is below the stored 120 and is ignored; taking it over would propose 101 and hand out
    // used numbers again.
    SlipNoCounter(ctx, kSlip, CounterOp::Set, QStringLiteral("100"));
    EXPECT_EQ(SlipNoCounter(ctx, kSlip, CounterOp::Get), QStringLiteral("121"));
    // Empty and non-numeric text leave the counter alone instead of being read as 0.
    SlipNoCounter(ctx, kSlip, CounterOp::Set, QStringLiteral(""));
    SlipNoCounter(ctx, kSlip, CounterOp::Set, QStringLiteral("abc"));
    EXPECT_EQ(SlipNoCounter(ctx, kSlip, CounterOp::Get), QStringLiteral("121"));
    SlipNoCounter(ctx, kSlip, CounterOp::Set, QStringLiteral("121"));
    EXPECT_EQ(SlipNoCounter(ctx, kSlip, CounterOp::Get), QStringLiteral("122"));

    EXPECT_EQ(ReceiptNoCounter(ctx, CounterOp::Get), QStringLiteral("1"));
    EXPECT_EQ(ReceiptNoCounter(ctx, CounterOp::Set, QStringLiteral("7")), QStringLiteral(""));
    EXPECT_EQ(ReceiptNoCounter(ctx, CounterOp::Get), QStringLiteral("8"));
    // The two counters are kept apart.
    EXPECT_EQ(SlipNoCounter(ctx, kSlip, CounterOp::Get), QStringLiteral("122"));
}

TEST(Counters, set_on_an_empty_counter_stores_the_number_used) {
    TestContext t;
    // No Get comes first, so Set has to cope with a counter that holds nothing yet. It stores 50
    // itself, hence 51 next.
    SlipNoCounter(t.ctx(), kSlip, CounterOp::Set, QStringLiteral("50"));
    EXPECT_EQ(SlipNoCounter(t.ctx(), kSlip, CounterOp::Get), QStringLiteral("51"));
}

TEST(Counters, wrong_kind_gives_empty_and_writes_nothing) {
    TestContext t;
    auto& ctx = t.ctx();
    EXPECT_EQ(SlipNoCounter(ctx, QStringLiteral("領収"), CounterOp::Get), QStringLiteral(""));
    // The kind must match in full: this one is only the beginning of 売伝番号. Had the 9 been stored,
    // the Get below would give 10.
    EXPECT_EQ(SlipNoCounter(ctx, QStringLiteral("売伝"), CounterOp::Set, QStringLiteral("9")),
              QStringLiteral(""));
    EXPECT_EQ(SlipNoCounter(ctx, kSlip, CounterOp::Get), QStringLiteral("1"));
}

TEST(Counters, without_a_settings_row) {
    TestContext t;
    auto& ctx = t.ctx();
    ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral("DELETE FROM \"自社情報\"")));
    EXPECT_EQ(SlipNoCounter(ctx, kSlip, CounterOp::Get), QStringLiteral("1"));
    // With no row even an unknown kind gets "1", so the missing row decides before the kind does.
    // The receipt counter answers with empty text instead, and Set creates no row.
    EXPECT_EQ(SlipNoCounter(ctx, QStringLiteral("x"), CounterOp::Set, QStringLiteral("5")),
              QStringLiteral("1"));
    EXPECT_EQ(ReceiptNoCounter(ctx, CounterOp::Get), QStringLiteral(""));
    EXPECT_EQ(ctx.DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"自社情報\""))->toInt(), 0);
}
