// Medians of the four analysis reads on the generated data set (5,000 billing targets, 2,000
// products, 1,000,000 ledger rows), no filters, work tables written, each beside the least SQL
// that produces the same sums, timed in the same loop, and their ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "analysis/customerranking.h"
#include "analysis/dailytotals.h"
#include "analysis/monthlytotals.h"
#include "analysis/productranking.h"
#include "benchmain.h"
#include "core/context.h"
#include "core/schemaupgrade.h"
#include "ledgerdataset.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"
#include "sqlitefloor.h"
#include "stepfigures.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

// Both ends belong to the span: the end day is bound at 23:59:59, so the year covers all 366 days
// of 2024. Step and floor take the same pair, which keeps their sums comparable.
const QDate kYearStart(2024, 1, 1);
const QDate kYearEnd(2024, 12, 31);

// Members are destroyed from last to first, so the declaration order matters: both connections
// have to close before the temporary folder with the data copy is removed.
struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    // The daily totals' floor: its own connection to the data file; it closes first.
    std::unique_ptr<bench::SqliteFloor> floor;
};

// Built on the first call, which main makes before any timing, and kept on the heap so that main
// can delete it. The static pointer isn't cleared by that delete, so nothing may call world()
// afterwards.
World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = LedgerDataset::contextOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        w->ctx->openDatabases();
        // The start-up upgrade: the analysis work tables and any index the cached file lacks.
        core::CreateNewTable(*w->ctx);
        w->floor = std::make_unique<bench::SqliteFloor>(w->ctx->DataDb.path(), "FULL");
        return w;
    }();
    return *w;
}

// The least SQL: one grouped SELECT over kinds 1, 5 and 15 of the span, every row fetched.
void floorGroupBy(core::Context& ctx, const QString& key, const QString& sums, const QDate& from,
                  const QDate& to, const QString& billTo = {}) {
    // A bound of midnight on the end day would drop that day's later rows, so the last second of
    // the day is used.
    QVariantList params{toDbDateTime(from, QTime(0, 0)), toDbDateTime(to, QTime(23, 59, 59))};
    QString sql = QStringLiteral("SELECT ") + key + QStringLiteral(", ") + sums +
                  QStringLiteral(
                      " FROM \"顧客元帳\" WHERE \"伝票区分\" IN (1, 5, 15) AND \"日付\" >= ? "
                      "AND \"日付\" <= ?");
    // An empty name means all billing targets. The extra placeholder comes after the two dates in
    // the text, so its value must also be appended third.
    if (!billTo.isEmpty()) {
        sql += QStringLiteral(" AND \"請求先名\" = ?");
        params << billTo;
    }
    // GROUP BY 1 groups by the first selected column, so a key that is an expression, such as
    // substr(...), needn't be written twice. It has to follow the optional name condition.
    db::Query q = ctx.DataDb.query(sql + QStringLiteral(" GROUP BY 1"), params);
    int rows = 0;
    while (q.next()) ++rows;
    benchmark::DoNotOptimize(rows);
}

// Amounts are summed as integers in ten-thousandths, which avoids the drift of adding
// floating-point values: 0.1 and 0.2 become 1000 and 2000, and give exactly 3000.
const QString kAmount = QStringLiteral("SUM(CAST(ROUND(\"金額\" * 10000) AS INTEGER))");
// The CASE has no ELSE, so rows of kinds 5 and 15 yield NULL and SUM skips them; only kind 1
// counts towards the quantity, in hundredths (2.5 becomes 250). It is built from kAmount and so
// must stay below it.
const QString kAmountAndQuantity = kAmount + QStringLiteral(
                                                 ", SUM(CASE WHEN \"伝票区分\" = 1 THEN "
                                                 "CAST(ROUND(\"数量\" * 100) AS INTEGER) END)");

template <class Step, class Floor>
void interleaved(benchmark::State& state, Step step, Floor floor) {
    bench::StepFigures f;
    int rows = 0;
    // Step and floor alternate within each iteration, so a change in the machine's load during the
    // run touches both sides of the ratio.
    for (auto _ : state) {
        f.timeStep(state, [&] {
            const analysis::ReadOutcome out = step();
            // SkipWithError marks the run as failed but doesn't leave the lambda, so the row count
            // is still stored.
            if (!out.ok) state.SkipWithError("read failed");
            rows = out.rows;
        });
        f.timeFloor(floor);
    }
    state.counters["rows"] = rows;
    f.report(state);
}

