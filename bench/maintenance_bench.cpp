// Medians of the maintenance steps on the generated data set, each beside the least SQL that
// does the same work, and their ratio.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "benchmain.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "core/messages/messagesink.h"
#include "core/schemaupgrade.h"
#include "ledgerdataset.h"
#include "maintenance/balancerecalc.h"
#include "maintenance/classpropagation.h"
#include "maintenance/openingbalanceentry.h"
#include "platform/db/transaction.h"
#include "require.h"
#include "sqlitefloor.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

using Clock = std::chrono::steady_clock;

// Answers every question Yes, as the operator confirming a step would.
class YesSink : public core::MessageSink {
public:
    bool show(const core::Message&) override { return true; }
};

// Members are destroyed in reverse order, so the context goes before the folder that holds its
// files.
struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    YesSink yes;
};

// Built on the first call and then shared: the benchmarks change the same copy, so each has to set
// up the state it measures. The pointer is not cleared when main deletes it, so nothing may call
// this afterwards.
World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        w->ctx->messages = &w->yes;
        return w;
    }();
    return *w;
}

db::Database& data() { return world().ctx->DataDb; }

// The floor of a recalculation, through SQLite's C interface on a connection of its own: one
// pass over the ledger along the billing-target index, each target's running balance carried
// in the loop (from 0: the data set has no row before 1990), and a prepared UPDATE of each row
// whose stored balance differs, in one transaction. Amounts as exact ten-thousandths.
class RecalcFloor {
public:
    // Opens the context's data file on a second connection, so the context must have no write
    // transaction open when run starts.
    RecalcFloor() : m_f(data().path(), "FULL") {
        // The ORDER BY brings each target's rows together and in ledger order, which the running
        // sum depends on. Scaling makes the amounts whole numbers, 1234.5 being read as 12345000,
        // so the sums are exact.
        m_read = m_f.prepare(QStringLiteral(
            "SELECT \"請求先名\", \"請求先グループ名\", rowid, \"伝票区分\", \"税区分\", "
            "CAST(ROUND(\"金額\" * 10000) AS INTEGER), CAST(ROUND(\"入金額\" * 10000) AS "
            "INTEGER), CAST(ROUND(\"残高\" * 10000) AS INTEGER) FROM \"顧客元帳\" WHERE "
            "\"請求先名\" IS NOT NULL AND \"請求先グループ名\" IS NOT NULL AND \"日付\" >= "
            "'1990-01-01 00:00:00' ORDER BY \"請求先名\", \"請求先グループ名\", \"日付\", "
            "\"伝票番号\", \"伝票区分\", \"行番号\""));
        m_write =
            m_f.prepare(QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = ? WHERE rowid = ?"));
    }

    void run() {
        m_f.exec("BEGIN IMMEDIATE");
        std::string name, group;
        std::int64_t balance = 0;
        // The UPDATE below runs while this SELECT is still being stepped. It changes the balance
        // alone, which is in neither the WHERE nor the ORDER BY, so no row changes place in the
        // walk.
        while (sqlite3_step(m_read) == SQLITE_ROW) {
            // The view points into SQLite's memory and lasts until the next step at most, which is
            // why name and group are kept as std::string copies.
            const auto text = [this](int i) {
                return std::string_view(
                    reinterpret_cast<const char*>(sqlite3_column_text(m_read, i)),
                    size_t(sqlite3_column_bytes(m_read, i)));
            };
            if (text(0) != name || text(1) != group) {
                name = text(0);
                group = text(1);
                balance = 0;
            }
            // sqlite3_column_int64 gives 0 for Null, so Null has to be told apart by the column
            // type.
            const bool null[] = {sqlite3_column_type(m_read, 5) == SQLITE_NULL,
                                 sqlite3_column_type(m_read, 6) == SQLITE_NULL,
                                 sqlite3_column_type(m_read, 7) == SQLITE_NULL};
            const std::int64_t amount = sqlite3_column_int64(m_read, 5);
            const std::int64_t paid = sqlite3_column_int64(m_read, 6);
            const std::string_view tax = text(4);
            const bool outer = tax == "外税", mixed = tax == "混在";
            bool known = true;  // false: the row's balance is written Null
            switch (sqlite3_column_int(m_read, 3)) {
                // A Null amount leaves the running balance alone and makes this row Null: a
                // balance of 5,000, then a Null amount, then 300 leave 5,000, Null and 5,300.
                case 0:
                case 1:
                    known = !null[0];
                    balance += known ? amount : 0;
                    break;
                // Moves the balance for 外税 alone; with another tax kind the row just takes the
                // balance so far.
                case 5:
                    if (outer) {
                        known = !null[0];
                        balance += known ? amount : 0;
                    }
                    break;
                case 15:
                    if (outer || mixed) {
                        known = !null[0];
                        balance += known ? amount : 0;
                    }
                    break;
                case 7:
                    known = !null[1];
                    balance -= known ? paid : 0;
                    break;
                // Unlike kind 7, a Null payment counts as nothing paid and the row still gets a
                // balance.
                case 21:
                case 23:
                    balance -= null[1] ? 0 : paid;
                    break;
                case 6:
                    break;
                // For other kinds the stored balance is taken over, not recomputed: a row holding
                // 8,000 makes the next rows go on from 8,000. A Null one stays Null and the sum
                // goes on as before.
                default:
                    known = !null[2];
                    if (known) balance = sqlite3_column_int64(m_read, 7);
            }
            // A stored Null reads as 0, so without the flag a row whose balance should be 0 would
            // be taken as right and left Null.
            const bool same =
                known ? !null[2] && sqlite3_column_int64(m_read, 7) == balance : null[2];
            if (same) continue;
            // Whole amounts are stored as integers and others as reals: 12500000 becomes 1250 and
            // 12505000 becomes 1250.5.
            if (!known)
                sqlite3_bind_null(m_write, 1);
            else if (balance % 10000 == 0)
                sqlite3_bind_int64(m_write, 1, balance / 10000);
            else
                sqlite3_bind_double(m_write, 1, double(balance) / 10000);
            sqlite3_bind_int64(m_write, 2, sqlite3_column_int64(m_read, 2));
            m_f.run(m_write);
        }
        sqlite3_reset(m_read);
        m_f.exec("COMMIT");
    }

private:
    bench::SqliteFloor m_f;
    sqlite3_stmt* m_read;
    sqlite3_stmt* m_write;
};

std::unique_ptr<RecalcFloor> g_recalcFloor;

// The first use falls inside a timed floor run, so that sample also carries the opening and
// preparing; taking the median of three damps this.
RecalcFloor& recalcFloor() {
    if (!g_recalcFloor) g_recalcFloor = std::make_unique<RecalcFloor>();
    return *g_recalcFloor;
}

// The running sum of each target in LedgerOrder, written where it differs.
const QString kWindowUpdate = QStringLiteral(
    "UPDATE \"顧客元帳\" SET \"残高\" = s.b FROM (SELECT rowid AS id, SUM(CASE WHEN \"伝票区分\" "
    "IN (0, 1) THEN \"金額\" WHEN \"伝票区分\" IN (5, 15) AND \"税区分\" IN ('外税', '混在') THEN "
    "\"金額\" WHEN \"伝票区分\" IN (7, 21, 23) THEN -IFNULL(\"入金額\", 0) ELSE 0 END) OVER "
    "(PARTITION BY \"請求先名\", \"請求先グループ名\" ORDER BY \"日付\", \"伝票番号\", "
    "\"伝票区分\", \"行番号\" ROWS UNBOUNDED PRECEDING) AS b FROM \"顧客元帳\") AS s WHERE "
    "\"顧客元帳\".rowid = s.id AND \"顧客元帳\".\"残高\" IS NOT s.b");

double timed(const std::function<void()>& step) {
    const auto t0 = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void inStep(const std::function<void()>& statements) {
    db::Transaction step(data());
    statements();
    RIVO_BENCH_REQUIRE(step.commit());
}

// Runs the step and its least SQL in turn, `prepare` (untimed) before each, and reports the
// medians.
void compare(benchmark::State& state, const std::function<void()>& prepare,
             const std::function<void()>& step, const std::function<void()>& floor) {
    std::vector<double> s, f;
    // The benchmarks are registered with one iteration, so there are three samples of each and
    // index 3 / 2 = 1 is the median. The library's own time covers both sides and `prepare`, so
    // the counters are the figures to read.
    for (auto _ : state) {
        // Alternating lets a slow spell of the machine fall on both sides. `prepare` comes before
        // each because the run before it has already done the work.
        for (int i = 0; i < 3; ++i) {
            prepare();
            s.push_back(timed(step));
            prepare();
            f.push_back(timed(floor));
        }
    }
    std::sort(s.begin(), s.end());
    std::sort(f.begin(), f.end());
    state.counters["median_ms"] = s[s.size() / 2];
    state.counters["floor_ms"] = f[f.size() / 2];
    state.counters["ratio"] = s[s.size() / 2] / f[f.size() / 2];
}

void spoilBalances() {
    RIVO_BENCH_REQUIRE(data().exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = NULL")));
}

// Counts the rows whose balance is not what the walk of each target leaves (after a run of
// the floor: both must leave the same).
int rowsUnlikeTheWalk() {
    RIVO_BENCH_REQUIRE(
        data().exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS floor_balances (id INTEGER "
                                   "PRIMARY KEY, b INTEGER)")));
    RIVO_BENCH_REQUIRE(data().exec(QStringLiteral("DELETE FROM floor_balances")));
    RIVO_BENCH_REQUIRE(
        data().exec(QStringLiteral("INSERT INTO floor_balances SELECT rowid, CAST(ROUND(\"残高\" * "
                                   "10000) AS INTEGER) FROM \"顧客元帳\"")));
    // Cleared once the floor's balances are saved, so a row the recalculation does not write shows
    // up as Null instead of still holding the floor's value.
    spoilBalances();
    RIVO_BENCH_REQUIRE(maintenance::Recalc残高(*world().ctx));
    // IS NOT counts Null against a number as a difference and two Nulls as equal. A result of 0
    // means agreement, and -1 that the query gave no value.
    return data()
        .scalar(QStringLiteral("SELECT count(*) FROM \"顧客元帳\" l JOIN floor_balances f ON "
                               "f.id = l.rowid WHERE CAST(ROUND(l.\"残高\" * 10000) AS INTEGER) "
                               "IS NOT f.b"))
        .value_or(-1)
        .toInt();
}

void BM_Recalc_balances_right(benchmark::State& state) {
    // Puts the balances right untimed, so the timed runs measure a pass over a ledger that is
    // already correct.
    RIVO_BENCH_REQUIRE(maintenance::Recalc残高(*world().ctx));
    compare(
        state, [] {}, [] { RIVO_BENCH_REQUIRE(maintenance::Recalc残高(*world().ctx)); },
        [] { recalcFloor().run(); });
    state.counters["rows_unlike"] = rowsUnlikeTheWalk();
}

// Each sample starts from a ledger without balances, so this adds the cost of writing them back to
// that of the walk.
void BM_Recalc_every_balance_null(benchmark::State& state) {
    compare(
        state, spoilBalances, [] { RIVO_BENCH_REQUIRE(maintenance::Recalc残高(*world().ctx)); },
        [] { recalcFloor().run(); });
    state.counters["rows_unlike"] = rowsUnlikeTheWalk();
}

// The least SQL the README used to compare with: one UPDATE of a window-function running sum.
void BM_Recalc_window_update(benchmark::State& state) {
    RIVO_BENCH_REQUIRE(maintenance::Recalc残高(*world().ctx));
    compare(
        state, [] {}, [] { RIVO_BENCH_REQUIRE(maintenance::Recalc残高(*world().ctx)); },
        [] { inStep([] { RIVO_BENCH_REQUIRE(data().exec(kWindowUpdate)); }); });
}

// 5,000 lines: every customer an opening balance of 1,000 on the data's first day.
void fillOpeningPage() {
    db::Database& work = world().ctx->WorkDb;
    RIVO_BENCH_REQUIRE(work.exec(QStringLiteral("DELETE FROM \"w売上期首\"")));
    // The names have to match LedgerDataset::customerName, and 4999 is kCustomers - 1; the
    // recursion starts at 0 and so yields 5,000 lines.
    RIVO_BENCH_REQUIRE(work.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) INSERT "
        "INTO \"w売上期首\" (\"請求先名\", \"残高\") SELECT printf('顧客%04d', i), 1000 FROM n")));
}

