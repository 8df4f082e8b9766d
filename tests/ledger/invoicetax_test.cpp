/*
 * Checks how the consumption tax of lines taxed per invoice is gathered into one ledger row of
 * kind 15 for each closing period. The tests insert sale rows for a single target into a fresh
 * context, run the calculation and read the kind-15 rows back. Most call `Calc消費税` directly with a
 * slip time, a closing day and a rounding mode; the last two go through `LedgerRecompute`, which
 * also walks the balances. The expected amounts rest on a rate of 5 %, which no test here sets
 * itself.
 */
#include "ledger/invoicetax.h"

#include <gtest/gtest.h>

#include "core/ledgerdefs.h"
#include "ledger/ledgerrecompute.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using core::RoundingMode;
using ledger::Calc消費税;

namespace {

const QString kTarget = QStringLiteral("山田商店");
const QString kPerInvoice = QStringLiteral("請求書");

LedgerRow sale(const QDateTime& at, qint64 amount, const char16_t* mode = u"外税",
               const QString& timing = kPerInvoice) {
    LedgerRow r{
        .billName = kTarget, .at = at, .slip = 100, .kind = 1, .line = 0, .amount = yen(amount)};
    r.taxMode = QString::fromUtf16(mode);
    r.timing = timing;
    return r;
}

// Keeps the order in which `ledgerRows` returns the rows, and the tests index into the result by
// that order.
QList<LedgerRow> invoiceTaxRows(core::Context& ctx) {
    QList<LedgerRow> rows;
    for (const LedgerRow& r : ledgerRows(ctx, kTarget))
        if (r.kind == 15) rows << r;
    return rows;
}

QDateTime at(int y, int m, int d, int h = 10, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

}  // namespace

// Takes one period through its forms by changing the lines under it and calculating again, so each
// call has to replace or remove the row the call before it left.
TEST(InvoiceTax, mixed_then_outer_only_then_none) {
    TestContext t;
    auto& ctx = t.ctx();
    insertRow(ctx, sale(at(2005, 6, 10), 10000));
    insertRow(ctx, sale(at(2005, 6, 15), 10500, u"内税"));
    // Closing day 0 means month end, so the row belongs on June 30. The outer line adds 10000 x 5
    // % = 500 to the bill, and the inner line already contains 10500 x 5 / 105 = 500, which is
    // noted apart in `innerTax`.
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 6, 15), 0, RoundingMode::Down));
    auto rows = invoiceTaxRows(ctx);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].at, QDateTime(QDate(2005, 6, 30), core::InvoiceTaxRowTime));
    EXPECT_EQ(rows[0].line, 1);
    EXPECT_EQ(rows[0].taxMode, QStringLiteral("混在"));
    EXPECT_EQ(rows[0].amount, yen(500));
    EXPECT_EQ(rows[0].innerTax, yen(500));
    EXPECT_EQ(rows[0].product, QStringLiteral("　消費税"));
    EXPECT_EQ(rows[0].timing, kPerInvoice);
    EXPECT_FALSE(rows[0].slip.has_value());

    // A row that bills outer tax is named tax, also where it notes inner tax beside it.
    t->settings.ShowTaxEquivalent = true;
    // June 1 lies before both lines but in the same period, so the June 30 row is worked out again
    // and no second one appears.
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 6, 1), 0, RoundingMode::Down));
    EXPECT_EQ(invoiceTaxRows(ctx)[0].product, QStringLiteral("　消費税"));

    // This deletes the inner sale but not the tax row, whose own 税区分 is 混在. The next calculation
    // has to turn that row into one of outer tax alone.
    ASSERT_TRUE(
        ctx.DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"税区分\" = '内税'")));
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 6, 15), 0, RoundingMode::Down));
    rows = invoiceTaxRows(ctx);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].taxMode, QStringLiteral("外税"));
    EXPECT_EQ(rows[0].amount, yen(500));
    EXPECT_FALSE(rows[0].innerTax.has_value());
    EXPECT_EQ(rows[0].product, QStringLiteral("　消費税"));

    // The update has no WHERE, so the tax row is marked 伝票 as well. It still has to be removed,
    // now that no line is taxed per invoice.
    ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"税処理\" = '伝票'")));
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 6, 15), 0, RoundingMode::Down));
    EXPECT_TRUE(invoiceTaxRows(ctx).isEmpty());
    EXPECT_TRUE(invoiceTaxRowsMatchPeriods(ctx));
}

