/*
 * Checks how a customer's balance at a given moment is read from the ledger table. Each test
 * writes rows straight into the data database and asks GetLedgerBalance for the balance before a
 * moment. The answer comes from the latest earlier row of exactly that name and group that holds
 * an amount, or is a default Money when there is none.
 */
#include "core/ledgerbalance.h"

#include <gtest/gtest.h>

#include "core/ledgerdefs.h"
#include "platform/types/dbdatetime.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::core;

namespace {

// An empty QVariant as balance is stored as NULL. The helper returns void because ASSERT_TRUE
// needs that, and a failed assertion leaves only this helper, not the calling test.
void addRow(test::TestContext& t, const QString& name, const QString& group, const QDateTime& at,
            int slip, LedgerRowKind kind, int line, const QVariant& balance) {
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral(
            "INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", "
            "\"伝票番号\", \"伝票区分\", \"行番号\", \"残高\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {name, group, toDbDateTime(at), slip, int(kind), line, balance}));
}

}  // namespace

TEST(LedgerBalance, latest_row_strictly_before_the_moment_of_the_exact_target) {
    test::TestContext t;
    const QString a = QStringLiteral("山田商店");
    const QDateTime noon(QDate(2005, 6, 10), QTime(12, 0));
    EXPECT_EQ(GetLedgerBalance(t.ctx(), a, QString(), noon), Money());

    // The asked group is a null QString while the rows store an empty string; both mean no group
    // here.
    addRow(t, a, QStringLiteral(""), noon.addDays(-1), 5, LedgerRowKind::SalesLineRow, 0, 1000);
    addRow(t, a, QStringLiteral(""), noon, 6, LedgerRowKind::SalesLineRow, 0, 9999);
    addRow(t, a, QStringLiteral("本店"), noon.addSecs(-60), 7, LedgerRowKind::SalesLineRow, 0,
           7777);
    // The name differs only by a trailing space and must not match, although its row is later than
    // the 1000 one.
    addRow(t, QStringLiteral("山田商店 "), QStringLiteral(""), noon.addSecs(-60), 8,
           LedgerRowKind::SalesLineRow, 0, 8888);
    // A row at exactly the moment does not count; other groups and names never do.
    EXPECT_EQ(GetLedgerBalance(t.ctx(), a, QString(), noon), Money::fromYen(1000));
    EXPECT_EQ(GetLedgerBalance(t.ctx(), a, QStringLiteral("本店"), noon), Money::fromYen(7777));
    // One second later the noon row lies before the moment, so its 9999 replaces the 1000.
    EXPECT_EQ(GetLedgerBalance(t.ctx(), a, QString(), noon.addSecs(1)), Money::fromYen(9999));
}

// A note line without an amount holds no balance; the walk carries the balance across it.
TEST(LedgerBalance, ties_of_one_moment_follow_the_ledger_order_and_null_balances_are_passed_over) {
    test::TestContext t;
    const QString a = QStringLiteral("A");
    const QDateTime at(QDate(2005, 6, 10), PaymentRowTime);
    // The payment row is inserted first yet must win, so insertion order does not decide a tie.
    // The sales row shares its slip number and has a higher line number, which shows that the kind
    // of row outranks the line.
    addRow(t, a, QStringLiteral(""), at, PaymentSlipNumber, LedgerRowKind::PaymentRow, 0, 300);
    addRow(t, a, QStringLiteral(""), at, PaymentSlipNumber, LedgerRowKind::SalesLineRow, 5, 100);
    addRow(t, a, QStringLiteral(""), at, 12, LedgerRowKind::SlipPaymentRow, 9, 200);
    EXPECT_EQ(GetLedgerBalance(t.ctx(), a, QString(), at.addSecs(1)), Money::fromYen(300));

    addRow(t, a, QStringLiteral(""), at.addDays(1), 1, LedgerRowKind::SalesLineRow, 0, QVariant());
    addRow(t, a, QStringLiteral(""), at.addDays(1), 1, LedgerRowKind::SalesLineRow, 1, QVariant());
    EXPECT_EQ(GetLedgerBalance(t.ctx(), a, QString(), at.addDays(2)), Money::fromYen(300));

    const QString b = QStringLiteral("B");
    // With nothing but a NULL balance to find, the result is the same as for an empty ledger.
    addRow(t, b, QStringLiteral(""), at, 2, LedgerRowKind::SalesLineRow, 0, QVariant());
    EXPECT_EQ(GetLedgerBalance(t.ctx(), b, QString(), at.addDays(1)), Money());
}
