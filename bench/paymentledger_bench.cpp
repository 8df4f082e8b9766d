// Medians of the payment slip's ledger steps on the generated data set, each beside the least
// SQL that does the same ledger work, and their ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "benchmain.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "core/ledgerdefs.h"
#include "core/messages/messagesink.h"
#include "core/schemaupgrade.h"
#include "ledgerdataset.h"
#include "payments/openbalances.h"
#include "payments/paymentlinetable.h"
#include "payments/paymentposting.h"
#include "payments/paymentreadback.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"
#include "require.h"
#include "sqlitefloor.h"
#include "stepfigures.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

// Answers every question Yes, as the operator confirming a step would.
class YesSink : public core::MessageSink {
public:
    bool show(const core::Message&) override { return true; }
};

const QDate kPayDay = LedgerDataset::kLastDay.addDays(-30);
// The 10th, when most targets pay what their last closing billed.
const QDate kTenth(2025, 11, 10);

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    YesSink yes;
    QList<payments::PaymentLine> lines;
    // The floor's own connection to the data file; it closes first.
    std::unique_ptr<bench::SqliteFloor> floor;
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        w->ctx->settings.AutoEntryPaymentKindSetting = false;
        w->ctx->messages = &w->yes;
        RIVO_BENCH_REQUIRE(payments::EnsurePaymentWorkTables(w->ctx->WorkDb));
        for (int i = 0; i < LedgerDataset::kDailyCustomers; ++i) {
            payments::PaymentLine l;
            l.名称 = l.請求先名 = LedgerDataset::customerName(i);
            l.グループ名 = l.請求先グループ名 = QStringLiteral("");
            l.金種 = QStringLiteral("現金");
            l.入金額 = Money::fromYen(1000 + i);
            w->lines.append(l);
        }
        w->floor = std::make_unique<bench::SqliteFloor>(w->ctx->DataDb.path(), "FULL");
        return w;
    }();
    return *w;
}

const QString kOfDay =
    QStringLiteral("+\"伝票番号\" = 9999999 AND \"日付\" = ? AND \"伝票区分\" IN (21, 23)");

// One prepared UPDATE per line's target moving its balances from the payment moment on: less
// the amount for a posting, plus it for a deletion.
void shiftTargets(bench::SqliteFloor& f, const QList<payments::PaymentLine>& lines,
                  const QString& at, int sign) {
    sqlite3_stmt* shift = f.prepare(
        QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = \"残高\" + ? WHERE \"請求先名\" = ? "
                       "AND \"請求先グループ名\" = '' AND \"日付\" >= ?"));
    for (const payments::PaymentLine& l : lines) {
        sqlite3_bind_int64(shift, 1, sign * l.入金額->wholeYen());
        bench::SqliteFloor::bind(shift, 2, l.請求先名);
        bench::SqliteFloor::bind(shift, 3, at);
        f.run(shift);
    }
}

