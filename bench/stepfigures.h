#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace rivo::bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);

// The middle of the times; 0 when there are none.
double median(std::vector<double> v);

// The most memory the program has held since the last resetPeakMemory() (its peak resident
// size, in MiB), and the most any child process it waited for held.
void resetPeakMemory();
double peakMemoryMiB();
double childPeakMemoryMiB();

// The times of a step under test and of the least SQL that does its work, taken in the same
// loop so both see the same cache, and reported as their medians and ratio.
class StepFigures {
public:
    // Runs the step timed; its time is also the iteration's manual time.
    // Its peak memory and the least SQL's are reported too.
    template <class Step>
    void timeStep(benchmark::State& state, Step&& step) {
        resetPeakMemory();
        const auto start = Clock::now();
        step();
        const double ms = msSince(start);
        m_stepPeak = std::max(m_stepPeak, peakMemoryMiB());
        m_step.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }

    // Runs the least SQL timed.
    template <class Floor>
    void timeFloor(Floor&& floor) {
        resetPeakMemory();
        const auto start = Clock::now();
        floor();
        m_floor.push_back(msSince(start));
        m_floorPeak = std::max(m_floorPeak, peakMemoryMiB());
    }

    // The counters median_ms, floor_ms and ratio.
    void report(benchmark::State& state) const;

private:
    std::vector<double> m_step;
    std::vector<double> m_floor;
    double m_stepPeak = 0;
    double m_floorPeak = 0;
};

}  // namespace rivo::bench
