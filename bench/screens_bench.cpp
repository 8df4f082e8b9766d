// Opening the main screens on the generated data set (5,000 customers, 1,000,000 ledger rows):
// from the call that opens a screen to the end of its first paint, beside a bare Qt window of
// the same widgets (the screen's own widget tree rebuilt from stock Qt classes at the same
// places, with the same texts, items and shown cells) built and painted in the same loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "barewindow.h"
#include "benchmain.h"
#include "calendar/ui/calinput.h"
#include "core/context.h"
#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "ledgerdataset.h"
#include "lookup/common/lookups.h"
#include "maintenance/ui/hosyu.h"
#include "masters/ui/kokyaku.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/inputmethod.h"
#include "slip/ui/uden.h"
#include "stepfigures.h"

using namespace rivo;
using bench::LedgerDataset;

namespace {

class NoInputMethod : public widgets::InputMethod {
public:
    void setOpen(QWidget*, bool) override {}
};

class NoLookups : public lookup::Lookups {
public:
    lookup::CustomerChoice lookupCustomer(core::Context&) override { return {}; }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
};

struct World {
    QTemporaryDir dir;
    std::unique_ptr<core::Context> ctx;
    NoInputMethod ime;
    NoLookups lookups;
    report::RecordingPrintTarget printer;
    layouts::PrintContext print;
    std::unique_ptr<core::AppShell> shell;
};

World& world() {
    static World* w = [] {
        auto* w = new World;
        w->ctx = LedgerDataset::openedOnCopy(QStringLiteral(RIVO_BENCH_CACHE_DIR), w->dir.path());
        w->shell = std::make_unique<core::AppShell>(*w->ctx, w->ime);
        w->shell->printTarget = &w->printer;
        w->shell->printContext = &w->print;
        core::AppShell& s = *w->shell;
        NoLookups& l = w->lookups;
        s.addScreen(QString::fromUtf16(slip::kUdenName),
                    [&l](core::AppShell& s) { return new slip::Uden(s, l); });
        s.addScreen(QString::fromUtf16(calendar::kCalInputName),
                    [&l](core::AppShell& s) { return new calendar::CalInput(s, l); });
        s.addScreen(QString::fromUtf16(maintenance::kHosyuName),
                    [&l](core::AppShell& s) { return new maintenance::Hosyu(s, l); });
        s.addScreen(QString::fromUtf16(masters::kKokyakuName), [&l](core::AppShell& s) {
            return new masters::Kokyaku(s, l, *s.printTarget, *s.printContext);
        });
        return w;
    }();
    return *w;
}

// Notes the windows whose widgets painted (a window covered by its panel gets no paint of its
// own); installed on the application, as a screen may paint before its opening returns.
class PaintWatch : public QObject {
public:
    QSet<QObject*> painted;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched->isWidgetType())
            painted.insert(static_cast<QWidget*>(watched)->window());
        return false;
    }
};

// Shows the window `open` makes and runs the event loop until its first paint is done.
void openAndPaint(const std::function<QWidget*()>& open) {
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QWidget* window = open();
    if (window) {
        window->show();
        while (!watch.painted.contains(window))
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();  // the flush that follows the paint
    }
    qApp->removeEventFilter(&watch);
}

void closeAndDelete(QWidget* window) {
    window->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_Open(benchmark::State& state, const char16_t* name) {
    World& w = world();
    const QString screen = QString::fromUtf16(name);
    // Loaded once untimed: the widget tree the bare window copies, and caches warmed as an
    // operator's second opening finds them.
    QWidget* first = w.shell->showScreen(screen);
    if (!first) {
        state.SkipWithError("no such screen");
        return;
    }
    const bench::BareWidget bare = bench::describe(first);
    closeAndDelete(first);
    bench::StepFigures f;
    for (auto _ : state) {
        QWidget* opened = nullptr;
        f.timeStep(state,
                   [&] { openAndPaint([&] { return opened = w.shell->showScreen(screen); }); });
        closeAndDelete(opened);
        QWidget* bareWindow = nullptr;
        f.timeFloor([&] { openAndPaint([&] { return bareWindow = bench::buildBare(bare); }); });
        delete bareWindow;
    }
    f.report(state);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Open, sales_slip, slip::kUdenName)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Open, calendar, calendar::kCalInputName)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Open, maintenance, maintenance::kHosyuName)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Open, customers, masters::kKokyakuName)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

int main(int argc, char** argv) {
    // Painted off screen unless a display is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv, [] { world(); },
        [] {
            world().shell.reset();
            delete &world();
        });
}
