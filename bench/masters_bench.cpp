// Medians of the master screens' list steps on the generated data set (2,000 products, 5,000
// customers, 1,000,000 ledger rows), each beside the least SQL that does the same work,
// interleaved in the same loop, and their ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "benchmain.h"
#include "core/context.h"
#include "core/messages/messagesink.h"
#include "ledgerdataset.h"
#include "masters/customerlist.h"
#include "masters/masterworktables.h"
#include "masters/productlist.h"
#include "platform/db/transaction.h"
#include "require.h"
#include "stepfigures.h"

using namespace rivo;

namespace {

// One of the ten values world() writes into 商品区分: it belongs to the products whose rowid ends in
// 3, such as rowid 13, since 13 % 10 = 3.
const QString kClass = QStringLiteral("区分3");

struct World {
    // Declared before ctx because members are destroyed in reverse order: the context goes first,
    // and only then is the directory holding its files removed.
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
};

// Built on the first call and shared by the benchmarks here, so rows changed by one are what the
// next one finds. The static pointer is not cleared when main's last lambda deletes the object, so
// nothing may call this afterwards.
World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = bench::LedgerDataset::contextOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR),
                                                     w->dir.path());
        w->ctx->openDatabases();
        // Ten classes of 200 products each, so one class lists a tenth of the master.
        RIVO_BENCH_REQUIRE(w->ctx->DataDb.exec(QStringLiteral(
            "UPDATE \"商品マスタ\" SET \"商品区分\" = '区分' || (rowid % 10), \"非課税\" = 0, "
            "\"クイック\" = 0")));
        RIVO_BENCH_REQUIRE(masters::EnsureMasterWorkTables(w->ctx->WorkDb));
        // Lets floorRead, which runs on the work connection, copy from the product master in a
        // single statement.
        RIVO_BENCH_REQUIRE(
            w->ctx->WorkDb.attach(QStringLiteral("floordata"), w->ctx->DataDb.path()));
        // The opposite direction: the floor of the customer deletion runs on the data connection
        // and joins the ticked work list through this name.
        RIVO_BENCH_REQUIRE(
            w->ctx->DataDb.attach(QStringLiteral("floorwork"), w->ctx->WorkDb.path()));
        return w;
    }();
    return *w;
}

// The least SQL of a reading: the work table emptied and refilled by one INSERT … SELECT.
void floorRead(core::Context& ctx, const QString& productClass, const QString& order) {
    // Spans both the DELETE and the INSERT, so emptying and refilling cost one commit together.
    db::Transaction t(ctx.WorkDb);
    RIVO_BENCH_REQUIRE(ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"w商品マスタ\"")));
    // The filter and its parameter hang on the same test and must stay in step: an empty class
    // gives no WHERE and an empty bind list, any other class gives one placeholder and one value.
    RIVO_BENCH_REQUIRE(ctx.WorkDb.exec(
        QStringLiteral("INSERT INTO \"w商品マスタ\" (\"チェック\", \"名称\", \"商品区分\", "
                       "\"単位\", \"単価\", \"ふりがな\", \"非課税\", \"クイック\") SELECT 0, "
                       "\"名称\", \"商品区分\", \"単位\", \"単価\", \"ふりがな\", \"非課税\", "
                       "\"クイック\" FROM floordata.\"商品マスタ\"") +
            (productClass.isEmpty() ? QString() : QStringLiteral(" WHERE \"商品区分\" = ?")) +
            masters::ProductOrderClause(order),
        productClass.isEmpty() ? QVariantList{} : QVariantList{productClass}));
    RIVO_BENCH_REQUIRE(t.commit());
}

