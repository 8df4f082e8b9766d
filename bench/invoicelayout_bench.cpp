// B610 invoices of one month for 1,000 billing targets of the generated ledger: each fills
// w請求明細印刷 and InvoicePrintHeader, lays out a new rpt請求明細610 and writes its own PDF.
// Beside it, in the same run: the least SQL (one INSERT ... SELECT of the target's lines), the
// lay-out alone and the PDF alone. Pages a second are reported as a counter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "benchmain.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "core/printform/loadprintform.h"
#include "core/schemaupgrade.h"
#include "layouts/frame/printcontext.h"
#include "layouts/invoices/rpt請求明細610.h"
#include "ledgerdataset.h"
#include "platform/db/statement.h"
#include "platform/report/pdfwriter.h"
#include "require.h"

using namespace rivo;

namespace {

// Serves as both the number of targets and the iterations of each benchmark, so a full run of one
// visits every target once and the next begins again at the first.
constexpr int kTargets = 1000;
const QString kFrom = QStringLiteral("2025-11-01");
// Dates are compared as text, and a bare 2025-11-30 would sort before 2025-11-30 10:00:00 and lose
// that day's later rows.
const QString kTo = QStringLiteral("2025-11-30 23:59:59");

// The lines of one billing target's month, shaped as the invoice drivers write them: the
// date and the slip number only where they change, quantity and unit price cut to whole.
const QString kFillLines = QStringLiteral(
    "INSERT INTO \"w請求明細印刷\" (\"行番号\", \"日付\", \"伝票番号\", \"商品名\", \"数量\", "
    "\"単位\", \"単価\", \"金額\", \"残高\") "
    "SELECT \"行番号\", CASE WHEN d = lag(d) OVER w THEN NULL ELSE replace(d, '-', '/') END, "
    "CASE WHEN \"伝票番号\" = lag(\"伝票番号\") OVER w THEN NULL ELSE \"伝票番号\" END, "
    "\"商品名\", CAST(\"数量\" AS INTEGER), \"単位\", CAST(\"単価\" AS INTEGER), \"金額\", "
    "\"残高\" FROM (SELECT substr(\"日付\", 1, 10) AS d, * FROM data.\"顧客元帳\" "
    "WHERE \"請求先名\" = ? AND \"請求先グループ名\" = '' AND \"日付\" BETWEEN ? AND ? "
    "AND \"商品名\" IS NOT NULL) WINDOW w AS (ORDER BY \"日付\", \"伝票番号\", \"伝票区分\", "
    "\"行番号\") ORDER BY \"日付\", \"伝票番号\", \"伝票区分\", \"行番号\"");
// A CASE without ELSE gives Null, which sum passes over. With no matching row the sum itself is
// Null, not 0.
const QString kSums = QStringLiteral(
    "SELECT sum(CASE WHEN \"伝票区分\" = 1 THEN \"金額\" END), "
    "sum(CASE WHEN \"伝票区分\" IN (5, 15) THEN \"金額\" END), sum(\"入金額\") "
    "FROM data.\"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = '' "
    "AND \"日付\" BETWEEN ? AND ?");
// The four descending keys make the first row the last line of the newest slip before the month.
// The comparison is strict, so a row dated 2025-11-01 belongs to the month and not to the previous
// balance.
const QString kPrevious = QStringLiteral(
    "SELECT \"残高\" FROM data.\"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = '' "
    "AND \"日付\" < ? ORDER BY \"日付\" DESC, \"伝票番号\" DESC, \"伝票区分\" DESC, \"行番号\" "
    "DESC LIMIT 1");

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    layouts::PrintContext print;
    // Runs on across the benchmarks and is never reset; nextTarget wraps it, so 999 gives customer
    // 999 and 1000 gives customer 0 again.
    int next = 0;
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx =
            bench::LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        w->ctx->settings.CompanyName = QStringLiteral("株式会社リボ商会");
        w->ctx->settings.EraDisplaySetting = QStringLiteral("西暦");
        // The fill reads the ledger and writes the work table in one statement, so the data file
        // has to be attached to the work connection under the name data used in the SQL.
        if (!w->ctx->WorkDb.attach(QStringLiteral("data"), w->ctx->paths.DataDbPath)) std::abort();
        return w;
    }();
    return *w;
}

QString nextTarget() {
    World& w = world();
    return bench::LedgerDataset::customerName(w.next++ % kTargets);
}

