#!/usr/bin/env bash
# Fails when any of our own C++ files differs from the committed .clang-format; lists each
# difference. Run from anywhere; the build folders and anything git does not track are left
# out.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
    'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h')
[ ${#files[@]} -eq 0 ] && exit 0
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format --dry-run -Werror; then
    echo "Formatting differs: run clang-format -i on the files above." >&2
    exit 1
fi
