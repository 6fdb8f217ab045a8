#!/usr/bin/env bash
# The pictures of docs/c64run.md: the maze game built (examples/maze/build.sh), run in c64run
# with the keys each picture names, the view as the C64 displays it once the game has drawn it
# (--png: the last complete frame, at the end of the frame after the one in which the game waits
# for the next key); and the manual's break at the game's label `bump`, as c64run prints it.
# Part of make docs-frames.
# Usage: docs-c64run.sh BIN_DIR [--check]
#   (BIN_DIR holds keldra, keldra-labels, voskar and c64run; the pictures go through
#   tools/keep-pictures.sh, which leaves one that shows the same as the manual's as it is;
#   --check compares instead of writing, status 1 when a picture differs pixel for pixel, with
#   ImageMagick's compare, or the break's lines differ from the manual's)
set -euo pipefail
bin=$(realpath "$1")
check=${2:-}
docs=$(realpath "$(dirname "$0")/../docs")
. "$docs/../examples/maze/walks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$docs/../examples/maze/build.sh" "$bin" "$work/maze" > "$work/maze.log" 2>&1
mkdir -p "$work/new"

status=0
waiting_picture "$bin/c64run" "$work/maze/MAZE.PRG" "  IIJ" 2 "$work/new/c64run-maze.png"
# Named from the tree's top, the manual's pictures are reported as docs/NAME.
if [ "$check" = --check ]; then
  (cd "$docs/.." && tools/keep-pictures.sh --prefix "docs-c64run: " "$work/new" docs --check) || status=1
else
  (cd "$docs/.." && tools/keep-pictures.sh --prefix "docs-c64run: " "$work/new" docs)
  for picture in "$work"/new/*; do echo "docs-c64run: $(basename "$picture")"; done
fi

# The break at a label (the section "Break points"): the game of corridors.map with its labels,
# two steps back after the spaces at the title and the level's name, the second into the wall.
# The run's lines stand in the manual under the command that makes them.
"$docs/../examples/maze/build.sh" "$bin" "$work/corridors" "$docs/../examples/maze/maps/corridors.map" \
  > "$work/corridors.log" 2>&1
(cd "$work/corridors" && "$bin/keldra-labels" maze > /dev/null 2>&1)
arguments=(MAZE.PRG --labels MAZE.LBL --keys "  KK" --break bump)
command='c64run MAZE.PRG --labels MAZE.LBL --keys "  KK" --break bump'
(cd "$work/corridors" && "$bin/c64run" "${arguments[@]}" > "$work/break.txt" 2>&1) ||
  { echo "docs-c64run: $command failed: $(cat "$work/break.txt")"; exit 1; }
# The manual's lines after "$ COMMAND" up to the end of the fence.
awk -v first="\$ $command" '$0 == first { on = 1; next } on && /^```/ { exit } on' "$docs/c64run.md" \
  > "$work/break.md"
if ! cmp -s "$work/break.txt" "$work/break.md"; then
  [ -s "$work/break.md" ] || { echo "docs-c64run: docs/c64run.md has no line \"\$ $command\""; exit 1; }
  if [ "$check" = --check ]; then
    echo "docs-c64run: docs/c64run.md's break at bump is not what c64run prints now:"
    diff "$work/break.md" "$work/break.txt" || true
    status=1
  else
    awk -v first="\$ $command" -v new="$work/break.txt" '
      $0 == first { print; while ((getline line < new) > 0) print line; skip = 1; next }
      skip && /^```/ { skip = 0 }
      !skip' "$docs/c64run.md" > "$work/c64run.md"
    cp "$work/c64run.md" "$docs/c64run.md"
    echo "docs-c64run: c64run.md's break at bump"
  fi
fi
exit $status
