#!/usr/bin/env bash
# examples/maze/build.sh with a map file that is not a map: it stops with voskar's one message
# and leaves no MAZE.PRG (not even one from an earlier build).
# Usage: build_bad_map.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$1
work=$2
here=$(dirname "$(realpath "$0")")
rm -rf "$work" && mkdir -p "$work/game"
printf 'start 0 0 6\n' > "$work/bad.map"
touch "$work/game/MAZE.PRG"
if bash "$here/../../examples/maze/build.sh" "$bin" "$work/game" "$work/bad.map" > "$work/out.txt" 2> "$work/err.txt"; then
  echo "build_bad_map: the build succeeded"; exit 1
fi
expected="voskar: $work/bad.map:1:12: the map ends after 0 rows; it has 32"
[ "$(cat "$work/err.txt")" = "$expected" ] || { echo "build_bad_map: stderr was:"; cat "$work/err.txt"; echo "expected: $expected"; exit 1; }
[ ! -e "$work/game/MAZE.PRG" ] || { echo "build_bad_map: MAZE.PRG is there"; exit 1; }
[ ! -e "$work/game/MAP.LIB" ] || { echo "build_bad_map: MAP.LIB is there"; exit 1; }
