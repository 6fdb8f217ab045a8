#!/usr/bin/env bash
# The pictures of docs/c64run.md: the maze game built (examples/maze/build.sh), run in c64run
# with the keys each picture names, its screen written with --png. Part of make docs-frames.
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
  "$bin/c64run" "$work/maze/MAZE.PRG" --keys "$2" --until-getin-exhausted --png "$work/$1" 2> /dev/null
  if [ "$check" = --check ]; then
    differ=$(compare -metric AE "$work/$1" "$docs/$1" null: 2>&1) || true
    [ "$differ" = 0 ] || { echo "docs-c64run: $1 differs from docs/$1 ($differ)"; status=1; }
  else
    cp "$work/$1" "$docs/$1"
    echo "docs-c64run: $1"
  fi
}
shot c64run-maze.png "IIJ"
exit $status
