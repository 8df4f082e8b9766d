// The previous version's ledger step on the generated 1,000,000-row ledger, read from an SQLite
// copy in the old table's shape: into an empty data file and again over it (every row matched),
// each beside the least SQL that does the same work through ATTACH on SQLite's own interface, as
// the sqlite3 shell would, and their ratio. Both leave the same rows (counted after each
// benchmark: no row in one ledger and not the other). The same into an empty file from the first
// 100,000 rows and from 3,000,000 rows, for the growth with the size and the step's memory.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "benchmain.h"
#include "conversion/previoussteps.h"
#include "conversion/takeoverfiles.h"
#include "core/context.h"
#include "ledgerdataset.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyopen.h"
#include "require.h"
#include "stepfigures.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

const QString kFields = QStringLiteral(
    "\"請求先名\", \"請求先グループ名\", \"日付\", \"伝票番号\", \"伝票区分\", \"行番号\", "
    "\"担当者\", \"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", \"入金額\", \"残高\", "
    "\"非課税\", \"税区分\", \"税処理\", \"商品区分\", \"顧客区分\", \"顧客名\", \"入力伝票\", "
    "\"グループ名\"");

// The old file: the generated ledger's rows in the previous version's table, made once.
QString oldFile() {
    const QString cache = QStringLiteral(RIVO_BENCH_CACHE_DIR);
    const QString path = cache + QStringLiteral("/RivoData.mdb");
    if (QFile::exists(path)) return path;
    const QString source = LedgerDataset::ensure(cache);
    if (source.isEmpty()) std::abort();
    db::Database old;
    if (!old.open(path + QStringLiteral(".part"))) std::abort();
    RIVO_BENCH_REQUIRE(old.attach(QStringLiteral("g"), source));
    RIVO_BENCH_REQUIRE(old.exec(QStringLiteral(
        "CREATE TABLE \"顧客元帳\" (\"請求先名\" VARCHAR(50), \"請求先グループ名\" VARCHAR(50), "
        "\"日付\" DATETIME TEXT, \"伝票番号\" LONG INTEGER, \"伝票区分\" SHORT INTEGER, "
        "\"行番号\" SHORT INTEGER, \"担当者\" VARCHAR(50), \"商品名\" VARCHAR(50), "
        "\"単位\" VARCHAR(20), \"数量\" DOUBLE REAL, \"単価\" CURRENCY NUMERIC, "
        "\"金額\" CURRENCY NUMERIC, \"入金額\" CURRENCY NUMERIC, \"残高\" CURRENCY NUMERIC, "
        "\"非課税\" YESNO INTEGER, \"税区分\" VARCHAR(10), \"税処理\" VARCHAR(10), "
        "\"商品区分\" VARCHAR(50), \"顧客区分\" VARCHAR(50), \"顧客名\" VARCHAR(50), "
        "\"入力伝票\" VARCHAR(1), \"グループ名\" VARCHAR(50))")));
    RIVO_BENCH_REQUIRE(
        old.exec(u"INSERT INTO \"顧客元帳\" SELECT " + kFields + u" FROM g.\"顧客元帳\""));
    RIVO_BENCH_REQUIRE(old.detach(QStringLiteral("g")));
    old.close();
    QFile::rename(path + QStringLiteral(".part"), path);
    return path;
}

// The old file three times over (3,000,000 rows), each copy's billing names marked apart so
// that no key repeats, made once: the take-over's memory at a size no whole-table read fits.
QString threefoldFile() {
    const QString path = QStringLiteral(RIVO_BENCH_CACHE_DIR) + QStringLiteral("/RivoData3.mdb");
    if (QFile::exists(path)) return path;
    const QString source = oldFile();
    QFile::remove(path + QStringLiteral(".part"));
    if (!QFile::copy(source, path + QStringLiteral(".part"))) std::abort();
    db::Database old;
    if (!old.open(path + QStringLiteral(".part"))) std::abort();
    QStringList fields = kFields.split(QStringLiteral(", "));
    for (const char* mark : {"'二'", "'三'"}) {
        fields[0] = u"\"請求先名\" || " + QString::fromUtf8(mark);
        RIVO_BENCH_REQUIRE(old.exec(u"INSERT INTO \"顧客元帳\" SELECT " + fields.join(u", ") +
                                    u" FROM \"顧客元帳\" WHERE rowid <= 1000000"));
    }
    old.close();
    QFile::rename(path + QStringLiteral(".part"), path);
    return path;
}

