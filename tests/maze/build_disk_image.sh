#!/usr/bin/env bash
# examples/maze/build.sh and its disk image: without cc1541 the build goes on and leaves no
# MAZE.D64 (an older one would hold an older game); a cc1541 that fails after writing half an
# image stops the build and leaves the older MAZE.D64 as it was, with nothing beside it.
# Usage: build_disk_image.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$1
work=$2
here=$(dirname "$(realpath "$0")")
build=$here/../../examples/maze/build.sh
fail() { echo "build_disk_image: $*"; exit 1; }
rm -rf "$work" && mkdir -p "$work/none" "$work/broken"

printf 'an older image' > "$work/none/MAZE.D64"
CC1541=$work/no-such-cc1541 bash "$build" "$bin" "$work/none" > "$work/none.out" 2> "$work/none.err" ||
  { cat "$work/none.err"; fail "the build without cc1541 failed"; }
[ -s "$work/none/MAZE.PRG" ] || fail "no MAZE.PRG without cc1541"
[ ! -e "$work/none/MAZE.D64" ] || fail "the older MAZE.D64 is still there without cc1541"
expected="build.sh: no MAZE.D64: cc1541 not found (tools/install-deps.sh installs it)"
grep -qxF "$expected" "$work/none.err" || { cat "$work/none.err"; fail "stderr does not say: $expected"; }

cat > "$work/cc1541" << 'FAKE'
#!/bin/sh
# Writes half an image where it was asked to write one, then fails.
for last; do :; done
printf 'half an image' > "$last"
exit 1
FAKE
chmod +x "$work/cc1541"
printf 'an older image' > "$work/broken/MAZE.D64"
if CC1541=$work/cc1541 bash "$build" "$bin" "$work/broken" > "$work/broken.out" 2>&1; then
  fail "the build went on after cc1541 failed"
fi
[ "$(cat "$work/broken/MAZE.D64")" = 'an older image' ] || fail "the older MAZE.D64 was changed"
leftovers=$(find "$work/broken" -name '.MAZE.D64*')
[ -z "$leftovers" ] || fail "left beside it: $leftovers"
echo "build_disk_image: no cc1541, no image; a failing cc1541, the older image kept"