void BM_Entry売上期首_5000(benchmark::State& state) {
    // The day before the data begins, 2022-12-31, so the opening rows sort ahead of the customers'
    // slips.
    const QDate opening = LedgerDataset::kFirstDay.addDays(-1);
    RIVO_BENCH_REQUIRE(data().attach(QStringLiteral("w"), world().ctx->paths.WorkDbPath));
    const QString at =
        QString(opening.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:01"));
    compare(
        state, fillOpeningPage,
        [&] {
            RIVO_BENCH_REQUIRE(maintenance::Entry売上期首(*world().ctx, opening) ==
                               maintenance::StepOutcome::Done);
        },
        [&] {
            inStep([&] {
                // Removes the openings of the run before, which would otherwise be added up twice.
                RIVO_BENCH_REQUIRE(
                    data().exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"伝票区分\" = 0")));
                RIVO_BENCH_REQUIRE(data().exec(
                    QStringLiteral(
                        "INSERT INTO \"顧客元帳\" (\"日付\", \"伝票番号\", \"伝票区分\", "
                        "\"行番号\", \"商品名\", \"請求先名\", \"顧客名\", \"グループ名\", "
                        "\"請求先グループ名\", \"金額\", \"残高\") SELECT ?, 0, 0, 0, '売上期首', "
                        "\"請求先名\", \"請求先名\", '', '', \"残高\", \"残高\" FROM "
                        "w.\"w売上期首\" WHERE \"残高\" <> 0 AND \"請求先名\" IS NOT NULL"),
                    {at}));
                // An opening of 1,000 belongs in each later balance of its customer too, so the
                // sums are run again after the insert.
                RIVO_BENCH_REQUIRE(data().exec(kWindowUpdate));
            });
        });
}