// The first 100,000 rows of the old file, made once.
QString tenthFile() {
    const QString path = QStringLiteral(RIVO_BENCH_CACHE_DIR) + QStringLiteral("/RivoData01.mdb");
    if (QFile::exists(path)) return path;
    const QString source = oldFile();
    QFile::remove(path + QStringLiteral(".part"));
    if (!QFile::copy(source, path + QStringLiteral(".part"))) std::abort();
    db::Database old;
    if (!old.open(path + QStringLiteral(".part"))) std::abort();
    RIVO_BENCH_REQUIRE(old.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE rowid > 100000")));
    old.close();
    {
        db::Database compact;
        if (!compact.open(path + QStringLiteral(".part"))) std::abort();
        RIVO_BENCH_REQUIRE(compact.exec(QStringLiteral("VACUUM")));
    }
    QFile::rename(path + QStringLiteral(".part"), path);
    return path;
}

// An empty data file as a new install lays it out.
struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    std::unique_ptr<legacy::LegacyFile> old;
    QString oldPath;
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->oldPath = oldFile();
        const QString folder = w->dir.path() + QStringLiteral("/販売 Rivo");
        const QString data = w->dir.path() + QStringLiteral("/店 データ");
        QDir().mkpath(folder);
        QDir().mkpath(data);
        w->ctx = std::make_unique<core::Context>(folder, data);
        w->ctx->openDatabases();
        w->old = legacy::open(w->oldPath);
        if (!w->old) std::abort();
        return w;
    }();
    return *w;
}

db::Database& data() { return world().ctx->DataDb; }

// As the run does it: one transaction, and the files it attached let go after it.
void stepFrom(legacy::LegacyFile& old) {
    {
        db::Transaction run(data());
        if (!conversion::CnvUden(*world().ctx, old, run) || !run.commit()) std::abort();
    }
    conversion::releaseTakeOverFiles(data());
}

// The least SQL in one transaction on SQLite's own interface, as the sqlite3 shell runs it.
void shell(const QString& sql) {
    char* error = nullptr;
    const QByteArray text = (u"BEGIN; " + sql + u"; COMMIT;").toUtf8();
    if (sqlite3_exec(data().nativeHandle(), text.constData(), nullptr, nullptr, &error) !=
        SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error ? error : "");
        std::abort();
    }
}

void step() { stepFrom(*world().old); }

// Every row comes over, as the step takes it; a Null billing name or group is taken as "".
void floorInsert() {
    QStringList fields = kFields.split(QStringLiteral(", "));
    fields[0] = QStringLiteral("IFNULL(\"請求先名\", '')");
    fields[1] = QStringLiteral("IFNULL(\"請求先グループ名\", '')");
    shell(u"INSERT INTO \"顧客元帳\" (" + kFields + u", \"内税額\") SELECT " +
          fields.join(QStringLiteral(", ")) +
          u", NULL FROM old.\"顧客元帳\" ORDER BY "
          u"\"請求先名\", \"請求先グループ名\", \"日付\", \"伝票番号\", \"伝票区分\", "
          u"\"行番号\"");
}

void floorUpdate() {
    QStringList set;
    for (const QString& f : kFields.split(QStringLiteral(", ")).mid(6))
        set.append(f + u" = o." + f);
    shell(u"UPDATE \"顧客元帳\" SET " + set.join(u", ") +
          u", \"内税額\" = NULL FROM old.\"顧客元帳\" AS o WHERE \"顧客元帳\".\"請求先名\" = "
          u"o.\"請求先名\" AND \"顧客元帳\".\"請求先グループ名\" = o.\"請求先グループ名\" AND "
          u"\"顧客元帳\".\"日付\" IS o.\"日付\" AND \"顧客元帳\".\"伝票番号\" IS o.\"伝票番号\" "
          u"AND \"顧客元帳\".\"伝票区分\" IS o.\"伝票区分\" AND \"顧客元帳\".\"行番号\" IS "
          u"o.\"行番号\"");
}