bool fillLines(const QString& target) {
    db::Database& work = world().ctx->WorkDb;
    // The work table holds one target at a time; without the delete the lines of the former target
    // would appear on the next invoice.
    return work.exec(QStringLiteral("DELETE FROM \"w請求明細印刷\"")) &&
           work.exec(kFillLines, {target, kFrom, kTo});
}

// What a batch driver does for one target before it runs the layout.
void fillInvoice(const QString& target) {
    World& w = world();
    fillLines(target);
    layouts::InvoicePrintHeader& h = w.print.invoice;
    // The header is shared by all targets, and some fields below are set only when a query gives a
    // row, so values of the former target must be cleared first.
    layouts::ClearInvoicePrintHeader(h);
    h.CustomerName = target;
    h.Honorific = QStringLiteral("様");
    h.PeriodFrom = QStringLiteral("2025/11/01");
    h.PeriodTo = QStringLiteral("2025/11/30");
    h.IssueDate = QDate(2025, 11, 30);
    db::Statement sums(w.ctx->WorkDb, kSums);
    // An aggregate without GROUP BY returns one row even for a target with no lines in the month;
    // value_or then puts a default Money where a sum does not convert.
    if (sums.exec({target, kFrom, kTo}) && sums.next()) {
        h.SalesTotal = Money::fromVariant(sums.value(0)).value_or(Money());
        h.TaxTotal = Money::fromVariant(sums.value(1)).value_or(Money());
        h.PaymentTotal = Money::fromVariant(sums.value(2)).value_or(Money());
    }
    if (const auto previous = w.ctx->WorkDb.scalar(kPrevious, {target, kFrom}))
        h.PreviousBilling = Money::fromVariant(*previous).value_or(Money());
    // Must follow the four amounts it is made of: 10,000 previous + 50,000 sales + 5,000 tax -
    // 20,000 paid gives 45,000.
    h.BalanceTotal = h.PreviousBilling + h.SalesTotal + h.TaxTotal - h.PaymentTotal;
    w.print.PrintFormSlot = core::LoadPrintForm(*w.ctx, QStringLiteral("B610"));
}

report::Document layOut() {
    World& w = world();
    // A new layout is made for each call and reads what fillInvoice left in the work table and in
    // print, so that must have run first.
    layouts::rpt請求明細610 layout(*w.ctx, w.print);
    return layout.layOut();
}

QString pdfPath() { return world().dir.path() + QStringLiteral("/invoice.pdf"); }

void reportPages(benchmark::State& state, std::int64_t pages) {
    state.counters["pages"] = double(pages);
    // kIsRate divides the page count by the measured time, so paused stretches do not lower the
    // rate.
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}

void BM_InvoiceB610(benchmark::State& state) {
    std::int64_t pages = 0;
    for (auto _ : state) {
        fillInvoice(nextTarget());
        const report::Document doc = layOut();
        pages += doc.pageCount();
        RIVO_BENCH_REQUIRE(report::writePdf(doc, pdfPath()));
    }
    reportPages(state, pages);
}

void BM_LeastSql(benchmark::State& state) {
    for (auto _ : state) fillLines(nextTarget());
}

void BM_LayOutAlone(benchmark::State& state) {
    std::int64_t pages = 0;
    for (auto _ : state) {
        // The fill is kept out of the time, which leaves the lay-out and its page count.
        state.PauseTiming();
        fillInvoice(nextTarget());
        state.ResumeTiming();
        pages += layOut().pageCount();
    }
    reportPages(state, pages);
}

void BM_PdfAlone(benchmark::State& state) {
    std::int64_t pages = 0;
    // Here the lay-out is paused as well, so the PDF writer is what remains in the time.
    for (auto _ : state) {
        state.PauseTiming();
        fillInvoice(nextTarget());
        const report::Document doc = layOut();
        state.ResumeTiming();
        RIVO_BENCH_REQUIRE(report::writePdf(doc, pdfPath()));
        pages += doc.pageCount();
    }
    reportPages(state, pages);
}

}  // namespace

BENCHMARK(BM_InvoiceB610)->Unit(benchmark::kMillisecond)->Iterations(kTargets);
BENCHMARK(BM_LeastSql)->Unit(benchmark::kMillisecond)->Iterations(kTargets);
BENCHMARK(BM_LayOutAlone)->Unit(benchmark::kMillisecond)->Iterations(kTargets);
BENCHMARK(BM_PdfAlone)->Unit(benchmark::kMillisecond)->Iterations(kTargets);

int main(int argc, char** argv) {
    // Must be set before the application object is made, which picks its platform then. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The World is built in the callback passed ahead of the deleting one, while app is alive,
    // since laying out text needs the fonts of a GUI application.
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
