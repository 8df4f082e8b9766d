// Medians of the maintenance steps on the generated data set, each beside the least SQL that
// does the same work, and their ratio.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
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

using namespace rivo;
using bench::LedgerDataset;

namespace {

using Clock = std::chrono::steady_clock;

// Answers every question Yes, as the operator confirming a step would.
class YesSink : public core::MessageSink {
public:
    bool show(const core::Message&) override { return true; }
};

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    YesSink yes;
};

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
    step.commit();
}

// Runs the step and its least SQL in turn, `prepare` (untimed) before each, and reports the
// medians.
void compare(benchmark::State& state, const std::function<void()>& prepare,
             const std::function<void()>& step, const std::function<void()>& floor) {
    std::vector<double> s, f;
    for (auto _ : state) {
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

void spoilBalances() { data().exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = NULL")); }

void BM_Recalc_balances_right(benchmark::State& state) {
    inStep([] { data().exec(kWindowUpdate); });
    compare(
        state, [] {}, [] { maintenance::Recalc残高(*world().ctx); },
        [] { inStep([] { data().exec(kWindowUpdate); }); });
}

void BM_Recalc_every_balance_null(benchmark::State& state) {
    compare(
        state, spoilBalances, [] { maintenance::Recalc残高(*world().ctx); },
        [] { inStep([] { data().exec(kWindowUpdate); }); });
}

// 5,000 lines: every customer an opening balance of 1,000 on the data's first day.
void fillOpeningPage() {
    db::Database& work = world().ctx->WorkDb;
    work.exec(QStringLiteral("DELETE FROM \"w売上期首\""));
    work.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) INSERT "
        "INTO \"w売上期首\" (\"請求先名\", \"残高\") SELECT printf('顧客%04d', i), 1000 FROM n"));
}

void BM_Entry売上期首_5000(benchmark::State& state) {
    const QDate opening = LedgerDataset::kFirstDay.addDays(-1);
    data().attach(QStringLiteral("w"), world().ctx->paths.WorkDbPath);
    const QString at =
        QString(opening.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:01"));
    compare(
        state, fillOpeningPage, [&] { maintenance::Entry売上期首(*world().ctx, opening); },
        [&] {
            inStep([&] {
                data().exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"伝票区分\" = 0"));
                data().exec(
                    QStringLiteral(
                        "INSERT INTO \"顧客元帳\" (\"日付\", \"伝票番号\", \"伝票区分\", "
                        "\"行番号\", \"商品名\", \"請求先名\", \"顧客名\", \"グループ名\", "
                        "\"請求先グループ名\", \"金額\", \"残高\") SELECT ?, 0, 0, 0, '売上期首', "
                        "\"請求先名\", \"請求先名\", '', '', \"残高\", \"残高\" FROM "
                        "w.\"w売上期首\" WHERE \"残高\" <> 0 AND \"請求先名\" IS NOT NULL"),
                    {at});
                data().exec(kWindowUpdate);
            });
        });
}

void BM_ExecAdd区分_every_class(benchmark::State& state) {
    inStep([] {
        data().exec(QStringLiteral("UPDATE \"顧客マスタ\" SET \"顧客区分\" = 'K' || (rowid % 5)"));
        data().exec(QStringLiteral("UPDATE \"商品マスタ\" SET \"商品区分\" = 'P' || (rowid % 7)"));
    });
    const auto spoil = [] {
        inStep([] {
            data().exec(
                QStringLiteral("UPDATE \"顧客元帳\" SET \"顧客区分\" = NULL, \"商品区分\" = NULL"));
            data().exec(QStringLiteral("UPDATE \"顧客元帳ヘッダ\" SET \"顧客区分\" = NULL"));
        });
    };
    compare(
        state, spoil, [] { maintenance::ExecAdd区分(*world().ctx); },
        [] {
            inStep([] {
                data().exec(QStringLiteral(
                    "UPDATE \"顧客元帳ヘッダ\" SET \"顧客区分\" = c.\"顧客区分\" FROM "
                    "\"顧客マスタ\" AS c WHERE \"顧客元帳ヘッダ\".\"名称\" = c.\"名称\" AND "
                    "c.\"顧客区分\" IS NOT NULL"));
                data().exec(QStringLiteral(
                    "UPDATE \"顧客元帳\" SET \"顧客区分\" = c.\"顧客区分\" FROM \"顧客マスタ\" "
                    "AS c WHERE \"顧客元帳\".\"請求先名\" = c.\"名称\" AND "
                    "\"顧客元帳\".\"請求先グループ名\" = IFNULL(c.\"グループ名\", '') AND "
                    "c.\"顧客区分\" IS NOT NULL"));
                data().exec(QStringLiteral(
                    "UPDATE \"顧客元帳\" SET \"商品区分\" = p.\"商品区分\" FROM \"商品マスタ\" "
                    "AS p WHERE \"顧客元帳\".\"商品名\" = p.\"名称\" AND p.\"商品区分\" IS NOT "
                    "NULL"));
            });
        });
}

}  // namespace

BENCHMARK(BM_Recalc_balances_right)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalc_every_balance_null)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Entry売上期首_5000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecAdd区分_every_class)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {}, [] { delete &world(); });
}
