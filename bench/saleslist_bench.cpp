// Medians of the sales list's read and totals on the generated data set, each beside the least
// SQL that produces the same rows and sums, and the year's plain-paper list laid out and written
// as PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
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

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        RIVO_BENCH_REQUIRE(layouts::EnsureSalesListTables(w->ctx->WorkDb));
        RIVO_BENCH_REQUIRE(
            w->ctx->WorkDb.attach(QStringLiteral("benchdata"), w->ctx->DataDb.path()));
        w->floor = std::make_unique<bench::SqliteFloor>(
            w->ctx->paths.WorkDbPath, "NORMAL",
            QStringList{w->ctx->DataDb.path(), QStringLiteral("benchdata")});
        return w;
    }();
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

void BM_Read売上一覧(benchmark::State& state, int customer, const QString& order) {
    World& w = world();
    const ledgerlist::SalesListView v = yearOf(customer, order);
    bench::StepFigures f;
    int rows = 0;
    for (auto _ : state) {
        f.timeStep(state, [&] {
            rows = ledgerlist::Read売上一覧(*w.ctx, v).counted;
            benchmark::DoNotOptimize(ledgerlist::CalcHeader(*w.ctx, v));
        });
        f.timeFloor([&] { floorRead(*w.floor, v); });
    }
    state.counters["rows"] = rows;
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

BENCHMARK_CAPTURE(BM_Read売上一覧, daily_date, 0, ledgerlist::kOrderDateAscending)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(BM_Read売上一覧, daily_place, 0, ledgerlist::kOrderPlaceAscending)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(BM_Read売上一覧, typical_date, 1234, ledgerlist::kOrderDateAscending)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_Prn売上一覧_pdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // The PDF writer needs the fonts of a GUI application.
    QApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
