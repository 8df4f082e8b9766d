#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a subsystem listed after its own in
# src/CMakeLists.txt: the order of its add_subdirectory lines is the order of the levels, and
# dependencies point up that list only. Lists each include against it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t entries < <(sed -nE 's/^add_subdirectory\(([^)]+)\).*/\1/p' src/CMakeLists.txt)
git ls-files -z -- 'src/*.cpp' 'src/*.h' | xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include "' |
    awk -v list="${entries[*]}" '
    BEGIN { n = split(list, e, " "); for (i = 1; i <= n; i++) order[e[i]] = i }
    # The listed folder a path lies in: the longest listed prefix ("calendar/ui" before "calendar").
    function entry(path,    best, k) {
        best = ""
        for (k in order)
            if (index(path "/", k "/") == 1 && length(k) > length(best)) best = k
        return best
    }
    {
        file = $0; sub(/:.*/, "", file); sub(/^src\//, "", file)
        inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
        from = entry(file); to = entry(inc)
        if (from == "" || to == "" || from == to) next
        if (order[to] > order[from]) {
            printf "src/%s includes %s: %s is listed after %s in src/CMakeLists.txt\n", file, inc, to, from
            bad = 1
        }
    }
    END { exit bad }' || { echo "Includes go against the levels of src/CMakeLists.txt." >&2; exit 1; }