// The least SQL of a registration: one pass over the list, each row updated by name or added.
void floorEntry(core::Context& ctx) {
    QSqlDatabase& data = ctx.DataDb.handle();
    // One transaction around the whole pass; without it each UPDATE or INSERT would be committed
    // on its own and the floor would measure commits.
    data.transaction();
    QSqlQuery rows(ctx.WorkDb.handle());
    // 名称 has to stay the first column, because the bind loops below count on its position.
    rows.exec(
        QStringLiteral("SELECT \"名称\", \"商品区分\", \"単位\", \"単価\", \"ふりがな\", "
                       "\"非課税\", \"クイック\" FROM \"w商品マスタ\" ORDER BY \"ふりがな\""));
    QSqlQuery change(data), add(data);
    change.prepare(
        QStringLiteral("UPDATE \"商品マスタ\" SET \"商品区分\" = ?, \"単位\" = ?, "
                       "\"単価\" = ?, \"ふりがな\" = ?, \"非課税\" = ?, "
                       "\"クイック\" = ? WHERE \"名称\" = ?"));
    add.prepare(
        QStringLiteral("INSERT INTO \"商品マスタ\" (\"商品区分\", \"単位\", \"単価\", "
                       "\"ふりがな\", \"非課税\", \"クイック\", \"名称\") VALUES "
                       "(?, ?, ?, ?, ?, ?, ?)"));
    while (rows.next()) {
        // Rotates the columns by one so that the name lands last: i = 0 takes column 1 (商品区分), i =
        // 5 takes column 6 (クイック), and i = 6 takes column 7 % 7 = 0 (名称), the placeholder of the
        // WHERE.
        for (int i = 0; i < 7; ++i) change.bindValue(i, rows.value((i + 1) % 7));
        change.exec();
        // SQLite counts the rows the WHERE matched, even if their values stay the same, so zero
        // means that the name is not in the master yet.
        if (change.numRowsAffected() == 0) {
            for (int i = 0; i < 7; ++i) add.bindValue(i, rows.value((i + 1) % 7));
            add.exec();
        }
    }
    data.commit();
}

// Step must return something testable as a bool, false meaning failure; what the floor returns is
// ignored. A failed step marks the benchmark as failed, but the floor of that same pass still
// runs.
template <class Step, class Floor>
void interleaved(benchmark::State& state, Step step, Floor floor) {
    bench::StepFigures f;
    for (auto _ : state) {
        f.timeStep(state, [&] {
            if (!step()) state.SkipWithError("step failed");
        });
        f.timeFloor(floor);
    }
    f.report(state);
}

void BM_Read商品マスタ_all(benchmark::State& state) {
    core::Context& ctx = *world().ctx;
    // The empty class selects all products on both sides, and both get the same order key, so they
    // write comparable lists.
    interleaved(
        state, [&] { return masters::Read商品マスタ(ctx, QString(), QStringLiteral("品名")); },
        [&] { floorRead(ctx, QString(), QStringLiteral("品名")); });
}

void BM_Read商品マスタ_class(benchmark::State& state) {
    core::Context& ctx = *world().ctx;
    const QString order = QStringLiteral("単価+ふりがな");
    interleaved(
        state, [&] { return masters::Read商品マスタ(ctx, kClass, order); },
        [&] { floorRead(ctx, kClass, order); });
}

// Registers the whole list; with `edited` rows, that many rows of the list get a new price
// before each pair of runs (untimed).
void entry(benchmark::State& state, int edited) {
    core::Context& ctx = *world().ctx;
    // Fills the work list that both the step and the floor then register from.
    RIVO_BENCH_REQUIRE(masters::Read商品マスタ(ctx, QString(), QStringLiteral("品名")));
    int pass = 0;
    auto edit = [&] {
        // The number acts only as a switch. How many rows change is set by the WHERE below: with
        // 2,000 consecutive rowids, rowid % 10 = 0 picks 200.
        if (edited == 0) return;
        // Odd passes add 1 and even ones subtract it. The step comes first in each pair and gets
        // the +1, the floor the -1, so each finds prices that differ from the master, and after a
        // pair they are back at their starting values.
        ++pass;
        RIVO_BENCH_REQUIRE(
            ctx.WorkDb.exec(QStringLiteral("UPDATE \"w商品マスタ\" SET \"単価\" = \"単価\" + ? "
                                           "WHERE rowid % 10 = 0"),
                            {pass % 2 ? 1 : -1}));
    };
    interleaved(
        state,
        [&] {
            edit();
            return masters::Entry商品マスタ(ctx, false) == masters::ProductStepOutcome::Done;
        },
        [&] {
            edit();
            floorEntry(ctx);
        });
}

void BM_Entry商品マスタ_unchanged(benchmark::State& state) { entry(state, 0); }
void BM_Entry商品マスタ_200_edited(benchmark::State& state) { entry(state, 200); }

