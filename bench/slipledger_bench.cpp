// Medians of the sales-slip ledger steps on the generated data set, each beside the least
// SQL that does the same work in one transaction, and their ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "benchmain.h"
#include "core/billingperiod.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "core/ledgerbalance.h"
#include "core/ledgerdefs.h"
#include "core/messages/messagesink.h"
#include "core/schemaupgrade.h"
#include "ledger/invoicetax.h"
#include "ledgerdataset.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"
#include "require.h"
#include "slip/salesslip.h"
#include "slip/slipdeletion.h"
#include "slip/slipreadback.h"
#include "slip/slipregistration.h"
#include "slip/sliptotals.h"
#include "slipfloor.h"
#include "stepfigures.h"

using namespace rivo;

namespace {

// Answers every question Yes, as the operator confirming a deletion would.
class YesSink : public core::MessageSink {
public:
    bool show(const core::Message&) override { return true; }
};

const qint64 kSlipNumber = 8000001;
// A daily customer taxed per slip, and one taxed per invoice.
const int kSlipCustomerNo = 3;
const int kInvoiceCustomerNo = 12;
const QString kSlipCustomer = bench::LedgerDataset::customerName(kSlipCustomerNo);
const QString kInvoiceCustomer = bench::LedgerDataset::customerName(kInvoiceCustomerNo);
const QDateTime kSlipMoment(bench::LedgerDataset::kLastDay.addDays(-30), QTime(12, 0, 0));

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    YesSink yes;
    slip::SalesSlip slip;
    qint64 rowsAfter = 0;
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = bench::LedgerDataset::contextOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR),
                                                     w->dir.path());
        w->ctx->clock = [] { return kSlipMoment; };
        w->ctx->openDatabases();
        core::CreateNewTable(*w->ctx);
        core::LoadJisyaInfo(*w->ctx);
        w->ctx->settings.AutoEntryCustomer = true;
        w->ctx->settings.AutoEntryProduct = true;
        w->ctx->messages = &w->yes;

        slip::SalesSlip& s = w->slip;
        s.txt伝票番号 = QString::number(kSlipNumber);
        s.txt日付 = kSlipMoment.date();
        s.txtTime = kSlipMoment.time().toString(QStringLiteral("HH:mm:ss"));
        s.cmb顧客名 = kSlipCustomer;
        s.cmb税区分 = QStringLiteral("外税");
        s.cmb税処理 = QStringLiteral("伝票");
        s.cmb税端数 = QStringLiteral("切り捨て");
        s.txt締日 = QString::number(bench::LedgerDataset::closingDayOf(kSlipCustomerNo));
        for (int i = 0; i < 20; ++i) {
            slip::SlipLine& line = s.lines[i];
            line.商品名 = QStringLiteral("商品%1").arg(i * 7, 4, 10, QLatin1Char('0'));
            line.単位 = QStringLiteral("個");
            line.数量 = Money::fromYen(2);
            line.単価 = Money::fromYen(150 + i);
            line.金額 = Money::fromYen(2 * (150 + i));
        }
        slip::Calc明細(*w->ctx, s);
        w->rowsAfter =
            w->ctx->DataDb
                .scalar(QStringLiteral("SELECT count(*) FROM \"顧客元帳\" WHERE \"請求先名\" = ? "
                                       "AND \"請求先グループ名\" = '' AND \"日付\" > ?"),
                        {kSlipCustomer, toDbDateTime(kSlipMoment)})
                ->toLongLong();
        return w;
    }();
    return *w;
}

