#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace rivo::bench {

// Runs the benchmarks named on the command line between `setUp` (the shared data copy made
// before the first timing) and `tearDown` (the copy's databases closed and its folder removed,
// so no copy of the data file stays behind).
inline int runBenchmarks(int argc, char** argv, const std::function<void()>& setUp,
                         const std::function<void()>& tearDown) {
    benchmark::Initialize(&argc, argv);
    if (setUp) setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tearDown();
    return 0;
}

}  // namespace rivo::bench
