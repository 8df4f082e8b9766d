// Medians of the Orma ledger and sales-record take-over steps on a predecessor-schema copy of
// the generated data set, into an empty data file and again over it, each beside the least SQL
// through ATTACH that does the same work, interleaved in the same loop, and their ratio.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "benchmain.h"
#include "conversion/predecessorsteps.h"
#include "core/shippedfiles.h"
#include "ledgerdataset.h"
#include "platform/db/database.h"
#include "platform/db/fieldtype.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyopen.h"
#include "require.h"
#include "stepfigures.h"

using namespace rivo;

namespace {

// Bumped whenever the predecessor copy changes shape, so an old cache is not reused.
constexpr int kFormat = 1;

// The old tables the two steps read, with the fields and declared types of the old product.
const QStringList kOldSchema = {
    QStringLiteral("CREATE TABLE \"顧客マスタ\" (\"code\" LONG INTEGER, \"名称\" VARCHAR(50), "
                   "\"ふりがな\" VARCHAR(50), \"郵便番号\" VARCHAR(10), \"住所1\" VARCHAR(60), "
                   "\"住所2\" VARCHAR(60), \"電話番号\" VARCHAR(20), \"税区分\" VARCHAR(10), "
                   "\"税端数\" VARCHAR(10), \"税処理\" VARCHAR(10), \"敬称\" VARCHAR(20), "
                   "\"締日\" SHORT INTEGER, \"支払月\" VARCHAR(10), \"支払日\" SHORT INTEGER, "
                   "\"顧客区分\" VARCHAR(50), \"mail\" VARCHAR(60), \"備考\" VARCHAR(255))"),
    QStringLiteral("CREATE TABLE \"商品マスタ\" (\"code\" LONG INTEGER, \"名称\" VARCHAR(50), "
                   "\"単位\" VARCHAR(20), \"単価\" CURRENCY NUMERIC, \"非課税\" YESNO INTEGER, "
                   "\"商品区分\" VARCHAR(50))"),
    QStringLiteral(
        "CREATE TABLE \"顧客元帳\" (\"顧客コード\" LONG INTEGER, \"日付\" DATETIME TEXT, "
        "\"伝票番号\" LONG INTEGER, \"伝票区分\" SHORT INTEGER, \"行番号\" SHORT INTEGER, "
        "\"担当者\" VARCHAR(50), \"商品コード\" LONG INTEGER, \"商品名\" VARCHAR(50), "
        "\"単位\" VARCHAR(20), \"数量\" DOUBLE REAL, \"単価\" CURRENCY NUMERIC, "
        "\"金額\" CURRENCY NUMERIC, \"入金額\" CURRENCY NUMERIC, \"残高\" CURRENCY NUMERIC, "
        "\"非課税\" YESNO INTEGER, \"税区分\" VARCHAR(10), \"税処理\" VARCHAR(10), "
        "\"メモ\" VARCHAR(255), \"商品区分\" VARCHAR(50), \"顧客区分\" VARCHAR(50))"),
    QStringLiteral("CREATE TABLE \"商品売上実績\" (\"kcode\" LONG INTEGER, \"code\" LONG INTEGER, "
                   "\"名称\" VARCHAR(50), \"商品区分\" VARCHAR(50), \"単位\" VARCHAR(20), "
                   "\"単価\" CURRENCY NUMERIC, \"非課税\" YESNO INTEGER, \"回数\" SHORT INTEGER)"),
    // The old product keys its masters by number.
    QStringLiteral("CREATE UNIQUE INDEX \"pk_customer\" ON \"顧客マスタ\" (\"code\")"),
    QStringLiteral("CREATE UNIQUE INDEX \"pk_product\" ON \"商品マスタ\" (\"code\")"),
};

// The generated data as the old product held it: customers and products numbered by their
// rowid, the ledger naming both by number, and each customer's sales record per product (the
// times sold, the last price) drawn from the sales lines.
const QStringList kOldRows = {
    QStringLiteral("INSERT INTO \"顧客マスタ\" (\"code\", \"名称\", \"ふりがな\", \"税区分\", "
                   "\"税端数\", \"税処理\", \"締日\") SELECT rowid, \"名称\", \"ふりがな\", "
                   "\"税区分\", \"税端数\", \"税処理\", \"締日\" FROM g.\"顧客マスタ\""),
    QStringLiteral("INSERT INTO \"商品マスタ\" (\"code\", \"名称\", \"単位\", \"単価\", "
                   "\"非課税\") SELECT rowid, \"名称\", \"単位\", \"単価\", 0 FROM "
                   "g.\"商品マスタ\""),
    QStringLiteral("CREATE TEMP TABLE \"customer_code\" (\"名称\" TEXT PRIMARY KEY, \"code\") "
                   "WITHOUT ROWID"),
    QStringLiteral("INSERT INTO \"customer_code\" SELECT \"名称\", \"code\" FROM \"顧客マスタ\""),
    QStringLiteral("CREATE TEMP TABLE \"product_code\" (\"名称\" TEXT PRIMARY KEY, \"code\") "
                   "WITHOUT ROWID"),
    QStringLiteral("INSERT INTO \"product_code\" SELECT \"名称\", \"code\" FROM \"商品マスタ\""),
    QStringLiteral(
        "INSERT INTO \"顧客元帳\" (\"顧客コード\", \"日付\", \"伝票番号\", \"伝票区分\", "
        "\"行番号\", \"担当者\", \"商品コード\", \"商品名\", \"単位\", \"数量\", \"単価\", "
        "\"金額\", \"入金額\", \"残高\", \"非課税\", \"税区分\", \"税処理\") SELECT c.\"code\", "
        "r.\"日付\", r.\"伝票番号\", r.\"伝票区分\", r.\"行番号\", r.\"担当者\", p.\"code\", "
        "r.\"商品名\", r.\"単位\", r.\"数量\", r.\"単価\", r.\"金額\", r.\"入金額\", r.\"残高\", "
        "r.\"非課税\", r.\"税区分\", r.\"税処理\" FROM g.\"顧客元帳\" AS r LEFT JOIN "
        "\"customer_code\" AS c ON c.\"名称\" = r.\"請求先名\" LEFT JOIN \"product_code\" AS p "
        "ON p.\"名称\" = r.\"商品名\" ORDER BY r.rowid"),
    QStringLiteral(
        "INSERT INTO \"商品売上実績\" (\"kcode\", \"code\", \"名称\", \"単位\", \"単価\", "
        "\"非課税\", \"回数\") SELECT \"顧客コード\", \"商品コード\", \"商品名\", \"単位\", "
        "\"単価\", 0, COUNT(*) FROM (SELECT * FROM \"顧客元帳\" WHERE \"伝票区分\" = 1 ORDER BY "
        "rowid) GROUP BY \"顧客コード\", \"商品コード\""),
};

// The predecessor copy of the cached data file, built first when missing. Empty on failure.
QString ensurePredecessorCopy(const QString& cacheFolder) {
    // An empty path from the data set means it could not be had, and it is passed on as this
    // function's own empty failure value, which world() turns into an abort.
    const QString generated = bench::LedgerDataset::ensure(cacheFolder);
    if (generated.isEmpty()) return {};
    // The file name carries both kFormat and the base name of the generated file, so a change of
    // either leads to a new path and a fresh build. A generated file x.sqlite gives
    // orma-1m-v1-x.sqlite.
    const QString path = cacheFolder + QStringLiteral("/orma-1m-v%1-%2.sqlite")
                                           .arg(kFormat)
                                           .arg(QFileInfo(generated).completeBaseName());
    if (QFileInfo::exists(path)) return path;
    std::fprintf(stderr, "building %s (once) ...\n", qPrintable(path));
    QElapsedTimer timer;
    timer.start();
    // The copy grows under a second name and gets its real one by the rename at the end, so a
    // build that was cut short is never taken for a finished copy by the exists check above. What
    // such a build left behind is removed first, since CREATE TABLE fails on a table that is
    // already there.
    const QString building = path + QStringLiteral(".building");
    QFile::remove(building);
    {
        // The inner block ends the life of the transaction and the connection before the file is
        // renamed.
        db::Database old;
        if (!old.open(building) || !old.attach(QStringLiteral("g"), generated)) return {};
        db::Transaction t(old);
        // The order of the lists matters: the tables come first, then the masters, then the
        // temporary name-to-number maps read from them, then the ledger that joins those maps, and
        // last the sales record counted from the filled ledger.
        for (const QString& sql : kOldSchema + kOldRows)
            if (!old.exec(sql)) {
                std::fprintf(stderr, "%s\n", qPrintable(old.lastError()));
                return {};
            }
        if (!t.commit()) return {};
        // A plain journal, as an old file has: its readers leave no -wal beside it.
        RIVO_BENCH_REQUIRE(old.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
    }
    if (!QFile::rename(building, path)) return {};
    std::fprintf(stderr, "built in %.1f s\n", timer.elapsed() / 1000.0);
    return path;
}

// The ledger fields the Orma step writes besides the key and the names.
const QString kLedgerFields = QStringLiteral(
    "\"担当者\", \"商品コード\", \"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", \"入金額\", "
    "\"残高\", \"非課税\", \"税区分\", \"税処理\", \"メモ\", \"商品区分\", \"顧客区分\"");

// The old rows with their customer's name; a row with a Null key field is passed over, as the
// step does.
QString oldLedgerRows(const QString& fields) {
    // The left join keeps a ledger row whose customer number is not in the master and gives it ''
    // as its name; an inner join would drop it. The caller's field list may use the alias l, and
    // the old file must be attached under the name old.
    return u"SELECT IFNULL(c.\"名称\", '') AS \"name\", " + fields +
           u" FROM old.\"顧客元帳\" AS l LEFT JOIN old.\"顧客マスタ\" AS c ON c.\"code\" = "
           u"l.\"顧客コード\" WHERE l.\"日付\" IS NOT NULL AND l.\"伝票番号\" IS NOT NULL AND "
           u"l.\"伝票区分\" IS NOT NULL AND l.\"行番号\" IS NOT NULL";
}

// Puts the alias before each field of a list, so that \"単位\", \"数量\" with alias s becomes
// s.\"単位\", s.\"数量\". The split is on a comma and one blank exactly, so the field lists must keep
// that spacing and no field name may contain it.
QString prefixed(const QString& fields, const QString& alias) {
    QStringList out;
    for (const QString& f : fields.split(QStringLiteral(", "))) out << alias + u'.' + f;
    return out.join(QStringLiteral(", "));
}

// Built at start-up from kLedgerFields and the two functions above. Constants of one source file
// are initialised in the order of their definition, so this one must stay below kLedgerFields. The
// customer's name is written twice, as billing target and as customer, and both group names are
// left ''.
const QString kLedgerInsert =
    u"INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", \"伝票番号\", "
    u"\"伝票区分\", \"行番号\", " +
    kLedgerFields +
    u", \"顧客名\", \"グループ名\") SELECT \"name\", '', \"日付\", \"伝票番号\", "
    u"\"伝票区分\", \"行番号\", " +
    kLedgerFields + u", \"name\", '' FROM (" +
    oldLedgerRows(QStringLiteral("l.\"日付\", l.\"伝票番号\", l.\"伝票区分\", l.\"行番号\", ") +
                  prefixed(kLedgerFields, QStringLiteral("l"))) +
    u")";

// The old rows are gathered first, so each finds its target row by the key's index.
const QString kLedgerUpdate =
    u"WITH s AS MATERIALIZED (" + oldLedgerRows(QStringLiteral("l.*")) +
    u") UPDATE \"顧客元帳\" SET (" + kLedgerFields + u", \"顧客名\") = (" +
    prefixed(kLedgerFields, QStringLiteral("s")) +
    u", s.\"name\") FROM s WHERE \"顧客元帳\".\"請求先名\" = s.\"name\" AND \"顧客元帳\".\"日付\" "
    u"= s.\"日付\" "
    u"AND \"顧客元帳\".\"伝票番号\" = s.\"伝票番号\" AND \"顧客元帳\".\"伝票区分\" = "
    u"s.\"伝票区分\" AND \"顧客元帳\".\"行番号\" = s.\"行番号\"";

// One list serves the insert columns, the select and both sides of the update, which keeps their
// order in step. A field added here reaches all of them.
const QString kRecordFields =
    QStringLiteral("\"名称\", \"商品区分\", \"単位\", \"単価\", \"非課税\", \"回数\"");

// The output order is name, code, then kRecordFields, and kRecordInsert relies on it. A row with a
// Null customer number matches no master row and is kept under the name '', while a row with a
// Null product code is left out.
QString oldRecordRows() {
    return u"SELECT IFNULL(c.\"名称\", '') AS \"name\", r.\"code\", " +
           prefixed(kRecordFields, QStringLiteral("r")) +
           u" FROM old.\"商品売上実績\" AS r LEFT JOIN old.\"顧客マスタ\" AS c ON c.\"code\" = "
           u"r.\"kcode\" WHERE r.\"code\" IS NOT NULL";
}

// SELECT * binds by position, so the column list here must follow the order in which oldRecordRows
// puts out its columns.
const QString kRecordInsert = u"INSERT INTO \"商品売上実績\" (\"顧客名称\", \"code\", " +
                              kRecordFields + u") SELECT * FROM (" + oldRecordRows() + u")";

// Rows are matched on customer name and product code. A gathered row without a partner in the
// target changes nothing and is not added, so the table must have been filled by kRecordInsert or
// the like before.
const QString kRecordUpdate = u"WITH s AS MATERIALIZED (" + oldRecordRows() +
                              u") UPDATE \"商品売上実績\" SET (" + kRecordFields + u") = (" +
                              prefixed(kRecordFields, QStringLiteral("s")) +
                              u") FROM s WHERE \"商品売上実績\".\"顧客名称\" = s.\"name\" AND "
                              u"\"商品売上実績\".\"code\" = s.\"code\"";

// A data file of the step or of its least SQL, reopened empty on demand.
struct Target {
    QString path;
    db::Database db;
    // Set when a benchmark leaves its output in the file, so that the following overIt can start
    // from it without a fill of its own.
    bool filled = false;

    void makeEmpty() {
        // The connection is closed before its file is deleted. The -wal and -shm files go too,
        // since a log left from the former file must not lie beside a new one of the same name; a
        // suffix with no file is simply passed over.
        db.close();
        for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
        if (!core::createDataDatabase(path) || !db.open(path)) std::abort();
        filled = false;
    }
};

// Members are destroyed in reverse order, so both databases are gone before dir removes the folder
// that holds their files.
struct World {
    QTemporaryDir dir;
    QString old;
    Target step, floor;
};

// Built on the first call and then shared by all four benchmarks. The static pointer is not reset
// when main deletes the object, so nothing may call this afterwards.
World& world() {
    static World* w = [] {
        auto* w = new World;
        w->old = ensurePredecessorCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR));
        if (w->old.isEmpty()) std::abort();
        w->step.path = w->dir.path() + QStringLiteral("/step.sqlite");
        w->floor.path = w->dir.path() + QStringLiteral("/floor.sqlite");
        return w;
    }();
    return *w;
}

