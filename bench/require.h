#pragma once

#include <cstdio>
#include <cstdlib>

// A set-up step of a benchmark that fails leaves nothing worth timing: the run stops and names
// the step, rather than timing work on data that is not there.
#define RIVO_BENCH_REQUIRE(step) ::rivo::bench::require((step), #step, __FILE__, __LINE__)

namespace rivo::bench {

inline void require(bool ok, const char* step, const char* file, int line) {
    if (ok) return;
    std::fprintf(stderr, "%s:%d: failed: %s\n", file, line, step);
    std::abort();
}

}  // namespace rivo::bench
