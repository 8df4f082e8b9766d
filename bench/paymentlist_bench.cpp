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
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        w->ctx->messages = &w->quiet;
        payments::EnsurePaymentListTable(w->ctx->WorkDb);
        w->ctx->WorkDb.attach(QStringLiteral("paydata"), w->ctx->DataDb.path());
        return w;
    }();
    return *w;
}

const QDate kStart(2025, 11, 1);
const QDate kEnd(2025, 11, 30);

// The least SQL: the same rows in the same order into the work table, then their sum.
void floorRead(core::Context& ctx, const QString& customer, bool byKana) {
    ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"w入金一覧\""));
    const QString order = byKana ? QStringLiteral(
                                       "(SELECT m.\"ふりがな\" FROM paydata.\"顧客マスタ\" m WHERE "
                                       "m.\"名称\" = l.\"請求先名\" AND m.\"グループ名\" = "
                                       "l.\"請求先グループ名\"), l.\"日付\", l.\"行番号\"")
                                 : QStringLiteral("l.\"日付\", l.\"行番号\"");
    QString where =
        QStringLiteral("l.\"伝票区分\" IN (7, 21, 23) AND l.\"日付\" >= ? AND l.\"日付\" <= ?");
    QVariantList params = {QStringLiteral("2025-11-01 00:00:00"),
                           QStringLiteral("2025-11-30 23:59:59")};
    if (!customer.isEmpty()) {
        where += QStringLiteral(" AND l.\"請求先名\" = ? AND l.\"請求先グループ名\" = ''");
        params << customer;
    }
    ctx.WorkDb.exec(QStringLiteral("INSERT INTO \"w入金一覧\" (\"日付\", \"伝票番号\", \"名称\", "
                                   "\"金種\", \"入金額\", \"残高\") SELECT l.\"日付\", "
                                   "l.\"伝票番号\", l.\"請求先名\", l.\"商品名\", l.\"入金額\", "
                                   "l.\"残高\" FROM paydata.\"顧客元帳\" l WHERE ") +
                        where + QStringLiteral(" ORDER BY ") + order +
                        QStringLiteral(" LIMIT 1000"),
                    params);
    ctx.WorkDb.scalar(QStringLiteral("SELECT sum(\"入金額\") FROM \"w入金一覧\""));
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
        floorRead(*w.ctx, customer, order == QStringLiteral("顧客順"));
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
