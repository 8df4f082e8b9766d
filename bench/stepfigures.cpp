#include "stepfigures.h"

#include <algorithm>

namespace rivo::bench {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void StepFigures::report(benchmark::State& state) const {
    const double s = median(m_step), fl = median(m_floor);
    state.counters["median_ms"] = s;
    state.counters["floor_ms"] = fl;
    state.counters["ratio"] = fl > 0 ? s / fl : 0;
}

}  // namespace rivo::bench