void BM_ExecAdd区分_every_class(benchmark::State& state) {
    // Gives each customer and product a class, K0 to K4 and P0 to P6 by rowid, so the joins below
    // have a value to copy.
    inStep([] {
        RIVO_BENCH_REQUIRE(data().exec(
            QStringLiteral("UPDATE \"顧客マスタ\" SET \"顧客区分\" = 'K' || (rowid % 5)")));
        RIVO_BENCH_REQUIRE(data().exec(
            QStringLiteral("UPDATE \"商品マスタ\" SET \"商品区分\" = 'P' || (rowid % 7)")));
    });
    const auto spoil = [] {
        inStep([] {
            RIVO_BENCH_REQUIRE(data().exec(QStringLiteral(
                "UPDATE \"顧客元帳\" SET \"顧客区分\" = NULL, \"商品区分\" = NULL")));
            RIVO_BENCH_REQUIRE(
                data().exec(QStringLiteral("UPDATE \"顧客元帳ヘッダ\" SET \"顧客区分\" = NULL")));
        });
    };
    compare(
        state, spoil, [] { RIVO_BENCH_REQUIRE(maintenance::ExecAdd区分(*world().ctx)); },
        [] {
            inStep([] {
                RIVO_BENCH_REQUIRE(data().exec(QStringLiteral(
                    "UPDATE \"顧客元帳ヘッダ\" SET \"顧客区分\" = c.\"顧客区分\" FROM "
                    "\"顧客マスタ\" AS c WHERE \"顧客元帳ヘッダ\".\"名称\" = c.\"名称\" AND "
                    "c.\"顧客区分\" IS NOT NULL")));
                // Matched on the billing target and not on the customer name, because the
                // generated invoice tax rows have no customer name.
                RIVO_BENCH_REQUIRE(data().exec(QStringLiteral(
                    "UPDATE \"顧客元帳\" SET \"顧客区分\" = c.\"顧客区分\" FROM \"顧客マスタ\" "
                    "AS c WHERE \"顧客元帳\".\"請求先名\" = c.\"名称\" AND "
                    "\"顧客元帳\".\"請求先グループ名\" = IFNULL(c.\"グループ名\", '') AND "
                    "c.\"顧客区分\" IS NOT NULL")));
                // Tax and payment rows carry texts that are not names in the product master, so
                // their product class stays Null.
                RIVO_BENCH_REQUIRE(data().exec(QStringLiteral(
                    "UPDATE \"顧客元帳\" SET \"商品区分\" = p.\"商品区分\" FROM \"商品マスタ\" "
                    "AS p WHERE \"顧客元帳\".\"商品名\" = p.\"名称\" AND p.\"商品区分\" IS NOT "
                    "NULL")));
            });
        });
}

}  // namespace

BENCHMARK(BM_Recalc_balances_right)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalc_every_balance_null)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalc_window_update)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Entry売上期首_5000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecAdd区分_every_class)->Iterations(1)->Unit(benchmark::kMillisecond);

// The setup callback is empty, so the first benchmark to run makes the copy, before its first
// timed step.
int main(int argc, char** argv) {
    // The floor's connection closes before the copy it reads is removed.
    return bench::runBenchmarks(argc, argv, {}, [] {
        g_recalcFloor.reset();
        delete &world();
    });
}
