#!/usr/bin/env bash
# The pictures of docs/c64run.md: the maze game built (examples/maze/build.sh), run in c64run
# with the keys each picture names, the view as the C64 displays it once the game has drawn it
# (--png: the last complete frame, at the end of the frame after the one in which the game waits
# for the next key). Part of make docs-frames.
# Usage: docs-c64run.sh BIN_DIR [--check]
#   (BIN_DIR holds keldra, voskar and c64run; --check compares instead of writing, status 1
#   when a picture differs pixel for pixel, with ImageMagick's compare)
set -euo pipefail
bin=$(realpath "$1")
check=${2:-}
docs=$(realpath "$(dirname "$0")/../docs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$docs/../examples/maze/build.sh" "$bin" "$work/maze" > "$work/maze.log" 2>&1

status=0
shot() {  # NAME KEYS
  local end
  end=$("$bin/c64run" "$work/maze/MAZE.PRG" --keys "$2" --until-getin-exhausted --cycles 2> /dev/null |
    sed -n 's/^cycles //p')
  # the game then waits for a key until the cycle budget ends the run (status 3)
  "$bin/c64run" "$work/maze/MAZE.PRG" --keys "$2" --max-cycles $(((end / 19656 + 2) * 19656)) --png "$work/$1" \
    2> /dev/null || [ $? = 3 ]
  if [ "$check" = --check ]; then
    differ=$(compare -metric AE "$work/$1" "$docs/$1" null: 2>&1) || true
    [ "$differ" = 0 ] || { echo "docs-c64run: $1 differs from docs/$1 ($differ)"; status=1; }
  else
    cp "$work/$1" "$docs/$1"
    echo "docs-c64run: $1"
  fi
}
shot c64run-maze.png "  IIJ"
exit $status
