/*
 * Builds small ledgers and tests the ledger checks themselves: sound data must be accepted, and
 * data with one thing wrong rejected. The first test damages a shared consistent ledger with one
 * SQL statement per case, then asks both the check concerned and ledgerConsistent. The other two
 * tests write taxable lines plus one kind 15 row and vary only the tax on it, to pin down the rate
 * and the rounding that invoiceTaxRowsMatchPeriods expects. These two call that check alone, so
 * their rows need no headers or balances.
 */
#include "support/ledgercheck.h"

#include <gtest/gtest.h>

#include "core/ledgerdefs.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;

namespace {

// The fault statements below spell this name out as a literal, so a change here must be made there
// too.
const QString kTarget = QStringLiteral("山田商店");

// Slip 1 taxed per invoice (10,000 and its January row of 500), slip 2 per slip.
void insertConsistentLedger(core::Context& ctx) {
    const QString perInvoice = QStringLiteral("請求書"), outer = QStringLiteral("外税");
    insertRow(ctx, {.billName = kTarget,
                    .at = QDateTime(QDate(2024, 1, 10), QTime(9, 0)),
                    .slip = 1,
                    .amount = yen(10000),
                    .taxMode = outer,
                    .timing = perInvoice,
                    .balance = yen(10000)});
    // The per-invoice tax sits on the last day of January and joins the running balance: 10,000 +
    // 500 = 10,500. It sets no slip number, so no header is written for it.
    insertRow(ctx, {.billName = kTarget,
                    .at = QDateTime(QDate(2024, 1, 31), core::InvoiceTaxRowTime),
                    .kind = 15,
                    .line = 1,
                    .amount = yen(500),
                    .taxMode = outer,
                    .timing = perInvoice,
                    .balance = yen(10500),
                    .product = QStringLiteral("　消費税")});
    insertRow(ctx, {.billName = kTarget,
                    .at = QDateTime(QDate(2024, 2, 5), QTime(9, 0)),
                    .slip = 2,
                    .amount = yen(1000),
                    .taxMode = outer,
                    .timing = QStringLiteral("伝票"),
                    .balance = yen(11500)});
    // Tax of slip 2 itself, at the same moment as its sale but with kind 5, taking the balance
    // from 11,500 to 11,600. It is the only kind 5 row, which lets a fault pick it by kind alone.
    insertRow(ctx, {.billName = kTarget,
                    .at = QDateTime(QDate(2024, 2, 5), QTime(9, 0)),
                    .slip = 2,
                    .kind = 5,
                    .line = 1,
                    .amount = yen(100),
                    .taxMode = outer,
                    .balance = yen(11600)});
    // One header for each slip used above. A failing ASSERT_TRUE leaves only this helper, not the
    // test that called it.
    for (int slip : {1, 2})
        ASSERT_TRUE(ctx.DataDb.exec(
            QStringLiteral("INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\") VALUES (?)"), {slip}));
}

using Part = ::testing::AssertionResult (*)(core::Context&);

::testing::AssertionResult balances(core::Context& ctx) { return balancesWalked(ctx); }

}  // namespace

