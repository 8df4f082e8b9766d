// The sales list's invoices on the generated data set: the year 2025 of the daily customer
// 顧客0000 listed once, then its invoice lines copied for B610 and for the blank A4 beside the
// least SQL (one INSERT ... SELECT of the same rows), and the B610, blank-A4 and B810 (100
// copies) documents laid out by their drivers and written as PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "benchmain.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "core/schemaupgrade.h"
#include "invoicing/invoicecustomer.h"
#include "invoicing/saleslistinvoicedrivers.h"
#include "invoicing/saleslistinvoicelines.h"
#include "invoicing/saleslistonscreen.h"
#include "invoicing/totalinvoicedriver.h"
#include "layouts/frame/printcontext.h"
#include "layouts/lists/saleslisttable.h"
#include "ledgerdataset.h"
#include "ledgerlist/salesheader.h"
#include "ledgerlist/saleslistprint.h"
#include "ledgerlist/saleslistquery.h"
#include "platform/db/transaction.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/printtarget.h"
#include "require.h"
#include "stepfigures.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

using bench::Clock;
using bench::median;
using bench::msSince;

// Keeps the last previewed document, so the driver's run can be written as PDF apart.
class KeepingTarget : public report::PrintTarget {
public:
    void preview(const report::Document& pages) override { last = pages; }
    report::PrintOutcome print(const report::Document&, bool,
                               const std::function<void(int)>&) override {
        return report::PrintOutcome::Cancelled;
    }
    report::Document last;
};

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    layouts::PrintContext print;
    KeepingTarget target;
    invoicing::SalesListOnScreen screen;
    int listed = 0;
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        core::Context& ctx = *w->ctx;
        ctx.settings.CompanyName = QStringLiteral("株式会社リボ商会");
        ctx.settings.EraDisplaySetting = QStringLiteral("西暦");
        RIVO_BENCH_REQUIRE(layouts::EnsureSalesListTables(ctx.WorkDb));

        ledgerlist::SalesListView v;
        v.customer = LedgerDataset::customerName(0);
        v.group = QStringLiteral("");
        v.start = QDate(2025, 1, 1);
        v.end = QDate(2025, 12, 31);
        v.order = ledgerlist::kOrderDateAscending;
        const ledgerlist::SalesListRead read = ledgerlist::Read売上一覧(ctx, v);
        if (!read.ok) std::abort();
        w->listed = read.counted;
        const ledgerlist::HeaderTotals totals = ledgerlist::CalcHeader(ctx, v);

        invoicing::SalesListOnScreen& s = w->screen;
        s.cmb顧客名 = v.customer;
        s.cmbグループ名 = v.group;
        s.txt開始 = v.start;
        s.txt終了 = v.end;
        s.txt繰越 = totals.繰越;
        s.txt売上計 = totals.売上計;
        s.txt税計 = totals.税計;
        s.txt入金額 = totals.入金額;
        s.txt入金値引 = totals.入金値引;
        s.txt残高 = totals.残高;
        s.lbl消費税 = QStringLiteral("税　計");
        s.nm印刷部数 = 1;
        s.dt請求書印刷日 = QDate(2025, 12, 31);
        invoicing::LoadInvoiceCustomer(ctx, s.cmb顧客名, s.cmbグループ名);
        return w;
    }();
    return *w;
}

// The least SQL of a line copy: the work table emptied and the list's rows copied into it in
// one statement, in one transaction as the drivers write it.
void floorCopy(db::Database& work, const QString& table, const QString& into, const QString& from) {
    db::Transaction step(work);
    RIVO_BENCH_REQUIRE(work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table)));
    RIVO_BENCH_REQUIRE(
        work.exec(QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %3 FROM \"%4\" ORDER BY rowid")
                      .arg(table, into, from, layouts::kSalesListTable)));
    RIVO_BENCH_REQUIRE(step.commit());
}

void reportRows(benchmark::State& state, int rows) {
    state.counters["rows"] = rows;
    state.counters["listed"] = world().listed;
}

// B610's copy: dates and slip numbers blanked where they repeat, the two-digit decimal texts.
void BM_B610Lines(benchmark::State& state) {
    World& w = world();
    db::Database& work = w.ctx->WorkDb;
    const QString columns = QStringLiteral(
        "\"行番号\", \"日付\", \"伝票番号\", \"商品名\", \"数量\", \"単位\", \"単価\", \"金額\", "
        "\"残高\"");
    bench::StepFigures figures;
    int rows = 0;
    for (auto _ : state) {
        figures.timeStep(state, [&] {
            rows = invoicing::FillListInvoiceLines(work, layouts::InvoiceDecimalForm::TwoDigit,
                                                   w.ctx->settings.DecimalUseSetting);
        });
        figures.timeFloor(
            [&] { floorCopy(work, QStringLiteral("w請求明細印刷"), columns, columns); });
    }
    if (rows < 0) state.SkipWithError("the lines were refused");
    figures.report(state);
    reportRows(state, rows);
}

// The blank A4's copy: every column of the list by name.
void BM_A4Lines(benchmark::State& state) {
    World& w = world();
    db::Database& work = w.ctx->WorkDb;
    QStringList names;
    for (const QString& c : layouts::SalesListColumns())
        names << QLatin1Char('"') + c + QLatin1Char('"');
    const QString columns = names.join(QStringLiteral(", "));
    bench::StepFigures figures;
    int rows = 0;
    for (auto _ : state) {
        figures.timeStep(state, [&] { rows = invoicing::CopyListToA4InvoiceLines(work); });
        figures.timeFloor([&] { floorCopy(work, QStringLiteral("w請求明細"), columns, columns); });
    }
    if (rows < 0) state.SkipWithError("the lines were refused");
    figures.report(state);
    reportRows(state, rows);
}

enum class Paper { B610, A4, B810 };

// One paper's driver in the preview (header, lines, lay-out), then its document as PDF.
void BM_Document(benchmark::State& state, Paper paper) {
    World& w = world();
    invoicing::SalesListOnScreen s = w.screen;
    if (paper == Paper::B810) s.nm印刷部数 = 100;
    const ledgerlist::PrintRun run{*w.ctx, w.print, w.target};
    const QString pdf = w.dir.path() + QStringLiteral("/invoice.pdf");
    std::vector<double> layOut, write;
    int pages = 0;
    for (auto _ : state) {
        w.target.last.clear();
        const auto t0 = Clock::now();
        switch (paper) {
            case Paper::B610:
                invoicing::SetPrnB610(run, s, true);
                break;
            case Paper::A4:
                invoicing::SetPrnA4(run, s, true);
                break;
            case Paper::B810:
                invoicing::SetPrnB810(run, s, true);
                break;
        }
        layOut.push_back(msSince(t0));
        const auto t1 = Clock::now();
        if (!report::writePdf(w.target.last, pdf)) state.SkipWithError("the PDF was not written");
        write.push_back(msSince(t1));
        pages = w.target.last.pageCount();
        state.SetIterationTime(msSince(t0) / 1000);
    }
    const double l = median(layOut), p = median(write);
    state.counters["pages"] = pages;
    state.counters["layout_ms"] = l;
    state.counters["pdf_ms"] = p;
    state.counters["layout_pages_per_s"] = l > 0 ? pages * 1000 / l : 0;
    state.counters["pages_per_s"] = l + p > 0 ? pages * 1000 / (l + p) : 0;
}

}  // namespace

BENCHMARK(BM_B610Lines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_A4Lines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(BM_Document, B610, Paper::B610)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_Document, A4, Paper::A4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_Document, B810_100, Paper::B810)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF writer needs the fonts of a GUI application.
    QApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
