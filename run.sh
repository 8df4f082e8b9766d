#!/usr/bin/env bash
# Installs what is missing, builds the program with its lookup libraries (not the tests or
# benchmarks, which test.sh builds), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target PrjRivo PrjSyohinVokal PrjKokyakuTirel
exec ./build/release/bin/PrjRivo "$@"