// 消費税相当額 names only a row of inner tax alone, and only where the settings show it so.
TEST(InvoiceTax, a_row_billing_outer_tax_is_named_tax) {
    // `outer` and `inner` say which lines are inserted, and `name` is the product text expected on
    // the tax row.
    struct Case {
        const char* what;
        bool outer, inner, showEquivalent;
        const char16_t* name;
    };
    const Case cases[] = {
        {"outer", true, false, true, u"　消費税"},
        {"mixed", true, true, true, u"　消費税"},
        {"inner", false, true, true, u"消費税相当額"},
        {"inner, equivalent not shown", false, true, false, u"　消費税"},
        {"mixed, equivalent not shown", true, true, false, u"　消費税"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        t->settings.ShowTaxEquivalent = c.showEquivalent;
        if (c.outer) insertRow(t.ctx(), sale(at(2005, 6, 10), 10000));
        if (c.inner) insertRow(t.ctx(), sale(at(2005, 6, 11), 10500, u"内税"));
        // The slip time is June 11 in every case, also where just the June 10 line exists: the
        // time picks the period and need not match a line.
        ASSERT_TRUE(
            Calc消費税(t.ctx(), kTarget, QString(), at(2005, 6, 11), 0, RoundingMode::Down));
        ASSERT_EQ(invoiceTaxRows(t.ctx()).size(), 1);
        EXPECT_EQ(invoiceTaxRows(t.ctx())[0].product, QString::fromUtf16(c.name));
        EXPECT_TRUE(invoiceTaxRowsMatchPeriods(t.ctx()));
    }
}

// A period runs from the day after the target's previous row, at 00:00:00, to its closing day
// at 23:59:59; without a previous row it reaches back to the first line. The lines after a new
// row go on into the periods after it.
TEST(InvoiceTax, period_runs_from_the_day_after_the_previous_row_to_its_whole_closing_day) {
    TestContext t;
    auto& ctx = t.ctx();
    // Each amount is twice the one before, so every set of lines has its own sum and a line
    // counted in the wrong period shows in the tax. The expected rows are 5 % of 10000 + 20000 =
    // 1500, of 40000 + 80000 = 6000 and of 160000 = 8000.
    insertRow(ctx, sale(at(2005, 4, 2), 10000));               // before any row
    insertRow(ctx, sale(at(2005, 5, 20, 23, 59, 59), 20000));  // previous period's last moment
    insertRow(ctx, sale(at(2005, 5, 21, 0, 0, 0), 40000));     // first moment
    insertRow(ctx, sale(at(2005, 6, 20, 23, 59, 55), 80000));  // end of the closing day
    insertRow(ctx, sale(at(2005, 6, 21, 0, 0, 0), 160000));    // next period
    // One call for the May period has to yield the June and July rows too, since lines lie after
    // its closing day.
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 5, 20), 20, RoundingMode::Down));
    auto rows = invoiceTaxRows(ctx);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].at, QDateTime(QDate(2005, 5, 20), core::InvoiceTaxRowTime));
    EXPECT_EQ(rows[0].amount, yen(1500));
    EXPECT_EQ(rows[1].at, QDateTime(QDate(2005, 6, 20), core::InvoiceTaxRowTime));
    EXPECT_EQ(rows[1].amount, yen(6000));
    EXPECT_EQ(rows[2].at, QDateTime(QDate(2005, 7, 20), core::InvoiceTaxRowTime));
    EXPECT_EQ(rows[2].amount, yen(8000));

    // Calculating the later periods on their own finds their rows already there, and the count has
    // to stay at three.
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 6, 1), 20, RoundingMode::Down));
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 7, 1), 20, RoundingMode::Down));
    EXPECT_EQ(invoiceTaxRows(ctx).size(), 3);
    EXPECT_TRUE(invoiceTaxRowsMatchPeriods(ctx));
}

