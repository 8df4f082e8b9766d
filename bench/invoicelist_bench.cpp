// The invoice list on the generated data set, June 2025. `Calc請求書` over the 5,000 customers
// (closing day empty: period end 2025/06/30; closing day 20: period end 2025/06/20), each beside
// the least SQL in the same loop: one INSERT ... SELECT that takes every own billing target's
// newest ledger row up to the period end. Then the first 1,000 rows of the list ticked and
// printed by the batch runs on B-610, on blank A4 and as total invoices, each print job written
// as its own PDF, beside a bare PDF writer of the same pages (one file per job); pages a second
// and the ratio to the bare writer are reported as counters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "benchmain.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "invoicing/batchinvoices.h"
#include "invoicing/batchtotalinvoices.h"
#include "invoicing/invoicelistpanel.h"
#include "invoicing/invoicelisttable.h"
#include "layouts/frame/printcontext.h"
#include "ledgerdataset.h"
#include "ledgerlist/saleslistprint.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/fontmap.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/printtarget.h"
#include "require.h"
#include "stepfigures.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

using bench::Clock;
using bench::msSince;

constexpr int kTicked = 1000;
const QDate kStart(2025, 6, 1);
const QDate kEnd(2025, 6, 30);
const QDate kEnd20(2025, 6, 20);

// The floor of a job's PDF: a bare writer that puts the same words, lines and boxes of each
// page on a file of its own in the same faces, with nothing of the program's painting (no
// clipping, fitting or saved state around an item).
bool bareWritePdf(const report::Document& document, const QString& path) {
    QPdfWriter writer(path);
    const QSizeF points = document.setup.paperSize() / 20.0;
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1440);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (int p = 0; p < document.pageCount(); ++p) {
        if (p > 0) writer.newPage();
        for (const report::DrawItem& item : document.page(p).items) {
            switch (item.kind) {
                case report::DrawItem::Kind::Text:
                    painter.setFont(report::twipFont(item.font));
                    painter.drawText(item.box, item.text);
                    break;
                case report::DrawItem::Kind::Line:
                    painter.drawLine(item.box.topLeft(), item.box.bottomRight());
                    break;
                case report::DrawItem::Kind::Rect:
                case report::DrawItem::Kind::RoundRect:
                    painter.drawRect(item.box);
                    break;
                case report::DrawItem::Kind::Picture:
                    painter.drawImage(item.box, item.picture);
                    break;
            }
        }
    }
    return painter.end();
}

// The printer: every job becomes one PDF file, as printing to a PDF printer does. Counts the
// pages and the time spent writing them; each job is also written by the bare writer, timed
// apart as the floor.
class PdfTarget : public report::PrintTarget {
public:
    explicit PdfTarget(QString path) : m_path(std::move(path)) {}
    void preview(const report::Document&) override {}
    report::PrintOutcome print(const report::Document& pages, bool,
                               const std::function<void(int)>& pagePrinted) override {
        if (pages.isEmpty()) return report::PrintOutcome::Printed;
        auto start = Clock::now();
        if (!report::writePdf(pages, m_path)) failed = true;
        pdfMs += msSince(start);
        start = Clock::now();
        if (!bareWritePdf(pages, m_path + QStringLiteral(".bare.pdf"))) failed = true;
        bareMs += msSince(start);
        ++jobs;
        for (int p = 0; p < pages.pageCount(); ++p) {
            ++this->pages;
            if (pagePrinted) pagePrinted(p);
        }
        return report::PrintOutcome::Printed;
    }
    void clear() {
        jobs = pages = 0;
        pdfMs = bareMs = 0;
        failed = false;
    }

    int jobs = 0;
    int pages = 0;
    double pdfMs = 0;
    double bareMs = 0;
    bool failed = false;

private:
    QString m_path;
};

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    layouts::PrintContext print;
    std::unique_ptr<PdfTarget> target;
    QList<invoicing::BillTarget> ticked;
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        core::Context& ctx = *w->ctx;
        ctx.settings.CompanyName = QStringLiteral("株式会社リボ商会");
        ctx.settings.EraDisplaySetting = QStringLiteral("西暦");
        if (!ctx.WorkDb.attach(QStringLiteral("data"), ctx.paths.DataDbPath)) std::abort();
        w->target = std::make_unique<PdfTarget>(w->dir.path() + QStringLiteral("/job.pdf"));

        // The operator's list: closing day empty, the first rows ticked.
        if (!invoicing::Calc請求書(ctx, kEnd, std::nullopt)) std::abort();
        if (!ctx.WorkDb.exec(QStringLiteral("UPDATE \"w請求一覧\" SET \"prn\" = 1 WHERE rowid IN "
                                            "(SELECT rowid FROM \"w請求一覧\" ORDER BY rowid "
                                            "LIMIT ?)"),
                             {kTicked}))
            std::abort();
        w->ticked = invoicing::TickedTargets(ctx);
        if (w->ticked.size() != kTicked) std::abort();
        return w;
    }();
    return *w;
}