// `order` goes only to the step. The floor has no ORDER BY, so the same SQL stands beside both
// orders.
void BM_Read売上順位表(benchmark::State& state, const QString& order) {
    core::Context& ctx = *world().ctx;
    const analysis::CustomerRanking::Request request{
        {kYearStart, kYearEnd}, QString(), QStringLiteral("すべて"), order};
    interleaved(
        state, [&] { return analysis::CustomerRanking::Read売上順位表(ctx, request); },
        [&] { floorGroupBy(ctx, QStringLiteral("\"請求先名\""), kAmount, kYearStart, kYearEnd); });
}

void BM_Read商品売上順位(benchmark::State& state, const QString& order, int customer) {
    core::Context& ctx = *world().ctx;
    // A negative number gives an empty name, which also makes floorGroupBy leave out its name
    // condition. With 0, the name of customer 0 goes to both sides.
    const QString name = customer < 0 ? QString() : LedgerDataset::customerName(customer);
    const analysis::ProductRanking::Request request{
        {kYearStart, kYearEnd}, QString(), name, QStringLiteral("すべて"), order};
    interleaved(
        state, [&] { return analysis::ProductRanking::Read商品売上順位(ctx, request); },
        [&] {
            floorGroupBy(ctx, QStringLiteral("\"商品名\""), kAmountAndQuantity, kYearStart,
                         kYearEnd, name);
        });
}

// The same grouped SELECT through SQLite's C interface, prepared once, every row's sum read.
void floorDays(bench::SqliteFloor& f, const QDate& from, const QDate& to) {
    sqlite3_stmt* q = f.prepare(
        QStringLiteral("SELECT substr(\"日付\", 1, 10), ") + kAmount +
        QStringLiteral(" FROM \"顧客元帳\" WHERE \"伝票区分\" IN (1, 5, 15) AND \"日付\" >= ? "
                       "AND \"日付\" <= ? GROUP BY 1"));
    // SQLite counts parameters from 1 but result columns from 0, so column 1 below is the sum, not
    // the day.
    bench::SqliteFloor::bind(q, 1, toDbDateTime(from, QTime(0, 0)));
    bench::SqliteFloor::bind(q, 2, toDbDateTime(to, QTime(23, 59, 59)));
    sqlite3_int64 total = 0;
    while (sqlite3_step(q) == SQLITE_ROW) total += sqlite3_column_int64(q, 1);
    // A statement that has been stepped must be reset before it can take new bindings in the next
    // iteration.
    sqlite3_reset(q);
    benchmark::DoNotOptimize(total);
}

void BM_Read日別集計(benchmark::State& state) {
    World& w = world();
    // The step takes only the first day, while the floor needs both ends, so the floor's 30 June
    // must move together with `start`.
    const QDate start(2024, 6, 1);
    interleaved(
        state, [&] { return analysis::DailyTotals::Read日別集計(*w.ctx, start); },
        [&] { floorDays(*w.floor, start, QDate(2024, 6, 30)); });
}

void BM_Read月別集計(benchmark::State& state) {
    core::Context& ctx = *world().ctx;
    interleaved(
        state, [&] { return analysis::MonthlyTotals::Read月別集計(ctx, kYearStart, kYearEnd); },
        [&] {
            floorGroupBy(ctx, QStringLiteral("substr(\"日付\", 1, 7)"), kAmount, kYearStart,
                         kYearEnd);
        });
}

}  // namespace

// With manual time, the benchmark reports the time handed to it for the step, not the whole loop,
// which also contains the floor.
BENCHMARK_CAPTURE(BM_Read売上順位表, year_amount, QStringLiteral("金額"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Read売上順位表, year_name, QStringLiteral("顧客名"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Read商品売上順位, year_amount, QStringLiteral("金額"), -1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Read商品売上順位, year_name, QStringLiteral("品名"), -1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
// The daily customer: the largest single billing target's year.
BENCHMARK_CAPTURE(BM_Read商品売上順位, year_one_customer, QStringLiteral("金額"), 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(BM_Read日別集計)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Read月別集計)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
