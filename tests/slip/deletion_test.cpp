/*
 * Deletes stored slips and checks three places together: the ledger rows, the slip header and the
 * messages shown. Slips are first stored through registration, so their balances and tax rows come
 * from the real path, and DeleteSlip then either asks and removes or refuses by number. Tests end
 * by checking that the ledger is consistent, since a deletion also has to recompute the rows left
 * behind.
 */
#include <gtest/gtest.h>

#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "ledgerfixture.h"
#include "slip/slipdeletion.h"
#include "slip/slipregistration.h"
#include "support/ledgercheck.h"
#include "support/scriptedmessagesink.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using slip::DeleteOutcome;

namespace {
const QDate kDay(2005, 6, 10);
const QString kYamada = QStringLiteral("山田商店");
}  // namespace

TEST(SlipDeletion, asks_then_removes_the_slip_and_recomputes_the_stored_target) {
    TestContext t;
    ScriptedMessageSink sink;
    t->messages = &sink;
    auto& ctx = t.ctx();
    auto first =
        makeSlip(QStringLiteral("1"), kDay, QStringLiteral("09:00"), kYamada, {{u"A", 1000}});
    // Taxed by invoice period, this slip brings a tax row of its own besides its line, which the
    // deletion has to clear as well.
    first.cmb税処理 = QStringLiteral("請求書");
    ASSERT_EQ(slip::Entry売上伝票(ctx, first), slip::RegisterOutcome::Registered);
    auto second = makeSlip(QStringLiteral("2"), kDay.addDays(1), QStringLiteral("09:00"), kYamada,
                           {{u"B", 300}});
    ASSERT_EQ(slip::Entry売上伝票(ctx, second), slip::RegisterOutcome::Registered);
    // Drops the registration messages, so the counts and indexes below cover the deletions alone.
    sink.shown.clear();

    // The boxes now show another customer; the stored target is what gets recomputed.
    auto shown = first;
    shown.cmb顧客名 = QStringLiteral("別の客");
    sink.answer(false);
    EXPECT_EQ(slip::DeleteSlip(ctx, shown), DeleteOutcome::Cancelled);
    // Line A, line B and the period's tax row; the second slip has an empty tax box and adds no
    // tax row.
    EXPECT_EQ(ledgerRows(ctx).size(), 3);
    sink.answer(true);
    EXPECT_EQ(slip::DeleteSlip(ctx, shown), DeleteOutcome::Deleted);
    const auto rows = ledgerRows(ctx);
    // Both the line and the tax row are gone, and B no longer carries the 1,000 before it: its
    // balance falls from 1,300 to 300.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].product, QStringLiteral("B"));
    EXPECT_EQ(rows[0].balance, yen(300));
    EXPECT_EQ(countRows(ctx, QStringLiteral("顧客元帳ヘッダ"), QStringLiteral("\"伝票番号\" = 1")),
              0);
    // The declined question, the accepted question and the completion, in that order.
    ASSERT_EQ(sink.shown.size(), 3);
    EXPECT_EQ(sink.shown[1].kind, QStringLiteral("伝票確認"));
    EXPECT_EQ(sink.shown[2].kind, QStringLiteral("完了"));

    EXPECT_EQ(slip::DeleteSlip(ctx, slip::SalesSlip()), DeleteOutcome::NoNumber);
    EXPECT_TRUE(ledgerConsistent(ctx));
}

TEST(SlipDeletion, refuses_reserved_calendar_and_unstored_numbers_and_rolls_back_on_failure) {
    TestContext t;
    ScriptedMessageSink sink;
    t->messages = &sink;
    auto& ctx = t.ctx();
    insertOpeningAndCalendarSlip(ctx, kYamada, kDay);
    auto s = makeSlip(QStringLiteral("3"), kDay, QStringLiteral("09:00"), kYamada, {{u"A", 1000}});
    ASSERT_EQ(slip::Entry売上伝票(ctx, s), slip::RegisterOutcome::Registered);
    // Three rows: the opening balance, the calendar line and slip 3's line.
    const int rowsBefore = ledgerRows(ctx).size();

    struct Case {
        const char* number;
        DeleteOutcome outcome;
    };
    // 500 is refused for its calendar origin and 4 because no slip has that number; neither
    // refusal may touch a row.
    for (const Case& c :
         {Case{"0", DeleteOutcome::ReservedNumber}, Case{"9999999", DeleteOutcome::ReservedNumber},
          Case{"500", DeleteOutcome::CalendarSlip}, Case{"4", DeleteOutcome::NotStored}}) {
        slip::SalesSlip target;
        target.txt伝票番号 = QString::fromLatin1(c.number);
        EXPECT_EQ(slip::DeleteSlip(ctx, target), c.outcome) << c.number;
        EXPECT_EQ(sink.shown.last().kind, QStringLiteral("削除不可能"));
        EXPECT_EQ(ledgerRows(ctx).size(), rowsBefore);
    }

    // RAISE(ABORT) undoes only its own statement, so work done earlier in the deletion comes back
    // only if the whole transaction is rolled back.
    ASSERT_TRUE(
        ctx.DataDb.exec(QStringLiteral("CREATE TRIGGER boom BEFORE DELETE ON \"顧客元帳ヘッダ\" "
                                       "BEGIN SELECT RAISE(ABORT, 'boom'); END")));
    sink.answer(true);
    EXPECT_EQ(slip::DeleteSlip(ctx, s), DeleteOutcome::Failed);
    EXPECT_EQ(ledgerRows(ctx).size(), rowsBefore);
    EXPECT_EQ(sink.shown.last().text, QString::fromUtf16(core::kDeleteFailedText));
    EXPECT_TRUE(ledgerConsistent(ctx));
}
