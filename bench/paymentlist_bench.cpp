// The payment list's read of one month on the generated data set, in both orders, for every
// billing target (the cap is reached) and for one, each beside the least SQL that fills the
// same work table (one INSERT … SELECT with the same filter, order and limit, then the sum).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "benchmain.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "core/messages/messagesink.h"
#include "core/schemaupgrade.h"
#include "ledgerdataset.h"
#include "payments/paymentlist.h"
#include "require.h"
#include "sqlitefloor.h"
#include "stepfigures.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

using bench::Clock;
using bench::median;
using bench::msSince;

class QuietSink : public core::MessageSink {
public:
    bool show(const core::Message&) override { return true; }
};

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    QuietSink quiet;
    // The floor's own connection to the work file, the data file attached; it closes first.
    std::unique_ptr<bench::SqliteFloor> floor;
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        w->ctx->messages = &w->quiet;
        RIVO_BENCH_REQUIRE(payments::EnsurePaymentListTable(w->ctx->WorkDb));
        RIVO_BENCH_REQUIRE(w->ctx->WorkDb.attach(QStringLiteral("paydata"), w->ctx->DataDb.path()));
        w->floor = std::make_unique<bench::SqliteFloor>(
            w->ctx->paths.WorkDbPath, "NORMAL",
            QStringList{w->ctx->DataDb.path(), QStringLiteral("paydata")});
        return w;
    }();
    return *w;
}

const QDate kStart(2025, 11, 1);
const QDate kEnd(2025, 11, 30);

// The floor, through SQLite's C interface: the work table emptied and the same rows written in
// the same order in one transaction at the scratch tables' sync, then their sum.
void floorRead(bench::SqliteFloor& f, const QString& customer, bool byKana) {
    f.exec("BEGIN");
    f.run(f.prepare(QStringLiteral("DELETE FROM \"w入金一覧\"")));
    const QString order = byKana ? QStringLiteral(
                                       "(SELECT m.\"ふりがな\" FROM paydata.\"顧客マスタ\" m WHERE "
                                       "m.\"名称\" = l.\"請求先名\" AND m.\"グループ名\" = "
                                       "l.\"請求先グループ名\"), l.\"日付\", l.\"行番号\"")
                                 : QStringLiteral("l.\"日付\", l.\"行番号\"");
    QString where =
        QStringLiteral("l.\"伝票区分\" IN (7, 21, 23) AND l.\"日付\" >= ? AND l.\"日付\" <= ?");
    QStringList params = {QStringLiteral("2025-11-01 00:00:00"),
                          QStringLiteral("2025-11-30 23:59:59")};
    if (!customer.isEmpty()) {
        where += QStringLiteral(" AND l.\"請求先名\" = ? AND l.\"請求先グループ名\" = ''");
        params << customer;
    }
    sqlite3_stmt* insert =
        f.prepare(QStringLiteral("INSERT INTO \"w入金一覧\" (\"日付\", \"伝票番号\", \"名称\", "
                                 "\"金種\", \"入金額\", \"残高\") SELECT l.\"日付\", "
                                 "l.\"伝票番号\", l.\"請求先名\", l.\"商品名\", l.\"入金額\", "
                                 "l.\"残高\" FROM paydata.\"顧客元帳\" l WHERE ") +
                  where + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT 1000"));
    for (int i = 0; i < params.size(); ++i) bench::SqliteFloor::bind(insert, i + 1, params[i]);
    f.run(insert);
    f.exec("COMMIT");
    sqlite3_stmt* sum = f.prepare(QStringLiteral("SELECT sum(\"入金額\") FROM \"w入金一覧\""));
    if (sqlite3_step(sum) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_double(sum, 0));
    sqlite3_reset(sum);
}

void readList(benchmark::State& state, const QString& order, bool one) {
    World& w = world();
    const QString customer = one ? LedgerDataset::customerName(0) : QString();
    std::vector<double> step, floor;
    int rows = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        rows = payments::Read入金一覧(*w.ctx, {kStart, kEnd, customer, QStringLiteral(""), order})
                   .rows;
        step.push_back(msSince(t0));
        t0 = Clock::now();
        floorRead(*w.floor, customer, order == QStringLiteral("顧客順"));
        floor.push_back(msSince(t0));
    }
    const double s = median(step), f = median(floor);
    state.counters["median_ms"] = s;
    state.counters["floor_ms"] = f;
    state.counters["ratio"] = f > 0 ? s / f : 0;
    state.counters["rows"] = rows;
}

void BM_入金一覧_日付順_全員(benchmark::State& s) { readList(s, QStringLiteral("日付順"), false); }
void BM_入金一覧_顧客順_全員(benchmark::State& s) { readList(s, QStringLiteral("顧客順"), false); }
void BM_入金一覧_日付順_一件(benchmark::State& s) { readList(s, QStringLiteral("日付順"), true); }
void BM_入金一覧_顧客順_一件(benchmark::State& s) { readList(s, QStringLiteral("顧客順"), true); }

}  // namespace

BENCHMARK(BM_入金一覧_日付順_全員)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_入金一覧_顧客順_全員)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_入金一覧_日付順_一件)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_入金一覧_顧客順_一件)->Iterations(30)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