// The floor of a posting, through SQLite's C interface on a connection of its own to the data
// file (WAL, full sync), in one transaction: the date's rows of the targets out (when `remove`),
// one prepared INSERT per line, and one prepared UPDATE per target moving its balances from the
// payment moment on.
void floorPost(bench::SqliteFloor& f, const QList<payments::PaymentLine>& lines, bool remove) {
    const QString at = toDbDateTime(payments::PaymentMoment(kPayDay));
    f.exec("BEGIN IMMEDIATE");
    if (remove) {
        sqlite3_stmt* del = f.prepare(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE ") + kOfDay);
        bench::SqliteFloor::bind(del, 1, at);
        f.run(del);
    }
    sqlite3_stmt* insert = f.prepare(QStringLiteral(
        "INSERT INTO \"顧客元帳\" (\"伝票番号\", \"日付\", \"伝票区分\", \"行番号\", "
        "\"請求先名\", \"請求先グループ名\", \"顧客名\", \"グループ名\", \"商品名\", "
        "\"入金額\") VALUES (9999999, ?, 21, ?, ?, '', ?, '', ?, ?)"));
    int n = 0;
    for (const payments::PaymentLine& l : lines) {
        bench::SqliteFloor::bind(insert, 1, at);
        sqlite3_bind_int(insert, 2, n++);
        bench::SqliteFloor::bind(insert, 3, l.請求先名);
        bench::SqliteFloor::bind(insert, 4, l.名称);
        bench::SqliteFloor::bind(insert, 5, l.金種);
        sqlite3_bind_int64(insert, 6, l.入金額->wholeYen());
        f.run(insert);
    }
    shiftTargets(f, lines, at, -1);
    f.exec("COMMIT");
}

// The floor of a deletion: the date's rows out and one UPDATE per target, as above.
void floorDelete(bench::SqliteFloor& f, const QList<payments::PaymentLine>& lines) {
    const QString at = toDbDateTime(payments::PaymentMoment(kPayDay));
    f.exec("BEGIN IMMEDIATE");
    sqlite3_stmt* del = f.prepare(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE ") + kOfDay);
    bench::SqliteFloor::bind(del, 1, at);
    f.run(del);
    shiftTargets(f, lines, at, 1);
    f.exec("COMMIT");
}

void post(benchmark::State& state, World& w) {
    RIVO_BENCH_REQUIRE(payments::WritePaymentLines(w.ctx->WorkDb, w.lines));
    if (payments::Entry入金伝票(*w.ctx, kPayDay, QStringLiteral("-")) !=
        payments::PostOutcome::Posted)
        state.SkipWithError("post");
}

void removeDay(World& w) {
    RIVO_BENCH_REQUIRE(payments::Delete入金伝票(*w.ctx, kPayDay, QStringLiteral("-")) ==
                       payments::PostOutcome::Posted);
}

void BM_Entry入金伝票_new(benchmark::State& state) {
    World& w = world();
    bench::StepFigures f;
    for (auto _ : state) {
        removeDay(w);
        RIVO_BENCH_REQUIRE(payments::WritePaymentLines(w.ctx->WorkDb, w.lines));
        f.timeStep(state, [&] {
            if (payments::Entry入金伝票(*w.ctx, kPayDay, QStringLiteral("-")) !=
                payments::PostOutcome::Posted)
                state.SkipWithError("post");
        });
        removeDay(w);
        f.timeFloor([&] { floorPost(*w.floor, w.lines, false); });
        floorDelete(*w.floor, w.lines);
    }
    f.report(state);
}

void BM_Entry入金伝票_unchanged(benchmark::State& state) {
    World& w = world();
    removeDay(w);
    post(state, w);
    bench::StepFigures f;
    for (auto _ : state) {
        RIVO_BENCH_REQUIRE(payments::Read入金伝票(*w.ctx, kPayDay));
        f.timeStep(state, [&] {
            if (payments::Entry入金伝票(*w.ctx, kPayDay, QStringLiteral("-")) !=
                payments::PostOutcome::Posted)
                state.SkipWithError("post");
        });
        f.timeFloor([&] { floorPost(*w.floor, w.lines, true); });
        // The floor moved the balances once more: the walk puts them right again.
        RIVO_BENCH_REQUIRE(payments::Read入金伝票(*w.ctx, kPayDay));
        RIVO_BENCH_REQUIRE(payments::Entry入金伝票(*w.ctx, kPayDay, QStringLiteral("-")) ==
                           payments::PostOutcome::Posted);
    }
    f.report(state);
}

void BM_Delete入金伝票(benchmark::State& state) {
    World& w = world();
    bench::StepFigures f;
    for (auto _ : state) {
        post(state, w);
        RIVO_BENCH_REQUIRE(payments::Read入金伝票(*w.ctx, kPayDay));
        f.timeStep(state, [&] {
            if (payments::Delete入金伝票(*w.ctx, kPayDay, QStringLiteral("-")) !=
                payments::PostOutcome::Posted)
                state.SkipWithError("delete");
        });
        floorPost(*w.floor, w.lines, false);
        f.timeFloor([&] { floorDelete(*w.floor, w.lines); });
    }
    f.report(state);
}

void BM_Read入金伝票(benchmark::State& state) {
    World& w = world();
    RIVO_BENCH_REQUIRE(w.ctx->WorkDb.attach(QStringLiteral("benchdata"), w.ctx->DataDb.path()));
    const QString floorSql = QStringLiteral(
        "INSERT INTO \"w入金伝票\" (\"行番号\", \"請求先名\", \"請求先グループ名\", \"名称\", "
        "\"グループ名\", \"値引き\", \"金種\", \"入金額\") SELECT \"行番号\", \"請求先名\", "
        "\"請求先グループ名\", \"顧客名\", \"グループ名\", \"伝票区分\" = 23, \"商品名\", "
        "\"入金額\" FROM benchdata.\"顧客元帳\" WHERE \"日付\" = ? AND \"伝票区分\" IN (21, "
        "23) ORDER BY \"行番号\"");
    const QString at = toDbDateTime(payments::PaymentMoment(kTenth));
    bench::StepFigures f;
    int lines = 0;
    for (auto _ : state) {
        f.timeStep(state, [&] { RIVO_BENCH_REQUIRE(payments::Read入金伝票(*w.ctx, kTenth)); });
        lines = payments::Calc入金伝票(*w.ctx).count;
        RIVO_BENCH_REQUIRE(payments::ClearPaymentLines(w.ctx->WorkDb));
        f.timeFloor([&] { RIVO_BENCH_REQUIRE(w.ctx->WorkDb.exec(floorSql, {at})); });
    }
    f.report(state);
    state.counters["lines"] = lines;
}

void BM_Read残高(benchmark::State& state) {
    World& w = world();
    // One query: each target's latest row, by a window over the whole ledger.
    const QString floorSql =
        QStringLiteral(
            "SELECT n, g, grp, bal FROM (SELECT \"請求先名\" AS n, \"請求先グループ名\" AS g, "
            "\"グループ名\" AS grp, \"残高\" AS bal, ROW_NUMBER() OVER (PARTITION BY "
            "\"請求先名\", \"請求先グループ名\" ORDER BY ") +
        core::LatestRowOrder +
        QStringLiteral(") AS rn FROM \"顧客元帳\") WHERE rn = 1 AND bal <> 0");
    bench::StepFigures f;
    int proposed = 0;
    for (auto _ : state) {
        f.timeStep(state, [&] { proposed = payments::Read残高(*w.ctx).value_or(-1); });
        f.timeFloor([&] {
            db::Query q = w.ctx->DataDb.query(floorSql);
            int n = 0;
            while (q.next()) ++n;
            benchmark::DoNotOptimize(n);
        });
    }
    f.report(state);
    state.counters["proposed"] = proposed;
}

}  // namespace

BENCHMARK(BM_Entry入金伝票_new)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Entry入金伝票_unchanged)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_Delete入金伝票)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Read入金伝票)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Read残高)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