// The least SQL of the list: each own billing target's newest ledger row that holds a balance,
// up to the end of the period, in one statement, in one transaction as the step writes it.
bool floorList(db::Database& work, const QDate& end, std::optional<int> closingDay) {
    QString sql = QStringLiteral(
        "INSERT INTO \"w請求一覧\" (\"prn\", \"請求先名\", \"請求先グループ名\", \"住所1\", "
        "\"電話番号\", \"残高\") SELECT 0, n, g, \"住所1\", \"電話番号\", b FROM ("
        "SELECT c.\"名称\" AS n, IFNULL(c.\"グループ名\", '') AS g, c.\"住所1\", "
        "c.\"電話番号\", c.\"ふりがな\", (SELECT l.\"残高\" FROM data.\"顧客元帳\" l "
        "WHERE l.\"請求先名\" = c.\"名称\" AND l.\"請求先グループ名\" = IFNULL(c.\"グループ名\", "
        "'') "
        "AND l.\"日付\" <= ? AND l.\"残高\" IS NOT NULL ORDER BY l.\"日付\" DESC, "
        "l.\"伝票番号\" DESC, l.\"伝票区分\" DESC, l.\"行番号\" DESC LIMIT 1) AS b "
        "FROM data.\"顧客マスタ\" c WHERE c.\"名称\" = c.\"請求先名\" AND "
        "IFNULL(c.\"グループ名\", '') = IFNULL(c.\"請求先グループ名\", '')");
    QVariantList params{end.toString(QStringLiteral("yyyy-MM-dd 23:59:59"))};
    if (closingDay) {
        sql += QStringLiteral(" AND c.\"締日\" = ?");
        params << *closingDay;
    }
    sql += QStringLiteral(") WHERE b <> 0 ORDER BY \"ふりがな\"");
    db::Transaction step(work);
    return step.active() && work.exec(QStringLiteral("DELETE FROM \"w請求一覧\"")) &&
           work.exec(sql, params) && step.commit();
}

QList<QStringList> listed(db::Database& work) {
    QList<QStringList> rows;
    db::Query q =
        work.query(QStringLiteral("SELECT \"prn\", \"請求先名\", \"請求先グループ名\", \"住所1\", "
                                  "\"電話番号\", \"残高\" FROM \"w請求一覧\" ORDER BY rowid"));
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < 6; ++i) row << q.value(i).toString();
        rows << row;
    }
    return rows;
}

void BM_Calc請求書(benchmark::State& state, std::optional<int> closingDay) {
    World& w = world();
    db::Database& work = w.ctx->WorkDb;
    const QDate end = closingDay ? kEnd20 : kEnd;
    bench::StepFigures figures;
    bool ok = true;
    for (auto _ : state) {
        figures.timeStep(state, [&] { ok = invoicing::Calc請求書(*w.ctx, end, closingDay) && ok; });
        figures.timeFloor([&] { ok = floorList(work, end, closingDay) && ok; });
    }
    // Both leave the same list, row for row.
    RIVO_BENCH_REQUIRE(invoicing::Calc請求書(*w.ctx, end, closingDay));
    const QList<QStringList> step = listed(work);
    floorList(work, end, closingDay);
    if (!ok) state.SkipWithError("a build failed");
    if (step != listed(work)) state.SkipWithError("the least SQL lists other rows");
    figures.report(state);
    state.counters["listed"] = step.size();
}

enum class Run { B610, A4, Total };

invoicing::InvoiceListPanel panelFor(Run run) {
    invoicing::InvoiceListPanel p;
    p.txt開始 = kStart;
    p.txt終了 = kEnd;
    p.cmb請求明細用紙 = run == Run::B610 ? QStringLiteral("B-610") : QStringLiteral("A4白紙");
    p.nm印刷部数 = 1;
    p.dt請求書印刷日 = kEnd;
    return p;
}

// One batch run of the ticked targets, every job to PDF.
void BM_Batch(benchmark::State& state, Run kind) {
    World& w = world();
    PdfTarget& target = *w.target;
    const invoicing::InvoiceListPanel panel = panelFor(kind);
    const ledgerlist::PrintRun run{*w.ctx, w.print, target};
    for (auto _ : state) {
        target.clear();
        const auto start = Clock::now();
        if (kind == Run::Total)
            invoicing::Prn一括合計請求書(run, panel, w.ticked);
        else
            invoicing::Prn一括請求書(run, panel, w.ticked);
        // The run without the bare writer's own time, which it spent inside the print calls.
        const double ms = msSince(start) - target.bareMs;
        state.SetIterationTime(ms / 1000);
        state.counters["bare_writer_ms"] = target.bareMs;
        state.counters["ratio"] = target.bareMs > 0 ? ms / target.bareMs : 0;
        state.counters["bare_pages_per_s"] =
            target.bareMs > 0 ? target.pages * 1000 / target.bareMs : 0;
        state.counters["jobs"] = target.jobs;
        state.counters["pages"] = target.pages;
        state.counters["pdf_ms"] = target.pdfMs;
        state.counters["rest_ms"] = ms - target.pdfMs;
        state.counters["pages_per_s"] = ms > 0 ? target.pages * 1000 / ms : 0;
        state.counters["pages_per_s_without_pdf"] =
            ms > target.pdfMs ? target.pages * 1000 / (ms - target.pdfMs) : 0;
    }
    if (target.failed) state.SkipWithError("a PDF was not written");
    const int expected = kind == Run::Total ? 1 : kTicked;
    if (target.jobs != expected) state.SkipWithError("a target printed nothing");
}

}  // namespace

BENCHMARK_CAPTURE(BM_Calc請求書, closing_day_empty, std::nullopt)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Calc請求書, closing_day_20, std::optional<int>(20))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Batch, B610, Run::B610)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Batch, A4, Run::A4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Batch, total_B810, Run::Total)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF writer needs the fonts of a GUI application.
    QApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv, [] { world(); }, [] { delete &world(); });
}