using Step = bool (*)(db::Database&, legacy::LegacyFile&, const db::Transaction&,
                      const conversion::RowProgress&, conversion::TakeOverReport*);

// The step as the driver runs it: the old file opened, one transaction.
bool runStep(Step step) {
    World& w = world();
    // Opening the old file is part of the timed work, just as runFloor attaches it within its own
    // timed call.
    const auto source = legacy::open(w.old);
    if (!source) return false;
    db::Transaction t(w.step.db);
    conversion::TakeOverReport report;
    // The commit is reached only when the step returns true; otherwise the transaction goes out of
    // scope uncommitted. The filled report is not read here.
    return step(w.step.db, *source, t, {}, &report) && t.commit();
}

bool runFloor(const QString& sql) {
    Target& f = world().floor;
    if (!f.db.attach(QStringLiteral("old"), world().old)) return false;
    // One transaction with one commit, as in runStep, so that both sides bear the same kind of
    // write cost.
    db::Transaction t(f.db);
    if (!f.db.exec(sql)) {
        std::fprintf(stderr, "%s\n", qPrintable(f.db.lastError()));
        return false;
    }
    return t.commit();
}

// The rows of `table` in one data file and not in the other.
qint64 unlikeRows(const QString& table) {
    World& w = world();
    // The floor's file is attached to the step's connection, so that one query can see both
    // tables.
    RIVO_BENCH_REQUIRE(w.step.db.attach(QStringLiteral("f"), w.floor.path));
    // EXCEPT finds only rows missing on the other side, so it is run both ways. With rows 1, 2, 3
    // here and 2, 3, 4, 5 there the result is 1 + 2 = 3. A row that differs in one field counts
    // twice, two Nulls count as equal, and repeated rows count once.
    const QString a = u"SELECT * FROM main." + db::quoteIdent(table);
    const QString b = u"SELECT * FROM f." + db::quoteIdent(table);
    // A query that yields no value gives -1, which cannot be mistaken for the 0 of two equal
    // tables.
    const qint64 n = w.step.db
                         .scalar(u"SELECT (SELECT count(*) FROM (" + a + u" EXCEPT " + b +
                                 u")) + (SELECT count(*) FROM (" + b + u" EXCEPT " + a + u"))")
                         .value_or(-1)
                         .toLongLong();
    // Frees the name f for the next benchmark, which attaches again on this connection if it has
    // not been reopened.
    RIVO_BENCH_REQUIRE(w.step.db.detach(QStringLiteral("f")));
    return n;
}

