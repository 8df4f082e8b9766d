// Starting the program on the generated data set (5,000 customers, 1,000,000 ledger rows), each
// start a process of its own, as the operator's start is: from the moment the process is started
// to the end of the main menu's first paint. Beside it in the same loop, a bare Qt program
// started the same way that opens the same data file through SQLite's C interface, reads its
// settings row and paints a window of the menu's widgets built from stock Qt classes. Also the
// first opening of every screen the menu opens, in a freshly started program (the opening the
// operator waits for after a start), from the call that opens it to the end of its first paint,
// at 10^6 and 3·10^6 ledger rows; beside it in the same loop a freshly started bare program
// builds and paints a window of that screen's widgets from stock Qt classes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

#include "app/programscreens.h"
#include "barewindow.h"
#include "core/context.h"
#include "core/schemaupgrade.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "core/ui/qtmessagesink.h"
#include "layouts/frame/printcontext.h"
#include "ledgerdataset.h"
#include "lookup/common/ui/qtlookups.h"
#include "platform/report/qtprinttarget.h"
#include "platform/shell/qtdialogs.h"
#include "platform/shell/systemfontfaces.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/qtinputmethod.h"
#include "platform/widgets/qttranslations.h"
#include "stepfigures.h"

using namespace rivo;
using bench::Clock;

namespace {

// The steady clock is the system's monotonic clock, the same in every process.
qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Notes the windows whose widgets painted.
class PaintWatch : public QObject {
public:
    QSet<QObject*> painted;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched->isWidgetType())
            painted.insert(static_cast<QWidget*>(watched)->window());
        return false;
    }
};

void waitForPaint(PaintWatch& watch, QWidget* window) {
    while (!watch.painted.contains(window)) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();  // the flush that follows the paint
}

// The program's start as main() makes it (the single-instance socket aside), then the first
// opening of `screen` when one is named; prints when the menu painted and how long the
// opening took. With `describeTo`, writes the description of the menu (or of the screen opened)
// there.
int runProgram(const QString& dataFolder, const QString& screen, const QString& describeTo) {
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QCoreApplication::setApplicationName(QStringLiteral("Rivo"));
    widgets::registerFontSubstitutions();
    widgets::installQtTranslations();
    core::Context ctx(QStringLiteral(RIVO_BIN_DIR), dataFolder);
    core::QtMessageSink messages;
    ctx.messages = &messages;
    shell::QtDialogs dialogs;
    ctx.dialogs = &dialogs;
    widgets::QtInputMethod ime;
    core::AppShell shell(ctx, ime);
    report::QtPrintTarget printTarget;
    layouts::PrintContext printContext;
    shell.printTarget = &printTarget;
    shell.printContext = &printContext;
    lookup::QtLookups lookups;
    shell::SystemFontFaces fonts;
    app::AddProgramScreens(shell, lookups, fonts);
    auto* menu = new core::MainMenu(shell);
    shell.windows.add(QString::fromUtf16(core::kMainMenuName), menu);
    if (!menu->load()) return 1;
    waitForPaint(watch, menu);
    std::printf("painted %lld\n", static_cast<long long>(nowNs()));
    if (!describeTo.isEmpty() && screen.isEmpty()) {
        QFile out(describeTo);
        if (!out.open(QIODevice::WriteOnly)) return 1;
        out.write(bench::toBytes(bench::describe(menu)));
    }
    if (!screen.isEmpty()) {
        const qint64 start = nowNs();
        QWidget* opened = shell.showScreen(screen);
        if (!opened) return 1;
        opened->show();
        waitForPaint(watch, opened);
        std::printf("opened %lld\n", static_cast<long long>(nowNs() - start));
        if (!describeTo.isEmpty()) {
            QFile out(describeTo);
            if (!out.open(QIODevice::WriteOnly)) return 1;
            out.write(bench::toBytes(bench::describe(opened)));
        }
    }
    std::fflush(stdout);
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

// The bare program: the data file opened and its settings row read through SQLite's own
// interface, and a window of the menu's widgets painted.
int runBare(const QString& dataFolder, const QString& described) {
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QFile in(described);
    if (!in.open(QIODevice::ReadOnly)) return 1;
    sqlite3* db = nullptr;
    const QByteArray path = (dataFolder + QStringLiteral("/RivoData2K.mdb")).toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_stmt* settings = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM \"自社情報\"", -1, &settings, nullptr);
    while (sqlite3_step(settings) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(settings); ++c)
            (void)sqlite3_column_text(settings, c);
    sqlite3_finalize(settings);
    QWidget* window = bench::buildBare(bench::fromBytes(in.readAll()));
    window->show();
    waitForPaint(watch, window);
    std::printf("painted %lld\n", static_cast<long long>(nowNs()));
    std::fflush(stdout);
    delete window;
    sqlite3_close(db);
    return 0;
}