// A slip day after the closing day moves to the next month, and a closing day the month does not
// have becomes its last day. So March 21 with closing day 20 gives April 20, February 10 with 31
// gives February 29 in 2004, and March 31 with 30 gives April 30.
TEST(InvoiceTax, row_lands_on_the_closing_date_of_the_slip_day) {
    struct Case {
        QDate slipDay;
        int closing;
        QDate rowDay;
    };
    const Case cases[] = {
        {QDate(2005, 3, 21), 20, QDate(2005, 4, 20)},  {QDate(2005, 3, 20), 20, QDate(2005, 3, 20)},
        {QDate(2005, 12, 25), 20, QDate(2006, 1, 20)}, {QDate(2005, 4, 10), 0, QDate(2005, 4, 30)},
        {QDate(2004, 2, 10), 31, QDate(2004, 2, 29)},  {QDate(2005, 2, 10), 30, QDate(2005, 2, 28)},
        {QDate(2005, 3, 31), 30, QDate(2005, 4, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.slipDay.toString().toStdString() << " closing " << c.closing);
        TestContext t;
        // At 5 % the line gives a tax of 50; a tax of 0 would leave no row whose date could be
        // checked.
        insertRow(t.ctx(), sale(QDateTime(c.slipDay, QTime(9, 0)), 1000));
        ASSERT_TRUE(Calc消費税(t.ctx(), kTarget, QString(), QDateTime(c.slipDay, QTime(9, 0)),
                               c.closing, RoundingMode::Down));
        const auto rows = invoiceTaxRows(t.ctx());
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].at.date(), c.rowDay);
        EXPECT_TRUE(invoiceTaxRowsMatchPeriods(t.ctx()));
    }
}

TEST(InvoiceTax, only_taxable_per_invoice_lines_count_and_a_zero_tax_removes_the_row) {
    TestContext t;
    auto& ctx = t.ctx();
    // The one line that counts: 2000 x 5 % = 100. The lines after it are much larger, so counting
    // one of them by mistake would change the expected amount plainly.
    insertRow(ctx, sale(at(2005, 6, 1), 2000));
    insertRow(ctx, sale(at(2005, 6, 2), 70000, u"外税", QStringLiteral("伝票")));  // other customer
    LedgerRow exempt = sale(at(2005, 6, 3), 90000);
    exempt.exempt = true;
    insertRow(ctx, exempt);
    LedgerRow unset = sale(at(2005, 6, 3), 30000);  // a Null flag is no taxable line either
    unset.exemptNull = true;
    insertRow(ctx, unset);
    insertRow(ctx, sale(at(2005, 6, 4), 50000, u"非課税"));
    // A row left at another time of the period's closing day goes.
    insertRow(ctx, {.billName = kTarget,
                    .at = QDateTime(QDate(2005, 6, 30), QTime(12, 0)),
                    .kind = 15,
                    .line = 1,
                    .amount = yen(999),
                    .taxMode = QStringLiteral("外税"),
                    .timing = kPerInvoice});
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 6, 4), 0, RoundingMode::Down));
    auto rows = invoiceTaxRows(ctx);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].at.date(), QDate(2005, 6, 30));
    EXPECT_EQ(rows[0].amount, yen(100));

    // A base of 10 at 5 % rounds down to 0: the row is removed, not written with 0.
    ASSERT_TRUE(ctx.DataDb.exec(
        QStringLiteral("UPDATE \"顧客元帳\" SET \"金額\" = 10 WHERE \"金額\" = 2000")));
    // The update matched just the sale of 2000, so the base is now 10 and its tax 0.5, which
    // becomes 0 here and 1 in the call that rounds up.
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 6, 4), 0, RoundingMode::Down));
    EXPECT_TRUE(invoiceTaxRows(ctx).isEmpty());
    // Rounded up, as a target in no master does where the settings round up.
    t->settings.TaxRoundingSetting = QStringLiteral("切り上げ");
    ASSERT_TRUE(Calc消費税(ctx, kTarget, QString(), at(2005, 6, 4), 0, RoundingMode::Up));
    // `value(0)` gives a default row when the list is empty, so a missing row fails the comparison
    // and does not index past the end.
    EXPECT_EQ(invoiceTaxRows(ctx).value(0).amount, yen(1));
    EXPECT_TRUE(invoiceTaxRowsMatchPeriods(ctx));
}