void report(benchmark::State& state, const bench::StepFigures& f, const QString& table) {
    f.report(state);
    state.counters["rows"] =
        double(world()
                   .step.db.scalar(u"SELECT count(*) FROM " + db::quoteIdent(table))
                   .value_or(-1)
                   .toLongLong());
    state.counters["unlike_rows"] = double(unlikeRows(table));
}

void intoEmpty(benchmark::State& state, Step step, const QString& floorSql, const QString& table) {
    World& w = world();
    bench::StepFigures f;
    for (auto _ : state) {
        // Both files are made anew before each round and outside the two timed calls, so every
        // round inserts into empty tables and the cost of creating the files is not measured.
        w.step.makeEmpty();
        w.floor.makeEmpty();
        f.timeStep(state, [&] {
            if (!runStep(step)) state.SkipWithError("step failed");
        });
        f.timeFloor([&] {
            if (!runFloor(floorSql)) state.SkipWithError("least SQL failed");
        });
    }
    // The last round's rows stay in both files for the over_it benchmark that follows.
    w.step.filled = w.floor.filled = true;
    report(state, f, table);
}

void overIt(benchmark::State& state, Step step, const QString& fillSql, const QString& floorSql,
            const QString& table) {
    World& w = world();
    // Fills both files untimed when no into_empty run came just before, as when a filter picks
    // this benchmark alone. The floor is filled with the insert, while the loop below times
    // floorSql, the update.
    if (!w.step.filled) {
        w.step.makeEmpty();
        w.floor.makeEmpty();
        if (!runStep(step) || !runFloor(fillSql)) std::abort();
    }
    bench::StepFigures f;
    for (auto _ : state) {
        // The files are not emptied between rounds, so each round writes over the same rows.
        f.timeStep(state, [&] {
            if (!runStep(step)) state.SkipWithError("step failed");
        });
        f.timeFloor([&] {
            if (!runFloor(floorSql)) state.SkipWithError("least SQL failed");
        });
    }
    report(state, f, table);
    // The flag does not say which table was filled, so it is dropped here before a benchmark of
    // the other table can rely on it.
    w.step.filled = w.floor.filled = false;
}