// The least SQL of a registration: the slip's rows and header in, the later balances moved.
void floorRegister(core::Context& ctx, const slip::SalesSlip& s, Money total) {
    auto& db = ctx.DataDb;
    db::Transaction t(db);
    const QString at = toDbDateTime(kSlipMoment);
    bench::removeSlipRows(db, kSlipNumber);
    const Money before =
        core::GetLedgerBalance(ctx, kSlipCustomer, QStringLiteral(""), kSlipMoment);
    db::Statement insert(
        db,
        QStringLiteral("INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", "
                       "\"伝票番号\", \"伝票区分\", \"行番号\", \"商品名\", \"数量\", \"単価\", "
                       "\"金額\", \"残高\") VALUES (?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    Money running = before;
    for (int i = 0; i < 20; ++i) {
        const slip::SlipLine& line = s.lines[i];
        running += *line.金額;
        RIVO_BENCH_REQUIRE(
            insert.exec({kSlipCustomer, at, kSlipNumber, 1, i, line.商品名, line.数量->toVariant(),
                         line.単価->toVariant(), line.金額->toVariant(), running.toVariant()}));
    }
    const Money tax = *Money::parse(s.txt税計);
    running += tax;
    RIVO_BENCH_REQUIRE(
        insert.exec({kSlipCustomer, at, kSlipNumber, 5, 1, QStringLiteral("　消費税"), QVariant(),
                     QVariant(), tax.toVariant(), running.toVariant()}));
    RIVO_BENCH_REQUIRE(db.exec(
        QStringLiteral(
            "INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"日付\", \"名称\", \"入力伝票\") "
            "VALUES (?, ?, ?, 'U')"),
        {kSlipNumber, toDbDate(kSlipMoment.date()), kSlipCustomer}));
    bench::shiftBalancesAfter(db, total, kSlipCustomer, at);
    RIVO_BENCH_REQUIRE(t.commit());
}

void floorDelete(core::Context& ctx, Money total) {
    auto& db = ctx.DataDb;
    db::Transaction t(db);
    bench::removeSlipRows(db, kSlipNumber);
    bench::shiftBalancesAfter(db, -total, kSlipCustomer, toDbDateTime(kSlipMoment));
    RIVO_BENCH_REQUIRE(t.commit());
}

void floorRead(core::Context& ctx) {
    auto& db = ctx.DataDb;
    db::Query h = db.query(
        QStringLiteral("SELECT * FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ?"), {kSlipNumber});
    while (h.next()) benchmark::DoNotOptimize(h.value(0));
    db::Query r =
        db.query(QStringLiteral("SELECT * FROM \"顧客元帳\" WHERE \"伝票番号\" = ? ORDER BY "
                                "\"伝票区分\", \"行番号\""),
                 {kSlipNumber});
    while (r.next()) benchmark::DoNotOptimize(r.value(0));
}

// The least SQL of the invoice-period tax: the period's two sums, the row written.
void floorInvoiceTax(core::Context& ctx, const QDate& start, const QDate& end) {
    auto& db = ctx.DataDb;
    db::Transaction t(db);
    db::Query q = db.query(
        QStringLiteral(
            "SELECT \"税区分\", SUM(CAST(\"金額\" AS INTEGER)) FROM \"顧客元帳\" WHERE "
            "\"請求先名\" = ? AND "
            "\"請求先グループ名\" = '' AND \"日付\" BETWEEN ? AND ? AND \"伝票区分\" = 1 AND "
            "\"税処理\" = '請求書' GROUP BY \"税区分\""),
        {kInvoiceCustomer, toDbDateTime(start, QTime(0, 0)), toDbDateTime(end, QTime(23, 59, 59))});
    qint64 sum = 0;
    while (q.next()) sum += q.value(1).toLongLong();
    RIVO_BENCH_REQUIRE(
        db.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"金額\" = ? WHERE \"請求先名\" = ? AND "
                               "\"請求先グループ名\" = '' AND \"伝票区分\" = 15 AND \"日付\" = ?"),
                {sum / 10, kInvoiceCustomer, toDbDateTime(end, core::InvoiceTaxRowTime)}));
    RIVO_BENCH_REQUIRE(t.commit());
}

void report(benchmark::State& state, const bench::StepFigures& f) {
    f.report(state);
    state.counters["rows_after"] = double(world().rowsAfter);
}

Money slipTotal(const slip::SalesSlip& s) { return *Money::parse(s.txt合計); }

