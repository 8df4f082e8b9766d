// Medians of the sales list's read and totals on the generated data sets of 10^5, 10^6 and
// 3·10^6 ledger rows, each beside the least SQL that produces the same rows and sums in the same
// loop, and the year's plain-paper list laid out and written as PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "benchmain.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "core/ledgerdefs.h"
#include "core/schemaupgrade.h"
#include "layouts/frame/printcontext.h"
#include "layouts/lists/rpt売上一覧.h"
#include "layouts/lists/saleslisttable.h"
#include "ledgerdataset.h"
#include "ledgerlist/salesheader.h"
#include "ledgerlist/saleslistprint.h"
#include "ledgerlist/saleslistquery.h"
#include "platform/report/pdfwriter.h"
#include "platform/types/dbdatetime.h"
#include "require.h"
#include "sqlitefloor.h"
#include "stepfigures.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

using bench::Clock;
using bench::median;
using bench::msSince;

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    // The floor's own connection to the work file, the data file attached; it closes first.
    std::unique_ptr<bench::SqliteFloor> floor;
};

// The data set sizes every read runs on, in one run; RIVO_BENCH_MAX_ROWS leaves out the larger
// ones (a machine short of disk for their copies).
constexpr qint64 kSizes[] = {100000, 1000000, 3000000};

bool sizeRuns(qint64 rows) {
    const qint64 most = qEnvironmentVariableIntValue("RIVO_BENCH_MAX_ROWS");
    return most <= 0 || rows <= most;
}

std::map<qint64, World*>& worlds() {
    static std::map<qint64, World*> all;
    return all;
}

World& world(qint64 rows = LedgerDataset::kLedgerRows) {
    World*& w = worlds()[rows];
    if (!w) {
        w = new World;
        w->ctx =
            LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path(), rows);
        RIVO_BENCH_REQUIRE(layouts::EnsureSalesListTables(w->ctx->WorkDb));
        RIVO_BENCH_REQUIRE(
            w->ctx->WorkDb.attach(QStringLiteral("benchdata"), w->ctx->DataDb.path()));
        w->floor = std::make_unique<bench::SqliteFloor>(
            w->ctx->paths.WorkDbPath, "NORMAL",
            QStringList{w->ctx->DataDb.path(), QStringLiteral("benchdata")});
    }
    return *w;
}

ledgerlist::SalesListView yearOf(int customer, const QString& order) {
    ledgerlist::SalesListView v;
    v.customer = LedgerDataset::customerName(customer);
    v.group = QStringLiteral("");
    v.start = QDate(2025, 1, 1);
    v.end = QDate(2025, 12, 31);
    v.order = order;
    return v;
}

// What a benchmark lists: the daily customer's year in either kind of order, its month, or the
// typical customer's year.
enum class Listed { DailyYear, DailyYearByPlace, DailyMonth, TypicalYear };

ledgerlist::SalesListView viewOf(Listed listed, qint64 rows) {
    switch (listed) {
        case Listed::DailyYear:
            return yearOf(0, ledgerlist::kOrderDateAscending);
        case Listed::DailyYearByPlace:
            return yearOf(0, ledgerlist::kOrderPlaceAscending);
        case Listed::DailyMonth: {
            ledgerlist::SalesListView v = yearOf(0, ledgerlist::kOrderDateAscending);
            v.start = QDate(2025, 11, 1);
            v.end = QDate(2025, 11, 30);
            return v;
        }
        case Listed::TypicalYear:
            break;
    }
    return yearOf(LedgerDataset::typicalCustomerFor(rows), ledgerlist::kOrderDateAscending);
}