void BM_CnvOrmaUden_into_empty(benchmark::State& state) {
    intoEmpty(state, conversion::CnvOrmaUden, kLedgerInsert, QStringLiteral("顧客元帳"));
}

void BM_CnvOrmaUden_over_it(benchmark::State& state) {
    overIt(state, conversion::CnvOrmaUden, kLedgerInsert, kLedgerUpdate,
           QStringLiteral("顧客元帳"));
}

void BM_CnvOrmaUJisseki_into_empty(benchmark::State& state) {
    intoEmpty(state, conversion::CnvOrmaUJisseki, kRecordInsert, QStringLiteral("商品売上実績"));
}

void BM_CnvOrmaUJisseki_over_it(benchmark::State& state) {
    overIt(state, conversion::CnvOrmaUJisseki, kRecordInsert, kRecordUpdate,
           QStringLiteral("商品売上実績"));
}

}  // namespace

// Manual time is used because the loop also holds the emptying and the floor, which must not count
// as the step's time. The into_empty and over_it of one table are registered next to each other,
// since the second takes over the files of the first.
BENCHMARK(BM_CnvOrmaUden_into_empty)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CnvOrmaUden_over_it)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CnvOrmaUJisseki_into_empty)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CnvOrmaUJisseki_over_it)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    // The World lives on the heap and would not be destroyed at exit by itself; deleting it
    // removes the temporary folder, while the predecessor copy stays in the cache folder.
    return bench::runBenchmarks(argc, argv, {}, [] { delete &world(); });
}
