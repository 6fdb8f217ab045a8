#!/usr/bin/env bash
# The game's pictures in README.md: the games built from the built-in maze and from
# maps/corridors.map, run in c64run with scripted keys, their screens written with --png.
# Usage: pictures.sh BIN_DIR WORK_DIR [--check]
#   (BIN_DIR holds keldra, voskar and c64run; --check compares instead of writing, status 1
#   when a picture differs: pixel for pixel, with ImageMagick's compare, since the same
#   picture may be encoded in more than one way)
set -euo pipefail
bin=$(realpath "$1")
work=$(realpath -m "$2")
check=${3:-}
here=$(dirname "$(realpath "$0")")
mkdir -p "$work/new"
"$here/build.sh" "$bin" "$work/maze" > "$work/maze.log"
"$here/build.sh" "$bin" "$work/corridors" "$here/maps/corridors.map" > "$work/corridors.log"

keys() { printf "%${2}s" | tr ' ' "$1"; }
walk=$(keys I 20)$(keys L 6)$(keys I 24)$(keys J 6)$(keys I 24)$(keys J 6)$(keys I 18)$(keys L 6)$(keys I 18)$(keys L 6)
shot() {  # NAME GAME KEYS
  "$bin/c64run" "$work/$2/MAZE.PRG" --keys "$3" --until-getin-exhausted --png "$work/new/$1.png" 2> /dev/null
}
shot start maze ""
shot corridors-start corridors ""
shot corridors-bump corridors "KK"
shot corridors-turn corridors "$(keys I 19)$(keys L 6)"
shot corridors-exit corridors "$walk$(keys I 47)"

status=0
for picture in "$work"/new/*.png; do
  name=$(basename "$picture")
  if [ "$check" = --check ]; then
    differ=$(compare -metric AE "$picture" "$here/pictures/$name" null: 2>&1) || true
    [ "$differ" = 0 ] || { echo "pictures: $name differs from $here/pictures/$name ($differ)"; status=1; }
  else
    cp "$picture" "$here/pictures/$name"
  fi
done
exit $status