// The floor, through SQLite's C interface: the work table emptied and the period's rows copied
// into it by one INSERT … SELECT in the list's order (the per-delivery-place orders by delivery
// customer first), in one transaction at the scratch tables' sync, and the sums of the totals in
// one SELECT.
void floorRead(bench::SqliteFloor& f, const ledgerlist::SalesListView& v) {
    const QString byPlace =
        v.order.contains(QStringLiteral("納品先別")) ? QStringLiteral("\"顧客名\", ") : QString();
    const QStringList bounds{v.customer, toDbDateTime(*v.start, QTime(0, 0)),
                             toDbDateTime(*v.end, QTime(23, 59, 59))};
    const auto bound = [&](sqlite3_stmt* s) {
        for (int i = 0; i < bounds.size(); ++i) bench::SqliteFloor::bind(s, i + 1, bounds[i]);
        return s;
    };
    f.exec("BEGIN");
    f.run(f.prepare(QStringLiteral("DELETE FROM \"w売上一覧\"")));
    f.run(bound(
        f.prepare(QStringLiteral(
                      "INSERT INTO \"w売上一覧\" (\"日付\", \"伝票番号\", \"伝票区分\", "
                      "\"行番号\", \"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", \"残高\", "
                      "\"入力伝票\") SELECT \"日付\", \"伝票番号\", \"伝票区分\", \"行番号\", "
                      "\"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", \"残高\", \"入力伝票\" "
                      "FROM benchdata.\"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" "
                      "= '' AND \"日付\" BETWEEN ? AND ? ORDER BY ") +
                  byPlace + core::LedgerOrder)));
    f.exec("COMMIT");
    sqlite3_stmt* sums = bound(f.prepare(QStringLiteral(
        "SELECT SUM(CASE WHEN \"伝票区分\" = 1 THEN \"金額\" END) + SUM(CASE WHEN "
        "\"伝票区分\" IN (5, 15) THEN \"金額\" END) + SUM(CASE WHEN \"伝票区分\" IN "
        "(7, 21, 23) THEN \"入金額\" END) + COUNT(DISTINCT \"伝票番号\") FROM "
        "benchdata.\"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = '' "
        "AND \"日付\" BETWEEN ? AND ?")));
    if (sqlite3_step(sums) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(sums, 0));
    sqlite3_reset(sums);
}

void BM_Read売上一覧(benchmark::State& state, Listed listed) {
    const qint64 rows = state.range(0);
    World& w = world(rows);
    const ledgerlist::SalesListView v = viewOf(listed, rows);
    bench::StepFigures f;
    int listedRows = 0;
    for (auto _ : state) {
        f.timeStep(state, [&] {
            const ledgerlist::SalesListRead read = ledgerlist::Read売上一覧(*w.ctx, v);
            listedRows = read.counted;
            benchmark::DoNotOptimize(read.totals);
        });
        f.timeFloor([&] { floorRead(*w.floor, v); });
    }
    state.counters["rows"] = listedRows;
    f.report(state);
}

// The year's list of the daily customer on plain paper: laid out, then written as PDF.
void BM_Prn売上一覧_pdf(benchmark::State& state) {
    World& w = world();
    RIVO_BENCH_REQUIRE(
        ledgerlist::Read売上一覧(*w.ctx, yearOf(0, ledgerlist::kOrderDateAscending)).ok);
    layouts::PrintContext print;
    print.list.CustomerName = LedgerDataset::customerName(0);
    const QString pdf = w.dir.path() + QStringLiteral("/list.pdf");
    std::vector<double> layOut, write;
    int pages = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        layouts::rpt売上一覧 layout(*w.ctx, print);
        layout.restart();
        const report::Document& doc = layout.layOut();
        layOut.push_back(msSince(t0));
        const auto t1 = Clock::now();
        RIVO_BENCH_REQUIRE(report::writePdf(doc, pdf));
        write.push_back(msSince(t1));
        pages = doc.pageCount();
        state.SetIterationTime(msSince(t0) / 1000);
    }
    const double total = median(layOut) + median(write);
    state.counters["pages"] = pages;
    state.counters["layout_ms"] = median(layOut);
    state.counters["pdf_ms"] = median(write);
    state.counters["pages_per_s"] = total > 0 ? pages * 1000 / total : 0;
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("RIVO_KEEP_PDF"));
}

}  // namespace

// Each read at the three sizes (its argument: the ledger rows of the data file).
void sizes(benchmark::internal::Benchmark* b) {
    for (const qint64 rows : kSizes)
        if (sizeRuns(rows)) b->Arg(rows);
}

BENCHMARK_CAPTURE(BM_Read売上一覧, daily_date, Listed::DailyYear)
    ->Apply(sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(BM_Read売上一覧, daily_place, Listed::DailyYearByPlace)
    ->Apply(sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(BM_Read売上一覧, daily_month, Listed::DailyMonth)
    ->Apply(sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_Read売上一覧, typical_date, Listed::TypicalYear)
    ->Apply(sizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_Prn売上一覧_pdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // The PDF writer needs the fonts of a GUI application.
    QApplication app(argc, argv);
    // Every data copy is made before the first timing.
    return bench::runBenchmarks(
        argc, argv,
        [] {
            for (const qint64 rows : kSizes)
                if (sizeRuns(rows)) world(rows);
        },
        [] {
            for (auto& [rows, w] : worlds()) delete w;
        });
}
