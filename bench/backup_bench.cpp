// The floppy backup and restore of the generated data file, each beside the same work done by
// the stock tools in the same run: gzip -6 piped into split for the backup; cat of the pieces
// and lha x for the restore.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "core/context.h"
#include "core/messages/messagesink.h"
#include "ledgerdataset.h"
#include "maintenance/backup/floppybackup.h"
#include "maintenance/backup/floppyrestore.h"
#include "platform/archive/removablemedia.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

// Answers OK to every disk prompt and box, as an operator with the disks at hand would.
class OkSink : public core::MessageSink {
public:
    bool show(const core::Message&) override { return true; }
};

// A medium that is one folder, always in the drive.
class FolderMedia : public archive::RemovableMedia {
public:
    explicit FolderMedia(QString folder) : m_folder(std::move(folder)) {}
    // The drive name is ignored, so "A:" leads to this folder for every disk. The pieces of all
    // disks therefore lie side by side, where World::pieces can list them.
    QString folder(const QString&) const override { return m_folder; }
    bool goodDrive(const QString&) override { return true; }
    bool writeTest(const QString&) override { return true; }

private:
    QString m_folder;
};

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    OkSink ok;
    std::unique_ptr<FolderMedia> media;
    QString medium;

    // The databases are opened on a copy in the temporary folder, so a restore overwrites that
    // copy and not the cached file.
    World() {
        ctx = LedgerDataset::contextOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), dir.path());
        ctx->openDatabases();
        ctx->messages = &ok;
        medium = dir.filePath(QStringLiteral("medium"));
        QDir().mkpath(medium);
        media = std::make_unique<FolderMedia>(medium);
    }
    // The list is sorted by name because BM_CatLhaX joins the files in exactly this order; the
    // archive is whole only if name order is piece order.
    QStringList pieces() const {
        QStringList out;
        for (const auto& name :
             QDir(medium).entryList({QStringLiteral("rivod*")}, QDir::Files, QDir::Name))
            out << QDir(medium).filePath(name);
        return out;
    }
    qint64 setBytes() const {
        qint64 total = 0;
        for (const auto& p : pieces()) total += QFile(p).size();
        return total;
    }
};

// Built on the first call. Each benchmark calls it before its loop, so copying and opening the
// data isn't timed.
World& world() {
    static World w;
    return w;
}

// The -1 waits without a limit, where Qt's default would give up after 30 seconds. A program that
// couldn't be started makes waitForFinished return false, so it counts as a failure too.
bool run(QProcess& p) { return p.waitForFinished(-1) && p.exitCode() == 0; }

void BM_FDDBuckUp(benchmark::State& state) {
    auto& w = world();
    for (auto _ : state)
        if (!maintenance::FDDBuckUp(*w.ctx, *w.media, QStringLiteral("A:"), {}))
            state.SkipWithError("backup failed");
    // Read after the loop, so the counters describe the set left by the last backup. That set also
    // stays in place for the two restore benchmarks.
    state.counters["archive_bytes"] = double(w.setBytes());
    state.counters["disks"] = double(w.pieces().size());
    state.counters["data_bytes"] = double(QFile(w.ctx->paths.DataDbPath).size());
}

void BM_GzipSplit(benchmark::State& state) {
    auto& w = world();
    // One folder serves all iterations: split reuses the same piece names and overwrites them, so
    // the totals below cover one set, not the sum of three.
    QTemporaryDir out;
    for (auto _ : state) {
        QProcess gzip;
        QProcess split;
        gzip.setStandardInputFile(w.ctx->paths.DataDbPath);
        // The pipe must be set up before either process starts. The data then flows from gzip to
        // split without passing through this program.
        gzip.setStandardOutputProcess(&split);
        split.setWorkingDirectory(out.path());
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-6"), QStringLiteral("-c")});
        // split cuts its input every 1,440,000 bytes: 3,000,000 bytes would give two full pieces
        // and one of 120,000.
        split.start(QStringLiteral("split"), {QStringLiteral("-b"), QStringLiteral("1440000"),
                                              QStringLiteral("-"), QStringLiteral("piece")});
        if (!run(gzip) || !run(split)) state.SkipWithError("gzip | split failed");
    }
    qint64 total = 0;
    int count = 0;
    for (const auto& info : QDir(out.path()).entryInfoList(QDir::Files))
        total += info.size(), ++count;
    state.counters["archive_bytes"] = double(total);
    state.counters["disks"] = count;
}

void BM_RestoreOrm(benchmark::State& state) {
    auto& w = world();
    // When a filter on the command line leaves out BM_FDDBuckUp, there is nothing to restore yet,
    // so a set is made here, outside the timing.
    if (w.pieces().isEmpty()) maintenance::FDDBuckUp(*w.ctx, *w.media, QStringLiteral("A:"), {});
    for (auto _ : state)
        if (!maintenance::RestoreOrm(*w.ctx, *w.media, QStringLiteral("A:"), {}))
            state.SkipWithError("restore failed");
}

void BM_CatLhaX(benchmark::State& state) {
    auto& w = world();
    if (w.pieces().isEmpty()) maintenance::FDDBuckUp(*w.ctx, *w.media, QStringLiteral("A:"), {});
    for (auto _ : state) {
        // A fresh folder each time keeps lha from meeting files it has already extracted. Creating
        // and removing the folder is part of the measured time.
        QTemporaryDir out;
        const QString joined = out.filePath(QStringLiteral("rivodata2K.lzh"));
        QProcess cat;
        cat.setStandardOutputFile(joined);
        cat.start(QStringLiteral("cat"), w.pieces());
        QProcess lha;
        lha.setWorkingDirectory(out.path());
        // lha reads the joined file by name, so cat must have finished before lha starts; the two
        // can't overlap as gzip and split do.
        if (!run(cat)) state.SkipWithError("cat failed");
        lha.start(QStringLiteral("lha"), {QStringLiteral("xq"), joined});
        if (!run(lha)) state.SkipWithError("lha x failed");
    }
}

}  // namespace

// Real time is used because the stock tools work in child processes, whose processor time wouldn't
// show up in this process's own.
BENCHMARK(BM_FDDBuckUp)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GzipSplit)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RestoreOrm)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CatLhaX)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
