#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace rivo::bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);

// The middle of the times; 0 when there are none.
double median(std::vector<double> v);

// The times of a step under test and of the least SQL that does its work, taken in the same
// loop so both see the same cache, and reported as their medians and ratio.
class StepFigures {
public:
    // Runs the step timed; its time is also the iteration's manual time.
    template <class Step>
    void timeStep(benchmark::State& state, Step&& step) {
        const auto start = Clock::now();
        step();
        const double ms = msSince(start);
        m_step.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }

    // Runs the least SQL timed.
    template <class Floor>
    void timeFloor(Floor&& floor) {
        const auto start = Clock::now();
        floor();
        m_floor.push_back(msSince(start));
    }

    // The counters median_ms, floor_ms and ratio.
    void report(benchmark::State& state) const;

private:
    std::vector<double> m_step;
    std::vector<double> m_floor;
};

}  // namespace rivo::bench