// Each timed step is paired with the step that undoes it, run untimed, so every iteration
// starts from the same data.
void BM_Entry売上伝票(benchmark::State& state) {
    World& w = world();
    bench::StepFigures f;
    for (auto _ : state) {
        slip::SalesSlip s = w.slip;
        f.timeStep(state, [&] {
            if (slip::Entry売上伝票(*w.ctx, s) != slip::RegisterOutcome::Registered)
                state.SkipWithError("register");
        });
        if (slip::DeleteSlip(*w.ctx, w.slip) != slip::DeleteOutcome::Deleted)
            state.SkipWithError("delete");
        f.timeFloor([&] { floorRegister(*w.ctx, w.slip, slipTotal(w.slip)); });
        floorDelete(*w.ctx, slipTotal(w.slip));
    }
    report(state, f);
}

void BM_Read売上伝票(benchmark::State& state) {
    World& w = world();
    slip::SalesSlip registered = w.slip;
    if (slip::Entry売上伝票(*w.ctx, registered) != slip::RegisterOutcome::Registered)
        state.SkipWithError("register");
    bench::StepFigures f;
    for (auto _ : state) {
        slip::SalesSlip s;
        s.txt伝票番号 = w.slip.txt伝票番号;
        f.timeStep(state, [&] {
            if (slip::Read売上伝票(*w.ctx, s) != slip::ReadOutcome::Read)
                state.SkipWithError("read");
        });
        f.timeFloor([&] { floorRead(*w.ctx); });
    }
    if (slip::DeleteSlip(*w.ctx, w.slip) != slip::DeleteOutcome::Deleted)
        state.SkipWithError("delete");
    report(state, f);
}

void BM_DeleteSlip(benchmark::State& state) {
    World& w = world();
    bench::StepFigures f;
    for (auto _ : state) {
        slip::SalesSlip s = w.slip;
        if (slip::Entry売上伝票(*w.ctx, s) != slip::RegisterOutcome::Registered)
            state.SkipWithError("register");
        f.timeStep(state, [&] {
            if (slip::DeleteSlip(*w.ctx, w.slip) != slip::DeleteOutcome::Deleted)
                state.SkipWithError("delete");
        });
        floorRegister(*w.ctx, w.slip, slipTotal(w.slip));
        f.timeFloor([&] { floorDelete(*w.ctx, slipTotal(w.slip)); });
    }
    report(state, f);
}

void BM_Calc消費税(benchmark::State& state) {
    World& w = world();
    const int closing = bench::LedgerDataset::closingDayOf(kInvoiceCustomerNo);
    const QDate day = kSlipMoment.date();
    const core::BillingPeriod period = core::CalcBillingPeriod(day, closing);
    const QDate start = period.start, end = period.end;
    bench::StepFigures f;
    for (auto _ : state) {
        f.timeStep(state, [&] {
            db::Transaction t(w.ctx->DataDb);
            RIVO_BENCH_REQUIRE(ledger::Calc消費税(*w.ctx, kInvoiceCustomer, QString(),
                                                  QDateTime(day, QTime(9, 0)), closing,
                                                  core::RoundingMode::Down));
            RIVO_BENCH_REQUIRE(t.commit());
        });
        f.timeFloor([&] { floorInvoiceTax(*w.ctx, start, end); });
    }
    report(state, f);
}

void BM_GetLedgerBalance(benchmark::State& state) {
    World& w = world();
    bench::StepFigures f;
    QSqlQuery floorQuery(w.ctx->DataDb.handle());
    floorQuery.prepare(
        QStringLiteral("SELECT \"残高\" FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND "
                       "\"請求先グループ名\" = '' AND \"日付\" < ? ORDER BY \"日付\" DESC, "
                       "\"伝票番号\" DESC, \"伝票区分\" DESC, \"行番号\" DESC LIMIT 1"));
    for (auto _ : state) {
        f.timeStep(state, [&] {
            benchmark::DoNotOptimize(
                core::GetLedgerBalance(*w.ctx, kSlipCustomer, QString(), kSlipMoment));
        });
        f.timeFloor([&] {
            floorQuery.bindValue(0, kSlipCustomer);
            floorQuery.bindValue(1, toDbDateTime(kSlipMoment));
            floorQuery.exec();
            if (floorQuery.next()) benchmark::DoNotOptimize(floorQuery.value(0));
            floorQuery.finish();
        });
    }
    report(state, f);
}

}  // namespace

BENCHMARK(BM_Entry売上伝票)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_Read売上伝票)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_DeleteSlip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_Calc消費税)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_GetLedgerBalance)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