// The bare window of a screen: a program started the same way paints the bare window of the menu
// first, as the program has painted its menu before a screen opens, then builds and paints a
// window of the screen's widgets from stock Qt classes; prints how long that took from before
// the build.
int runBareScreen(const QString& menuDescribed, const QString& described) {
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QFile menuIn(menuDescribed), in(described);
    if (!menuIn.open(QIODevice::ReadOnly) || !in.open(QIODevice::ReadOnly)) return 1;
    QWidget* menu = bench::buildBare(bench::fromBytes(menuIn.readAll()));
    menu->show();
    waitForPaint(watch, menu);
    const bench::BareWidget description = bench::fromBytes(in.readAll());
    const qint64 start = nowNs();
    QWidget* window = bench::buildBare(description);
    window->show();
    waitForPaint(watch, window);
    std::printf("opened %lld\n", static_cast<long long>(nowNs() - start));
    std::fflush(stdout);
    delete window;
    delete menu;
    return 0;
}

struct Shop {
    QTemporaryDir dir;
    QString dataFolder;
    QString described;
};

// One shop per size of the data file, kept for the run.
std::map<qint64, std::unique_ptr<Shop>>& shops() {
    static std::map<qint64, std::unique_ptr<Shop>> all;
    return all;
}

Shop& shop(qint64 rows = bench::LedgerDataset::kLedgerRows) {
    std::unique_ptr<Shop>& s = shops()[rows];
    if (!s) {
        s = std::make_unique<Shop>();
        // Started once untimed: the schema brought up to date and the work file laid out.
        std::unique_ptr<core::Context> ctx = bench::LedgerDataset::openedOnCopy(
            QStringLiteral(RIVO_BENCH_CACHE_DIR), s->dir.path(), rows);
        s->dataFolder = ctx->paths.DataFolder;
        ctx->closeDatabases();
        s->described = s->dir.filePath(QStringLiteral("menu.bare"));
    }
    return *s;
}

// The processor time of the children waited for so far, in ms.
double childCpuMs() {
    rusage use{};
    getrusage(RUSAGE_CHILDREN, &use);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(use.ru_utime) + ms(use.ru_stime);
}

// Starts this program again in one of the modes above; the value after `key` in its output
// (nanoseconds), or -1. `cpuMs` gets the processor time the child took.
qint64 runChild(const QStringList& args, const char* key, qint64* startedNs = nullptr,
                double* cpuMs = nullptr) {
    const double cpuBefore = childCpuMs();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (startedNs) *startedNs = nowNs();
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(120000) || child.exitCode() != 0) return -1;
    if (cpuMs) *cpuMs = childCpuMs() - cpuBefore;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key) + 1).toLongLong();
    return -1;
}

