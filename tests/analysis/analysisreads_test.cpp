/*
 * Runs the customer, product, daily and monthly reads against a small sales fixture and compares
 * the rows they leave in the work tables as text. Each read returns whether it succeeded, a row
 * count and a total, and replaces the content of its own work table, so a test has to look at the
 * table before the next read of the same kind. March 2005 is the common period and adds up to
 * 1,130 yen in all four reads. Tests that need other figures add rows of their own.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "analysis/customerranking.h"
#include "analysis/dailytotals.h"
#include "analysis/monthlytotals.h"
#include "analysis/productranking.h"
#include "core/stepperiod.h"
#include "platform/db/query.h"
#include "salesfixture.h"

using namespace rivo;
using namespace rivo::analysis;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
const QDate kMarch1(2005, 3, 1), kMarch31(2005, 3, 31);

// The rows of a work table in stored order, each as "field|field|…" ("" for Null; shares to
// two places).
QStringList rowsOf(core::Context& ctx, const QString& table) {
    QStringList out;
    db::Query q = ctx.WorkDb.query(u("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QVariant v = q.value(i);
            const QString name = q.fieldNames()[i];
            // Tested first, because a null share would otherwise be formatted as "0.00" and look
            // like a real zero.
            if (v.isNull())
                cells << "";
            else if (name.contains(u("構成比")))
                cells << QString::number(v.toDouble(), 'f', 2);
            else
                cells << v.toString();
        }
        out << cells.join('|');
    }
    return out;
}

CustomerRanking::Request customers(const QString& order = u("金額"),
                                   const QString& limit = u("すべて")) {
    return {{kMarch1, kMarch31}, {}, limit, order};
}

ProductRanking::Request products(const QString& order = u("金額")) {
    return {{kMarch1, kMarch31}, {}, {}, u("すべて"), order};
}

class AnalysisReads : public ::testing::Test, protected test::SalesFixture {
protected:
    core::Context& ctx() { return t.ctx(); }
};

TEST(AnalysisPeriods, month_steps_go_by_the_start_and_days_run_one_month) {
    // Steps by whole months counted from the start; the end plays no part. From 15 January, one
    // step back is 1 to 31 December 2004, although the period ran on to 20 March.
    struct Step {
        QDate start, end;
        int direction;
        QDate from, to;
    } steps[] = {
        {{2005, 1, 15}, {2005, 3, 20}, -1, {2004, 12, 1}, {2004, 12, 31}},
        {{2005, 1, 15}, {2005, 3, 20}, +1, {2005, 2, 1}, {2005, 2, 28}},
        {{2005, 3, 31}, {2005, 3, 31}, -1, {2005, 2, 1}, {2005, 2, 28}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << qPrintable(s.start.toString()) << " " << s.direction);
        const core::BillingPeriod p = core::StepPeriod(s.start, s.end, 0, s.direction);
        EXPECT_EQ(p.start, s.from);
        EXPECT_EQ(p.end, s.to);
    }
    // The last day is the one before the same day of the next month, with a missing day pulled
    // back to the month's end: 31 January leads to 28 February, so the list stops at the 27th
    // after 28 days.
    struct Days {
        QDate start;
        int count;
        QDate last;
    } days[] = {{{2004, 2, 1}, 29, {2004, 2, 29}},
                {{2005, 2, 1}, 28, {2005, 2, 28}},
                {{2005, 3, 15}, 31, {2005, 4, 14}},
                {{2005, 1, 31}, 28, {2005, 2, 27}},
                {{2005, 10, 31}, 30, {2005, 11, 29}}};
    for (const Days& d : days) {
        SCOPED_TRACE(qPrintable(d.start.toString()));
        const QList<QDate> list = DailyTotals::periodDays(d.start);
        EXPECT_EQ(list.size(), d.count);
        EXPECT_EQ(list.value(0), d.start);
        EXPECT_EQ(list.value(list.size() - 1), d.last);
    }
    EXPECT_EQ(MonthlyTotals::periodMonths({2005, 3, 31}, {2005, 2, 1}).size(), 0);
    // 17 December gives the twelve months of its own year, both ends included.
    EXPECT_EQ(MonthlyTotals::periodMonths(MonthlyTotals::defaultStart({2026, 12, 17}),
                                          MonthlyTotals::defaultEnd({2026, 12, 17})),
              (QList<QDate>{{2026, 1, 1},
                            {2026, 2, 1},
                            {2026, 3, 1},
                            {2026, 4, 1},
                            {2026, 5, 1},
                            {2026, 6, 1},
                            {2026, 7, 1},
                            {2026, 8, 1},
                            {2026, 9, 1},
                            {2026, 10, 1},
                            {2026, 11, 1},
                            {2026, 12, 1}}));
}

TEST_F(AnalysisReads, customer_ranking_merges_groups_counts_the_bounds_and_shares_the_total) {
    const ReadOutcome r = CustomerRanking::Read売上順位表(ctx(), customers());
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.total, Money::fromYen(1130));
    // Shares are parts of 1,130: 1050 / 1130 = 92.92 % and 80 / 1130 = 7.08 %. C has no amount, so
    // both its cells are null.
    EXPECT_EQ(rowsOf(ctx(), u("w顧客別売上順位")),
              (QStringList{u("1|A|1050|92.92"), u("2|B|80|7.08"), u("3|C||")}))
        << "a target whose lines have no amount comes last, empty";
    EXPECT_EQ(rowsOf(ctx(), u("w顧客別売上順位ソート")).size(), 3);

    // The limit cuts the list after the sums are made: with one row left, A keeps 92.92 and does
    // not become 100.
    EXPECT_EQ(CustomerRanking::Read売上順位表(ctx(), customers(u("顧客名"), u("１"))).rows, 1);
    EXPECT_EQ(rowsOf(ctx(), u("w顧客別売上順位")), QStringList{u("1|A|1050|92.92")});

    CustomerRanking::Request business = customers();
    business.customerClass = u("業務");
    EXPECT_EQ(CustomerRanking::Read売上順位表(ctx(), business).total, Money::fromYen(80));
    business.customerClass = u("'%");
    EXPECT_EQ(CustomerRanking::Read売上順位表(ctx(), business).rows, 0);
}

TEST_F(AnalysisReads, customer_ranking_limits_ties_and_empty_periods) {
    test::TestContext& c = t;
    for (int i = 0; i < 25; ++i)
        row(u("T%1").arg(i, 2, 10, QChar('0')), "", "2005-03-02 10:00:00", 1, u("P"), {}, 1,
            i < 2 ? 5000 : 10 + i);
    ReadOutcome r = CustomerRanking::Read売上順位表(c.ctx(), customers(u("金額"), u("１０")));
    EXPECT_EQ(r.rows, 10);
    // The total covers every target, not just the ten listed: 1,130 from the fixture, two of
    // 5,000, and 10 + i for i from 2 to 24, which is 230 + 299.
    EXPECT_EQ(r.total, Money::fromYen(1130 + 10000 + 23 * 10 + (2 + 24) * 23 / 2));
    const QStringList ranked = rowsOf(c.ctx(), u("w顧客別売上順位"));
    EXPECT_TRUE(ranked[0].startsWith(u("1|T00|5000"))) << "equal sums: the smaller name first";
    EXPECT_TRUE(ranked[1].startsWith(u("2|T01|5000")));

    // Start after end, and an end without a start, give an empty ranking.
    for (const RankingChoices::Period p :
         {RankingChoices::Period{kMarch31, kMarch1}, RankingChoices::Period{{}, kMarch31}}) {
        r = CustomerRanking::Read売上順位表(c.ctx(), {p, {}, u("すべて"), u("金額")});
        EXPECT_EQ(r.rows, 0);
        EXPECT_TRUE(r.total.isZero());
    }
    // A 50-year range reads like any other.
    r = CustomerRanking::Read売上順位表(
        c.ctx(), {{QDate(1980, 1, 1), QDate(2029, 12, 31)}, {}, u("すべて"), u("金額")});
    // The wide range also takes in the fixture's 8,000 of February and 4,000 of April.
    EXPECT_EQ(r.total, Money::fromYen(1130 + 8000 + 4000 + 10000 + 23 * 10 + 299));
}

TEST_F(AnalysisReads, product_ranking_counts_quantities_under_the_amounts_conditions) {
    ReadOutcome r = ProductRanking::Read商品売上順位(ctx(), products(u("数量")));
    EXPECT_EQ(r.total, Money::fromYen(1130));
    // The amount share is taken from 1,130 and the quantity share from 12 + 5 = 17, so P1 has
    // 88.50 and 70.59. The tax row has no quantity and therefore no quantity share, yet its 80 yen
    // count in the total.
    EXPECT_EQ(rowsOf(ctx(), u("w商品別売上順位")),
              (QStringList{u("1|P1|1000|12|88.50|70.59"), u("2|P2|50|5|4.42|29.41"),
                           u("3|消費税|80||7.08|")}))
        << "the zero-amount line counts in P1's quantity; C's line without an amount lists nothing";

    ProductRanking::Request b = products();
    b.customer = u("b1");
    ASSERT_TRUE(ProductRanking::Read商品売上順位(ctx(), b).ok);
    // The shares now refer to this customer's rows alone: 50 of 80 yen, and a quantity of 5 out of
    // 5.
    EXPECT_EQ(rowsOf(ctx(), u("w商品別売上順位")),
              (QStringList{u("1|P2|50|5|62.50|100.00"), u("2|消費税|30||37.50|")}))
        << "P1's only line of B has no amount; B's quantities only";
    // The read also makes the customer it found the current one.
    EXPECT_EQ(ctx().CurrentCustomer.名称, u("b1"));

    b.customer = u("誰でもない");
    r = ProductRanking::Read商品売上順位(ctx(), b);
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(ctx().CurrentCustomer.名称, u("b1")) << "an unknown name leaves the customer alone";
    EXPECT_EQ(ctx().CurrentCustomer.請求先名, u("B"));

    ProductRanking::Request milk = products(u("品名"));
    milk.category = u("乳");
    ASSERT_TRUE(ProductRanking::Read商品売上順位(ctx(), milk).ok);
    // The category narrows the total as well, so P1 is 100 % of what is left.
    EXPECT_EQ(rowsOf(ctx(), u("w商品別売上順位")), QStringList{u("1|P1|1000|12|100.00|100.00")});

    // Only an end: every row up to it; start after end: nothing.
    r = ProductRanking::Read商品売上順位(ctx(), {{{}, kMarch31}, {}, {}, u("すべて"), {}});
    EXPECT_EQ(r.total, Money::fromYen(1130 + 8000));
    r = ProductRanking::Read商品売上順位(ctx(), {{kMarch31, kMarch1}, {}, {}, u("すべて"), {}});
    EXPECT_EQ(r.rows, 0);
}

// Sums are stored as amounts are everywhere: whole yen as integers, fractions as doubles; the
// shares come from the exact sums.
TEST_F(AnalysisReads, fractional_sums_keep_their_kind_and_share_exactly) {
    // August holds no fixture rows, so the figures come from these three lines: X 10.5 + 0.25 =
    // 10.75 and Y 20, together 30.75.
    row(u("A"), "", "2005-08-01 10:00:00", 1, u("X"), {}, 1.25, 10.5);
    row(u("A"), "", "2005-08-02 10:00:00", 1, u("X"), {}, 0.5, 0.25);
    row(u("A"), "", "2005-08-03 10:00:00", 1, u("Y"), {}, 2, 20);
    const ReadOutcome r = ProductRanking::Read商品売上順位(
        ctx(), {{QDate(2005, 8, 1), QDate(2005, 8, 31)}, {}, {}, u("すべて"), u("金額")});
    // Money counts in ten-thousandths, so 30.75 is 307500 raw.
    EXPECT_EQ(r.total, Money::fromRaw(307500));
    EXPECT_EQ(rowsOf(ctx(), u("w商品別売上順位")),
              (QStringList{u("1|Y|20|2|65.04|53.33"), u("2|X|10.75|1.75|34.96|46.67")}));
    QStringList kinds;
    db::Query q =
        ctx().WorkDb.query(u("SELECT typeof(\"金額\") || ' ' || typeof(\"数量\") FROM "
                             "\"w商品別売上順位\" ORDER BY rowid"));
    while (q.next()) kinds << q.value(0).toString();
    // Only the amount changes its type: the quantity 2 is stored as a real although it is whole.
    EXPECT_EQ(kinds, (QStringList{u("integer real"), u("real real")}));
}

// A product's quantity is the exact sum of its lines, rounded once to the two places the
// ranking shows: lines rounded one by one would lose or gain hundredths.
TEST_F(AnalysisReads, product_quantities_are_summed_exactly_and_rounded_once) {
    // X sums to 25 * 0.005 = 0.125 and shows as 0.13; each line rounded up to 0.01 first would
    // give 0.25. Y's pairs of 1.005 and -0.005 make exactly 4.
    for (int i = 0; i < 25; ++i) row(u("A"), "", "2005-08-01 10:00:00", 1, u("X"), {}, 0.005, 10);
    for (int i = 0; i < 4; ++i) {
        row(u("A"), "", "2005-08-02 10:00:00", 1, u("Y"), {}, 1.005, 100);
        row(u("A"), "", "2005-08-03 10:00:00", 1, u("Y"), {}, -0.005, -1);
    }
    ASSERT_TRUE(
        ProductRanking::Read商品売上順位(
            ctx(), {{QDate(2005, 8, 1), QDate(2005, 8, 31)}, {}, {}, u("すべて"), u("数量")})
            .ok);
    // The quantity share uses the sum before rounding: 0.125 / 4.125 = 3.03 %, where 0.13 / 4.13
    // would give 3.15 %.
    EXPECT_EQ(rowsOf(ctx(), u("w商品別売上順位")),
              (QStringList{u("1|Y|396|4|61.30|96.97"), u("2|X|250|0.13|38.70|3.03")}));
    EXPECT_EQ(rowsOf(ctx(), u("w商品別売上順位ソート")),
              (QStringList{u("Y|396|4"), u("X|250|0.13")}));
}

TEST_F(AnalysisReads, daily_and_monthly_totals_agree_with_the_rankings_and_write_no_data) {
    // The data file's time stamp is taken now and compared at the end: the reads may write to the
    // work database only.
    const qint64 before = QFileInfo(ctx().DataDb.path()).lastModified().toMSecsSinceEpoch();
    ReadOutcome days = DailyTotals::Read日別集計(ctx(), kMarch1);
    EXPECT_EQ(days.rows, 31);
    EXPECT_EQ(days.total, Money::fromYen(1130));
    // The columns are date, amount, running total and share, and index i is day i + 1. A negative
    // day, such as the 25th with -30, lowers the running total.
    const QStringList d = rowsOf(ctx(), u("w日別集計"));
    EXPECT_EQ(d[0], u("2005-03-01|600|600|53.10"));
    EXPECT_EQ(d[1], u("2005-03-02|||")) << "a day without rows keeps only its date";
    EXPECT_EQ(d[9], u("2005-03-10|||")) << "a line without an amount counts as none";
    EXPECT_EQ(d[14], u("2005-03-15|450|1050|39.82"));
    EXPECT_EQ(d[24], u("2005-03-25|-30|1100|-2.65"));
    EXPECT_EQ(d[30], u("2005-03-31|30|1130|2.65")) << "the 23:59:50 and 23:59:59 rows";

    ReadOutcome months = MonthlyTotals::Read月別集計(ctx(), QDate(2005, 2, 28), QDate(2005, 4, 1));
    EXPECT_EQ(rowsOf(ctx(), u("w月別集計")),
              (QStringList{u("2005-02-01|8000|8000|60.93"), u("2005-03-01|1130|9130|8.61"),
                           u("2005-04-01|4000|13130|30.46")}));
    EXPECT_EQ(months.total, Money::fromYen(13130));
    // A range of one day still totals the whole of March, since months are counted whole.
    EXPECT_EQ(MonthlyTotals::Read月別集計(ctx(), kMarch1, kMarch1).total, days.total);
    EXPECT_EQ(rowsOf(ctx(), u("w月別集計")), QStringList{u("2005-03-01|1130|1130|100.00")});
    EXPECT_EQ(CustomerRanking::Read売上順位表(ctx(), customers()).total, days.total);
    EXPECT_EQ(ProductRanking::Read商品売上順位(ctx(), products()).total, days.total);

    months = MonthlyTotals::Read月別集計(ctx(), kMarch31, QDate(2005, 2, 1));
    EXPECT_EQ(months.rows, 0);
    EXPECT_TRUE(months.total.isZero());
    // The March row of the earlier read is gone: an empty period also clears the table.
    EXPECT_TRUE(rowsOf(ctx(), u("w月別集計")).isEmpty());
    EXPECT_EQ(QFileInfo(ctx().DataDb.path()).lastModified().toMSecsSinceEpoch(), before);
}

TEST_F(AnalysisReads, totals_of_zero_or_below_share_as_the_lists_say) {
    row(u("D"), "", "2005-05-10 10:00:00", 1, u("P1"), {}, 1, 100);
    row(u("D"), "", "2005-05-11 10:00:00", 1, u("P1"), {}, -1, -100);
    row(u("D"), "", "2005-06-10 10:00:00", 1, u("P1"), {}, -1, -300);
    row(u("D"), "", "2005-07-10 10:00:00", 1, u("P1"), {}, 1, 100);
    ReadOutcome r = MonthlyTotals::Read月別集計(ctx(), QDate(2005, 5, 1), QDate(2005, 5, 31));
    EXPECT_TRUE(r.total.isZero());
    // May comes to 100 - 100 = 0: the month is listed with a sum of 0, but nothing can be a share
    // of zero, so that cell is null.
    EXPECT_EQ(rowsOf(ctx(), u("w月別集計")), QStringList{u("2005-05-01|0|0|")});
    r = MonthlyTotals::Read月別集計(ctx(), QDate(2005, 6, 1), QDate(2005, 7, 1));
    EXPECT_EQ(r.total, Money::fromYen(-200));
    // A negative total still serves as the divisor: -300 / -200 = 150 % and 100 / -200 = -50 %.
    EXPECT_EQ(rowsOf(ctx(), u("w月別集計")),
              (QStringList{u("2005-06-01|-300|-300|150.00"), u("2005-07-01|100|-200|-50.00")}));
    r = DailyTotals::Read日別集計(ctx(), QDate(2005, 5, 1));
    EXPECT_EQ(rowsOf(ctx(), u("w日別集計"))[9], u("2005-05-10|100|100|"))
        << "no share when the period total is 0";
}

TEST_F(AnalysisReads, a_missing_work_table_fails_quietly) {
    // A read without its table has to report ok as false; the customer ranking does not need these
    // two tables and still succeeds.
    ASSERT_TRUE(ctx().WorkDb.exec(u("DROP TABLE \"w日別集計\"")));
    ASSERT_TRUE(ctx().WorkDb.exec(u("DROP TABLE \"w商品別売上順位\"")));
    EXPECT_FALSE(DailyTotals::Read日別集計(ctx(), kMarch1).ok);
    EXPECT_FALSE(ProductRanking::Read商品売上順位(ctx(), products()).ok);
    EXPECT_TRUE(CustomerRanking::Read売上順位表(ctx(), customers()).ok);
}

}  // namespace
