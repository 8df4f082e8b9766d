#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a subsystem listed after its own in
# src/CMakeLists.txt: the order of its add_subdirectory lines is the order of the levels, and
# dependencies point up that list only. A subsystem's ui folder that is not listed itself is a
# level of its own just above the rest of the subsystem (core code includes no screen).
# Every project header is named the one way the levels can be read from: in quotes, by its path
# from src/ ("slip/salesslip.h"), never in <…>, through "../" or from the including file's folder.
# SQLite's C interface (<sqlite3.h>, in any include shape) is spoken only in src/platform/db: a
# subsystem that needs a native SQL function registers it through the data layer.
# Every .cpp and .h on disk counts, whether git knows it yet or not.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t entries < <(sed -nE 's/^add_subdirectory\(([^)]+)\).*/\1/p' src/CMakeLists.txt)
files=$(mktemp)
trap 'rm -f "$files"' EXIT
(cd src && find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | LC_ALL=C sort) >"$files"
(cd src && tr '\n' '\0' <"$files" |
    xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' || true) |
    awk -v list="${entries[*]}" -v known="$files" '
    BEGIN {
        n = split(list, e, " ")
        for (i = 1; i <= n; i++) order[e[i]] = i
        while ((getline path < known) > 0) {
            exists[path] = 1
            top = path; sub(/\/.*/, "", top)
            if (top != path) folder[top] = 1
        }
    }
    # The listed folder a path lies in: the longest listed prefix ("calendar/ui" before
    # "calendar"); an unlisted ui folder directly in it stands half a level above it.
    function level(path,    best, k) {
        best = ""
        for (k in order)
            if (index(path "/", k "/") == 1 && length(k) > length(best)) best = k
        if (best == "") return ""
        if (index(path, best "/ui/") == 1) { name = best "/ui"; return order[best] + 0.5 }
        name = best
        return order[best]
    }
    function complain(text) { printf "src/%s:%s: %s\n", file, line, text; bad = 1 }
    {
        file = $0; sub(/:.*/, "", file)
        line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
        text = $0; sub(/^[^:]*:[^:]*:/, "", text)
        angled = text ~ /include[[:space:]]*</
        inc = text
        if (angled) { sub(/^[^<]*</, "", inc); sub(/>.*/, "", inc) }
        else { sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc) }
        here = file; sub(/\/[^\/]*$/, "", here)
        top = inc; sub(/\/.*/, "", top)
        if (inc ~ /(^|\/)sqlite3\.h$/ && index(file, "platform/db/") != 1) {
            complain("includes " inc ": only platform/db speaks the SQLite C interface")
            next
        }
        if (angled) {
            if (!(inc in exists) && !(top != inc && top in folder)) next
            complain("includes the project header " inc " in <>: name it in quotes")
        } else if (inc ~ /(^|\/)\.\.?\//) {
            complain("includes " inc " through a relative path: name it from src/")
            next
        } else if (!(inc in exists)) {
            if ((here "/" inc) in exists)
                complain("includes " inc " from its own folder: name it " here "/" inc)
            next
        }
        from = level(file); fromName = name
        to = level(inc); toName = name
        if (from == "" || to == "" || fromName == toName) next
        if (to > from)
            complain("includes " inc ": " toName " is a level above " fromName \
                     " in src/CMakeLists.txt")
    }
    END { exit bad }' || { echo "Includes go against the levels of src/CMakeLists.txt or past the data layer." >&2; exit 1; }
