#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: once in the
# debug build and once under AddressSanitizer, so a use-after-free in a screen fails the run;
# then the debug build's tests once more with SQLite handing back every select that states no
# order in reverse, so a read that leans on an order it never asked for fails the run.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/check-format.sh
./scripts/check-levels.sh
export QT_QPA_PLATFORM=offscreen
for preset in debug asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
RIVO_REVERSE_UNORDERED_SELECTS=1 ctest --preset debug
