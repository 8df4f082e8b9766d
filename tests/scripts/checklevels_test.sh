#!/usr/bin/env bash
# The level check passes a tree that keeps the levels and fails on each shape of include that
# hides a header's subsystem or goes against the levels. Each case is one file added to a small
# tree of its own, not known to git.
set -uo pipefail
script="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/scripts" "$root/src/platform/db" "$root/src/core/ui" "$root/src/slip"
cp "$script" "$root/scripts/check-levels.sh"
printf 'add_subdirectory(platform)\nadd_subdirectory(core)\nadd_subdirectory(slip)\n' \
    >"$root/src/CMakeLists.txt"
printf '#pragma once\n' >"$root/src/platform/db/database.h"
printf '#pragma once\n' >"$root/src/core/context.h"
printf '#pragma once\n' >"$root/src/core/ui/screen.h"
printf '#pragma once\n' >"$root/src/slip/slip.h"
printf '#include "core/context.h"\n#include "platform/db/database.h"\n#include <QString>\n#include <sys/types.h>\n' \
    >"$root/src/slip/slip.cpp"
printf '#include "core/context.h"\n#include "core/ui/screen.h"\n' >"$root/src/core/ui/screen.cpp"

# The tree as committed; every case's file is new and untracked.
git -C "$root" init -q && git -C "$root" add -A &&
    git -C "$root" -c user.name=check -c user.email=check@localhost commit -qm tree ||
    { echo "FAIL: no git tree"; exit 1; }

failures=0
run() { "$root/scripts/check-levels.sh" >"$root/out" 2>&1; }
if ! run; then
    echo "FAIL: a tree that keeps the levels was refused:"; cat "$root/out"; failures=1
fi
cases=(
    "platform/db/database.cpp|#include \"slip/slip.h\"|a lower level including a higher one"
    "core/context.cpp|#include <slip/slip.h>|a project header in <>"
    "slip/angled.cpp|#include <core/context.h>|a project header in <> that keeps the levels"
    "core/context.cpp|#include \"../slip/slip.h\"|a path through ../"
    "slip/other.cpp|#include \"slip.h\"|a path from the file's own folder"
    "core/context.cpp|#include \"core/ui/screen.h\"|core including its own ui folder"
)
for c in "${cases[@]}"; do
    IFS='|' read -r file text what <<<"$c"
    printf '%s\n' "$text" >"$root/src/$file"
    if run; then
        echo "FAIL: passed $what ($file: $text)"; failures=1
    fi
    rm "$root/src/$file"
done
exit $failures