// The check every posting test ends with must see each way a posting can leave the ledger.
TEST(LedgerCheck, passes_a_consistent_ledger_and_names_each_fault) {
    {
        // The undamaged ledger has to pass first; otherwise the rejections below could come from
        // the starting data and not from the fault.
        TestContext t;
        insertConsistentLedger(t.ctx());
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
    struct Case {
        const char* fault;
        const char16_t* sql;
        // The check that must notice the fault. The balances wrapper gives balancesWalked the
        // one-parameter shape this pointer needs.
        Part part;
    };
    // A fault may upset more than its own check. Lowering the tax row to 400 also sets its balance
    // to 10,400, which agrees with that row, yet slip 2 still stands at 11,500 where 11,400 would
    // now follow. The late line of 2,000 reuses slip 1, which already has a header, so its fault
    // stays one of missing period tax and not of headers.
    const Case cases[] = {
        {"stale balance", u"UPDATE \"顧客元帳\" SET \"残高\" = 11599 WHERE \"伝票区分\" = 5",
         balances},
        {"stale tax row",
         u"UPDATE \"顧客元帳\" SET \"金額\" = 400, \"残高\" = 10400 WHERE \"伝票区分\" = 15",
         invoiceTaxRowsMatchPeriods},
        {"tax row of the slip's other closing day left behind",
         u"INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", \"伝票区分\", "
         u"\"行番号\", \"金額\", \"税区分\", \"税処理\", \"商品名\") VALUES ('山田商店', '', "
         u"'2024-01-20 23:59:50', 15, 1, 500, '外税', '請求書', '　消費税')",
         invoiceTaxRowsMatchPeriods},
        {"missing tax row", u"DELETE FROM \"顧客元帳\" WHERE \"伝票区分\" = 15",
         invoiceTaxRowsMatchPeriods},
        {"two rows on one date",
         u"INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", \"伝票区分\", "
         u"\"行番号\", \"金額\", \"税区分\", \"税処理\", \"商品名\") VALUES ('山田商店', '', "
         u"'2024-01-31 23:59:50', 15, 1, 500, '外税', '請求書', '　消費税')",
         invoiceTaxRowsMatchPeriods},
        {"a line after the last row with tax due",
         u"INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", \"伝票番号\", "
         u"\"伝票区分\", \"行番号\", \"金額\", \"非課税\", \"税区分\", \"税処理\") VALUES "
         u"('山田商店', '', '2024-02-10 09:00:00', 1, 1, 1, 2000, 0, '外税', '請求書')",
         invoiceTaxRowsMatchPeriods},
        {"a row billing outer tax named as inner tax",
         u"UPDATE \"顧客元帳\" SET \"商品名\" = '消費税相当額' WHERE \"伝票区分\" = 15",
         invoiceTaxRowsMatchPeriods},
        {"header without rows", u"INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\") VALUES (3)",
         headersMatchRows},
        {"rows without header", u"DELETE FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = 2",
         headersMatchRows},
        {"two headers", u"INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\") VALUES (1)",
         headersMatchRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A new context for each case keeps one fault from hiding or causing the next.
        TestContext t;
        insertConsistentLedger(t.ctx());
        ASSERT_TRUE(t->DataDb.exec(QString::fromUtf16(c.sql)));
        // Asking the single check as well as the whole shows when that check stops seeing its
        // fault, even if another one still rejects the ledger.
        EXPECT_FALSE(c.part(t.ctx()));
        EXPECT_FALSE(ledgerConsistent(t.ctx()));
    }
}

// A period across a rate switch: each line at its own date's rate, each rate's sum rounded once.
TEST(LedgerCheck, a_period_row_taxes_each_line_at_the_rate_of_its_date) {
    struct Case {
        qint64 tax;
        bool consistent;
    };
    // The line of 10 January falls before the switch and gives 1,000 at 5 % = 50; that of 25
    // January gives 1,000 at 8 % = 80, together 130. Taxing both at 8 % would give 160, both at 5
    // % 100, and these must be refused.
    for (const Case& c : {Case{130, true}, Case{160, false}, Case{100, false}}) {
        SCOPED_TRACE(c.tax);
        TestContext t;
        t->settings.TaxRateSetting = 5;
        t->settings.TaxStartDateSetting = QDate(2024, 1, 20);
        t->settings.TaxRate2Setting = 8;
        for (const QDate& day : {QDate(2024, 1, 10), QDate(2024, 1, 25)})
            insertRow(t.ctx(), {.billName = kTarget,
                                .at = QDateTime(day, QTime(9, 0)),
                                .amount = yen(1000),
                                .taxMode = QStringLiteral("外税"),
                                .timing = QStringLiteral("請求書")});
        insertRow(t.ctx(), {.billName = kTarget,
                            .at = QDateTime(QDate(2024, 1, 31), core::InvoiceTaxRowTime),
                            .kind = 15,
                            .line = 1,
                            .amount = yen(c.tax),
                            .taxMode = QStringLiteral("外税"),
                            .timing = QStringLiteral("請求書"),
                            .product = QStringLiteral("　消費税")});
        EXPECT_EQ(bool(invoiceTaxRowsMatchPeriods(t.ctx())), c.consistent);
    }
}

// A period row is rounded by its target's own 税端数, else the settings', else down: 1,005 at
// 10 % is 100 down and 101 half up or up.
TEST(LedgerCheck, a_period_row_follows_its_targets_rounding) {
    struct Case {
        const char16_t* own;  // nullptr: the target is in no master
        const char16_t* settings;
        qint64 tax;
        bool consistent;
    };
    // The first six cases come in pairs with the same rounding, one tax accepted and the other
    // refused. In the last the target has a master row with an empty 税端数, so the settings still
    // decide: 100.5 rounds half up to 101.
    const Case cases[] = {
        {nullptr, u"", 100, true},
        {nullptr, u"", 101, false},
        {nullptr, u"切り上げ", 101, true},
        {nullptr, u"切り上げ", 100, false},
        {u"切り捨て", u"切り上げ", 100, true},
        {u"切り捨て", u"切り上げ", 101, false},
        {u"", u"四捨五入", 101, true},
    };
    for (const Case& c : cases) {
        // Prints "none" for a target without a master row, to tell it from one whose own rounding
        // is empty.
        SCOPED_TRACE(testing::Message()
                     << (c.own ? QString::fromUtf16(c.own).toStdString() : "none") << " / "
                     << QString::fromUtf16(c.settings).toStdString() << " " << c.tax);
        TestContext t;
        // Both rates are 10, so the date of a line cannot affect the result and only rounding is
        // tested.
        t->settings.TaxRateSetting = 10;
        t->settings.TaxStartDateSetting = QDate(2000, 1, 1);
        t->settings.TaxRate2Setting = 10;
        t->settings.TaxRoundingSetting = QString::fromUtf16(c.settings);
        if (c.own)
            ASSERT_TRUE(t->DataDb.exec(
                QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"税端数\") "
                               "VALUES (?, '', ?)"),
                {kTarget, QString::fromUtf16(c.own)}));
        // 1,005 at 10 % is 100.5, a fraction on which rounding down and rounding up differ.
        insertRow(t.ctx(), {.billName = kTarget,
                            .at = QDateTime(QDate(2024, 1, 10), QTime(9, 0)),
                            .amount = yen(1005),
                            .taxMode = QStringLiteral("外税"),
                            .timing = QStringLiteral("請求書")});
        insertRow(t.ctx(), {.billName = kTarget,
                            .at = QDateTime(QDate(2024, 1, 31), core::InvoiceTaxRowTime),
                            .kind = 15,
                            .line = 1,
                            .amount = yen(c.tax),
                            .taxMode = QStringLiteral("外税"),
                            .timing = QStringLiteral("請求書"),
                            .product = QStringLiteral("　消費税")});
        EXPECT_EQ(bool(invoiceTaxRowsMatchPeriods(t.ctx())), c.consistent);
    }
}