// Removing a stray row dated before the slip changes the balances from that row on.
TEST(InvoiceTax, balances_are_walked_from_a_removed_row_dated_before_the_slip) {
    TestContext t;
    auto& ctx = t.ctx();
    // Lines taxed per slip give the period no tax of its own, so the stray row is removed and
    // nothing takes its place.
    const QString slipTiming = QStringLiteral("伝票");
    LedgerRow first = sale(at(2005, 6, 5), 1000, u"外税", slipTiming);
    first.balance = yen(1000);
    insertRow(ctx, first);
    insertRow(ctx, {.billName = kTarget,
                    .at = at(2005, 6, 30, 8),
                    .kind = 15,
                    .line = 1,
                    .amount = yen(999),
                    .taxMode = QStringLiteral("外税"),
                    .timing = kPerInvoice,
                    .balance = yen(1999)});
    LedgerRow later = sale(at(2005, 6, 30, 15), 500, u"外税", slipTiming);
    later.balance = yen(2499);
    insertRow(ctx, later);

    ledger::LedgerRecompute recompute;
    // The posted time is 15:00, seven hours after the stray row on the same closing day, so the
    // row to be removed lies before the point the recompute is given.
    recompute.posted({kTarget, QStringLiteral("")}, at(2005, 6, 30, 15));
    ASSERT_TRUE(recompute.run(ctx));
    const auto rows = ledgerRows(ctx, kTarget);
    ASSERT_EQ(rows.size(), 2);
    // The stored balances ran 1000, 1999, 2499. Without the 999 the last one has to become 1000 +
    // 500 = 1500.
    EXPECT_EQ(rows[1].balance, yen(1500));
    EXPECT_TRUE(balancesWalked(ctx));
    EXPECT_TRUE(invoiceTaxRowsMatchPeriods(ctx));
}

// A step stops at its first failed statement: nothing after it is written, not even the walk.
TEST(InvoiceTax, a_failed_statement_stops_the_tax_step_and_the_walk) {
    struct Case {
        const char* fails;
        const char16_t* trigger;
        // Kind-15 rows expected after the failed run. A refused delete leaves the stray row. A
        // refused insert leaves none, because the stray row was removed first and `run` does not
        // bring it back.
        int taxRowsLeft;
    };
    const Case cases[] = {
        {"removing the stray row", u"BEFORE DELETE ON \"顧客元帳\" WHEN OLD.\"伝票区分\" = 15", 1},
        {"writing the period's row", u"BEFORE INSERT ON \"顧客元帳\" WHEN NEW.\"伝票区分\" = 15",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fails);
        TestContext t;
        auto& ctx = t.ctx();
        insertRow(ctx, sale(at(2005, 6, 10), 10000));
        insertRow(ctx, {.billName = kTarget,
                        .at = at(2005, 6, 30, 8),
                        .kind = 15,
                        .line = 1,
                        .amount = yen(999),
                        .taxMode = QStringLiteral("外税"),
                        .timing = kPerInvoice});
        // The trigger is created after the rows are in place, since the insert trigger would
        // otherwise refuse the stray row itself. RAISE(ABORT) makes the one statement fail and
        // undoes just that statement.
        ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral("CREATE TEMP TRIGGER refuse ") +
                                    QString::fromUtf16(c.trigger) +
                                    QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        ledger::LedgerRecompute recompute;
        recompute.posted({kTarget, QStringLiteral("")}, at(2005, 6, 10));
        EXPECT_FALSE(recompute.run(ctx));
        EXPECT_EQ(invoiceTaxRows(ctx).size(), c.taxRowsLeft);
        // The rows were inserted without balances, so a balance found here could come just from
        // the walk.
        for (const LedgerRow& r : ledgerRows(ctx, kTarget))
            EXPECT_FALSE(r.balance.has_value()) << "the walk ran";
    }
}