void BM_Start(benchmark::State& state) {
    Shop& s = shop();
    if (!QFile::exists(s.described) &&
        runChild({QStringLiteral("--program"), s.dataFolder, QString(), s.described}, "painted") <
            0) {
        state.SkipWithError("the program did not start");
        return;
    }
    std::vector<double> program, bare, programCpu, bareCpu;
    for (auto _ : state) {
        qint64 started = 0, bareStarted = 0;
        double cpu = 0, bareCpuMs = 0;
        const qint64 painted =
            runChild({QStringLiteral("--program"), s.dataFolder}, "painted", &started, &cpu);
        const qint64 barePainted = runChild({QStringLiteral("--bare"), s.dataFolder, s.described},
                                            "painted", &bareStarted, &bareCpuMs);
        if (painted < 0 || barePainted < 0) {
            state.SkipWithError("a start failed");
            return;
        }
        programCpu.push_back(cpu);
        bareCpu.push_back(bareCpuMs);
        program.push_back((painted - started) / 1e6);
        bare.push_back((barePainted - bareStarted) / 1e6);
        state.SetIterationTime(program.back() / 1000);
    }
    const double p = bench::median(program), b = bench::median(bare);
    state.counters["median_ms"] = p;
    state.counters["floor_ms"] = b;
    state.counters["ratio"] = b > 0 ? p / b : 0;
    // The whole run of each process (its start, the paint and its close), on the processor:
    // what the machine's other work does not stretch.
    const double pc = bench::median(programCpu), bc = bench::median(bareCpu);
    state.counters["cpu_ms"] = pc;
    state.counters["floor_cpu_ms"] = bc;
    state.counters["cpu_ratio"] = bc > 0 ? pc / bc : 0;
}

// state.range(0): the ledger rows of the data file.
void BM_FirstOpen(benchmark::State& state, const char* screen) {
    Shop& s = shop(state.range(0));
    const QString name = QString::fromUtf8(screen);
    const QString described = s.dir.filePath(name + QStringLiteral(".bare"));
    if (!QFile::exists(s.described) &&
        runChild({QStringLiteral("--program"), s.dataFolder, QString(), s.described}, "painted") <
            0) {
        state.SkipWithError("the program did not start");
        return;
    }
    if (!QFile::exists(described) &&
        runChild({QStringLiteral("--program"), s.dataFolder, name, described}, "opened") < 0) {
        state.SkipWithError("the screen did not open");
        return;
    }
    std::vector<double> times, bare;
    for (auto _ : state) {
        const qint64 ns = runChild({QStringLiteral("--program"), s.dataFolder, name}, "opened");
        const qint64 bareNs =
            runChild({QStringLiteral("--bare-screen"), s.described, described}, "opened");
        if (ns < 0 || bareNs < 0) {
            state.SkipWithError("the screen did not open");
            return;
        }
        times.push_back(ns / 1e6);
        bare.push_back(bareNs / 1e6);
        state.SetIterationTime(times.back() / 1000);
    }
    const double p = bench::median(times), b = bench::median(bare);
    state.counters["median_ms"] = p;
    state.counters["floor_ms"] = b;
    state.counters["ratio"] = b > 0 ? p / b : 0;
}

// The screens the main menu opens, by the names it opens them under.
constexpr const char* kMenuScreens[] = {
    "CalInput",  "Uden",      "Nden",       "UriageList",  "NyukinList",  "SeikyuList",
    "Kokyaku",   "syohin",    "CodeMaster", "KokyakuJuni", "SyohinJuni",  "DaysList",
    "MonthList", "Frm領収書", "SetDenpyo",  "Hosyu",       "SettingInfo", "JisyaInfo"};

const bool kFirstOpens = [] {
    for (const char* screen : kMenuScreens)
        benchmark::RegisterBenchmark((std::string("BM_FirstOpen/") + screen).c_str(), BM_FirstOpen,
                                     screen)
            ->Arg(1000000)
            ->Arg(3000000)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    return true;
}();

}  // namespace

BENCHMARK(BM_Start)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

int main(int argc, char** argv) {
    // Painted off screen unless a display is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == QStringLiteral("--program"))
        return runProgram(args.value(2), args.value(3), args.value(4));
    if (args.value(1) == QStringLiteral("--bare")) return runBare(args.value(2), args.value(3));
    if (args.value(1) == QStringLiteral("--bare-screen"))
        return runBareScreen(args.value(2), args.value(3));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shops().clear();
    return 0;
}
