#!/usr/bin/env bash
# Installs what is missing, builds the program with its lookup libraries (not the tests or
# benchmarks, which test.sh builds), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target PrjRivo PrjSyohinVokal PrjKokyakuTirel
# The program started here moves a shop kept in build/release/bin/data into the user's data
# folder itself; one an earlier build of another preset kept is named, with how to move it.
declare -A named=()
for shop in build/*/bin/data/RivoData2K.mdb build/*/bin/data/RivoData2K.mdb.old; do
    [[ -f "$shop" ]] || continue
    folder="$(cd "$(dirname "$shop")" && pwd)"
    [[ "$folder" == "$PWD/build/release/bin/data" || -n "${named[$folder]:-}" ]] && continue
    named[$folder]=1
    echo "注意: ビルドフォルダ $folder に以前のデータ（RivoData2K.mdb）が残っています。このプログラムは"\
"このデータを使いません。このデータを使う場合は、このプログラムを終了してから $(dirname "$folder")/PrjRivo "\
"を一度起動してください。データがデータフォルダへ移り、移した先が表示されます。" >&2
done
exec ./build/release/bin/PrjRivo "$@"
