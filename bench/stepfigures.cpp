/*
 * Measures a benchmark step against a baseline: wall time from a steady clock, peak memory from
 * Linux's /proc. The timing templates in the header reset the peak, run the code and then read the
 * peak, so each figure covers one run. report() turns the collected times and peaks into benchmark
 * counters after the loop.
 */
#include "stepfigures.h"

#include <malloc.h>
#include <sys/resource.h>

#include <QFile>
#include <algorithm>

namespace rivo::bench {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // With an even count this takes the upper of the two middle times: 1, 2, 3, 4 give v[2] = 3.
    return v.empty() ? 0 : v[v.size() / 2];
}

void resetPeakMemory() {
    // What earlier steps freed goes back to the system first, so that it is not counted.
    malloc_trim(0);
    // Linux starts the peak resident size again from the present one.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

double peakMemoryMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // The line reads like "VmHWM:   20480 kB": past the six characters of the label the first word
    // is the number, and 20480 / 1024 gives 20 MiB.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

double childPeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Linux gives ru_maxrss in KiB. It is the largest single child, not a sum, and
    // resetPeakMemory() does not lower it.
    return double(usage.ru_maxrss) / 1024;
}

void StepFigures::report(benchmark::State& state) const {
    const double s = median(m_step), fl = median(m_floor);
    state.counters["median_ms"] = s;
    state.counters["floor_ms"] = fl;
    state.counters["ratio"] = fl > 0 ? s / fl : 0;
    state.counters["peak_MiB"] = m_stepPeak;
    state.counters["floor_peak_MiB"] = m_floorPeak;
    if (const double child = childPeakMemoryMiB(); child > 0)
        state.counters["child_peak_MiB"] = child;
}

}  // namespace rivo::bench