// The customer list of all 5,000 customers by name.
void BM_Read顧客一覧(benchmark::State& state) {
    core::Context& ctx = *world().ctx;
    const QString order = QStringLiteral("顧客名 昇順");
    // The step's result is compared with zero, so an empty list counts as a failure.
    interleaved(
        state, [&] { return masters::Read顧客一覧(ctx, QString(), order) > 0; },
        [&] {
            db::Transaction t(ctx.WorkDb);
            RIVO_BENCH_REQUIRE(ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"w顧客一覧\"")));
            RIVO_BENCH_REQUIRE(ctx.WorkDb.exec(
                QStringLiteral("INSERT INTO \"w顧客一覧\" (\"グループ名\", \"名称\", \"ふりがな\", "
                               "\"郵便番号\", \"住所1\", \"住所2\", \"電話番号\", \"敬称\") SELECT "
                               "\"グループ名\", \"名称\", \"ふりがな\", \"郵便番号\", \"住所1\", "
                               "\"住所2\", \"電話番号\", \"敬称\" FROM floordata.\"顧客マスタ\" "
                               "ORDER BY \"名称\", rowid")));
            RIVO_BENCH_REQUIRE(t.commit());
        });
}

// The operator answers Yes and reads every refusal.
class YesSink : public core::MessageSink {
public:
    bool show(const core::Message&) override { return true; }
};

// 100 ticked customers: 50 billed in the ledger (kept, each refused) and 50 new ones without
// a slip (deleted). The new ones are stored again and the ticks set before each run, untimed.
void BM_Delete顧客削除_100(benchmark::State& state) {
    core::Context& ctx = *world().ctx;
    YesSink yes;
    // Put back after the loop, since yes is a local object and the shared context outlives this
    // function.
    core::MessageSink* before = ctx.messages;
    ctx.messages = &yes;
    auto prepare = [&] {
        db::Transaction t(ctx.DataDb);
        for (int i = 0; i < 50; ++i)
            RIVO_BENCH_REQUIRE(ctx.DataDb.exec(
                QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\") "
                               "VALUES (?, '')"),
                {QStringLiteral("新規%1").arg(i)}));
        RIVO_BENCH_REQUIRE(t.commit());
        // Has to come after the commit: the new customers must be in the work list before the
        // UPDATE below can tick them.
        masters::Read顧客一覧(ctx, QString(), QStringLiteral("顧客名 昇順"));
        RIVO_BENCH_REQUIRE(ctx.WorkDb.exec(QStringLiteral(
            "UPDATE \"w顧客一覧\" SET \"チェック\" = 1 WHERE \"名称\" LIKE '新規%' OR rowid "
            "IN (SELECT rowid FROM \"w顧客一覧\" WHERE \"名称\" NOT LIKE '新規%' LIMIT 50)")));
    };
    bench::StepFigures f;
    for (auto _ : state) {
        prepare();
        f.timeStep(state, [&] {
            if (masters::Delete顧客削除(ctx) != masters::CustomerDeleteOutcome::Done)
                state.SkipWithError("delete failed");
        });
        // The step has just deleted the 50 new customers, so they are stored and ticked again to
        // give the floor the same work.
        prepare();
        f.timeFloor([&] {
            // NOT EXISTS spares the ticked customers with ledger rows. IS also matches two NULL
            // group names, which = would not.
            RIVO_BENCH_REQUIRE(ctx.DataDb.exec(QStringLiteral(
                "DELETE FROM \"顧客マスタ\" WHERE rowid IN (SELECT m.rowid FROM \"顧客マスタ\" m "
                "JOIN floorwork.\"w顧客一覧\" l ON m.\"名称\" = l.\"名称\" AND m.\"グループ名\" "
                "IS l.\"グループ名\" WHERE l.\"チェック\" <> 0 AND NOT EXISTS (SELECT 1 FROM "
                "\"顧客元帳\" c WHERE c.\"請求先名\" = l.\"名称\"))")));
        });
    }
    ctx.messages = before;
    f.report(state);
}

}  // namespace

// With manual time the library reports the durations handed to it instead of timing the loop
// itself, so the preparation inside the loop need not count.
BENCHMARK(BM_Read顧客一覧)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_Delete顧客削除_100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Read商品マスタ_all)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Read商品マスタ_class)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Entry商品マスタ_unchanged)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK(BM_Entry商品マスタ_200_edited)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

int main(int argc, char** argv) {
    // Must exist before the first database is opened, because Qt loads its SQL drivers as plugins
    // through the application object.
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