void emptyLedger() { RIVO_BENCH_REQUIRE(data().exec(QStringLiteral("DELETE FROM \"顧客元帳\""))); }

// The ledger as the step left it, kept aside (untimed) to be compared with the least SQL's.
void keepStepRows() {
    RIVO_BENCH_REQUIRE(data().exec(QStringLiteral("DROP TABLE IF EXISTS temp.\"step_rows\"")));
    RIVO_BENCH_REQUIRE(data().exec(
        QStringLiteral("CREATE TEMP TABLE \"step_rows\" AS SELECT * FROM \"顧客元帳\"")));
}

// The rows in the step's ledger and not in the least SQL's, and the other way round.
void reportUnlikeRows(benchmark::State& state) {
    const QString a = QStringLiteral("SELECT * FROM temp.\"step_rows\"");
    const QString b = QStringLiteral("SELECT * FROM main.\"顧客元帳\"");
    state.counters["unlike_rows"] =
        double(data()
                   .scalar(u"SELECT (SELECT count(*) FROM (" + a + u" EXCEPT " + b +
                           u")) + (SELECT count(*) FROM (" + b + u" EXCEPT " + a + u"))")
                   .value_or(-1)
                   .toLongLong());
    RIVO_BENCH_REQUIRE(data().exec(QStringLiteral("DROP TABLE temp.\"step_rows\"")));
}

void BM_CnvUden_into_empty(benchmark::State& state) {
    RIVO_BENCH_REQUIRE(data().attach(QStringLiteral("old"), world().oldPath));
    bench::StepFigures figures;
    for (auto _ : state) {
        emptyLedger();
        figures.timeStep(state, step);
        keepStepRows();
        emptyLedger();
        figures.timeFloor(floorInsert);
    }
    figures.report(state);
    reportUnlikeRows(state);
    RIVO_BENCH_REQUIRE(data().detach(QStringLiteral("old")));
}

void BM_CnvUden_every_row_matched(benchmark::State& state) {
    RIVO_BENCH_REQUIRE(data().attach(QStringLiteral("old"), world().oldPath));
    emptyLedger();
    step();
    bench::StepFigures figures;
    for (auto _ : state) {
        figures.timeStep(state, step);
        keepStepRows();
        figures.timeFloor(floorUpdate);
    }
    figures.report(state);
    reportUnlikeRows(state);
    RIVO_BENCH_REQUIRE(data().detach(QStringLiteral("old")));
}

// Into an empty data file from `path`, beside the least SQL.
void intoEmptyFrom(benchmark::State& state, const QString& path) {
    const auto old = legacy::open(path);
    if (!old) std::abort();
    RIVO_BENCH_REQUIRE(data().attach(QStringLiteral("old"), path));
    bench::StepFigures figures;
    for (auto _ : state) {
        emptyLedger();
        figures.timeStep(state, [&old] { stepFrom(*old); });
        emptyLedger();
        figures.timeFloor(floorInsert);
    }
    figures.report(state);
    emptyLedger();
    RIVO_BENCH_REQUIRE(data().detach(QStringLiteral("old")));
}

void BM_CnvUden_hundred_thousand_into_empty(benchmark::State& state) {
    intoEmptyFrom(state, tenthFile());
}

void BM_CnvUden_three_million_into_empty(benchmark::State& state) {
    intoEmptyFrom(state, threefoldFile());
}

}  // namespace

BENCHMARK(BM_CnvUden_hundred_thousand_into_empty)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_CnvUden_into_empty)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CnvUden_every_row_matched)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CnvUden_three_million_into_empty)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {}, [] { delete &world(); });
}
