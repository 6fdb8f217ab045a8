#!/usr/bin/env bash
# examples/maze/build.sh as a tool: its usage without arguments, a clear message for a BIN_DIR
# without the kit's programs, and a build that fails (a map file that is not a map) leaving the
# game built before it, its MAP.LIB and its disk image (when there is one) as they were, with
# voskar's one message and nothing left over.
# Usage: build_sh_test.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$1
work=$2
here=$(dirname "$(realpath "$0")")
build=$here/../../examples/maze/build.sh
maps=$here/../../examples/maze/maps
fail() { echo "build_sh_test: $*"; exit 1; }
rm -rf "$work" && mkdir -p "$work"

bash "$build" > "$work/out.txt" 2> "$work/err.txt" && fail "no arguments: the build succeeded"
[ $? = 1 ] || fail "no arguments: status $?, not 1"
head -1 "$work/err.txt" | grep -q '^usage: build.sh BIN_DIR OUT_DIR \[MAP_FILE \.\.\.\]$' ||
  { cat "$work/err.txt"; fail "no arguments: no usage on standard error"; }
[ ! -s "$work/out.txt" ] || fail "no arguments: something on standard output"

bash "$build" "$work/no-bin" "$work/game" > "$work/out.txt" 2> "$work/err.txt" && fail "a missing BIN_DIR: the build succeeded"
expected="build.sh: $work/no-bin/keldra: no such program (make builds the kit's programs into build/bin)"
[ "$(cat "$work/err.txt")" = "$expected" ] || { cat "$work/err.txt"; fail "a missing BIN_DIR: the message"; }
[ ! -e "$work/game" ] || fail "a missing BIN_DIR: the output folder was made"

bash "$build" "$bin" "$work/game" "$maps/corridors.map" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "the first build failed"; }
kept=(MAZE.PRG MAP.LIB STATES.LIB TABLES.LIB)
[ -e "$work/game/MAZE.D64" ] && kept+=(MAZE.D64)
(cd "$work/game" && sha1sum "${kept[@]}") > "$work/before.sha1"
printf 'start 0 0 6\n' > "$work/bad.map"
if bash "$build" "$bin" "$work/game" "$maps/gallery.map" "$work/bad.map" > "$work/out.txt" 2> "$work/err.txt"; then
  fail "a bad map: the build succeeded"
fi
expected="voskar: $work/bad.map:1:12: the map ends after 0 rows; it has 32"
[ "$(cat "$work/err.txt")" = "$expected" ] || { echo "stderr:"; cat "$work/err.txt"; fail "a bad map: expected $expected"; }
(cd "$work/game" && sha1sum -c --quiet "$work/before.sha1") || fail "a bad map: the game before it changed"
leftover=$(find "$work/game" -name '.build-*')
[ -z "$leftover" ] || fail "a bad map: left $leftover"
exit 0
