#!/usr/bin/env bash
# The game's pictures in README.md: the games built from the built-in maze, from
# maps/corridors.map and from three levels (maps/room.map, corridors.map, gallery.map), run in
# c64run with the keys typed as on a C64; each picture is a frame as the C64 displayed it
# (--png: the last complete frame), the walk an animated GIF (--video).
# Usage: pictures.sh BIN_DIR WORK_DIR [--check]
#   (BIN_DIR holds keldra, keldra-labels, voskar and c64run; --check compares instead of
#   writing, status 1 when a picture differs: pixel for pixel, with ImageMagick's compare, since
#   the same picture may be encoded in more than one way; an animation frame by frame, with
#   each frame's delay)
set -euo pipefail
bin=$(realpath "$1")
work=$(realpath -m "$2")
check=${3:-}
here=$(dirname "$(realpath "$0")")
. "$here/walks.sh"
frame=19656  # cycles of a PAL frame
mkdir -p "$work/new"
rm -f "$work"/new/*
"$here/build.sh" "$bin" "$work/maze" > "$work/maze.log"
"$here/build.sh" "$bin" "$work/corridors" "$here/maps/corridors.map" > "$work/corridors.log"
"$here/build.sh" "$bin" "$work/levels" "$here/maps/room.map" "$here/maps/corridors.map" "$here/maps/gallery.map" \
  > "$work/levels.log"

# Runs the game (NAME of its folder, then c64run's options) to its cycle budget; that end is
# the point of these runs, so its status 3 is not a failure.
run() {
  local game=$1
  shift
  "$bin/c64run" "$work/$game/MAZE.PRG" "$@" 2> /dev/null || [ $? = 3 ]
}
cycles() {  # GAME OPTIONS...: the cycle at which the run stops
  local game=$1
  shift
  "$bin/c64run" "$work/$game/MAZE.PRG" "$@" --cycles 2> /dev/null | sed -n 's/^cycles //p'
}

# A screen as the player sees it once the game has drawn it: the first frame the beam draws
# wholly after the game, given the keys (typed by the system interrupt, two jiffies each),
# waits for the next one. The game reads no key while it works out its floor marks, at the
# title; the keyboard buffer keeps the first ten.
shot() {  # NAME GAME KEYS
  waiting_picture "$bin/c64run" "$work/$2/MAZE.PRG" "$3" 2 "$work/new/$1.png"
}
shot title levels ""
shot level levels "  $room_walk "
shot gallery levels "  $room_walk  $corridors_walk  $(keys I 20)"
shot total levels "  $room_walk  $corridors_walk  $gallery_walk"
shot start maze "  "
shot corridors-start corridors "  "
shot corridors-bump corridors "  KK"
shot corridors-turn corridors "  $(keys I 19)$(keys L 6)"
shot corridors-exit corridors "  $corridors_walk"

# A walk at a walker's pace: "{0}" is a key the game passes over, a turn of the keyboard scan
# (two jiffies), so "I{0}{0}{0}{0}{0}" is a step every 0.2 s. The first ten fill the keyboard
# buffer while the game works out its floor marks.
paced() {  # KEY PAUSES COUNT
  local one
  one=$1$(keys '#' "$2")
  keys '#' "$3" | sed "s/#/$one/g" | sed 's/#/{0}/g'
}
pad=$(keys '#' 10 | sed 's/#/{0}/g')
walk="$pad $(keys '#' 20 | sed 's/#/{0}/g') $(keys '#' 10 | sed 's/#/{0}/g')$(paced I 5 19)$(paced L 2 6)$(paced I 5 8)$(keys '#' 30 | sed 's/#/{0}/g')"
from=$(cycles corridors --keys "$pad  " --until-getin-exhausted)
run corridors --keys "$walk" --until-getin-exhausted --from-cycle "$from" --video "$work/new/corridors-walk.gif"

# A turn as displayed: the game draws the new view on the screen it is not showing and shows it
# whole. The key is taken when `main:key` runs; the runs stop 3,000, 15,000 and 30,000 cycles
# later (each picture the last frame complete by then), and at the ends of the frame in which
# the key was taken and of the three after it: the old view, whole, until the new one, whole.
(cd "$work/maze" && "$bin/keldra-labels" maze > /dev/null 2>&1)
key=$(sed -n 's/^al 00\([0-9A-F]*\) \.main:key$/\1/p' "$work/maze/MAZE.LBL")
turn="${pad}  $(keys "#" 10 | sed "s/#/{0}/g")L"
taken=$(cycles maze --keys "$turn" --until "\$$key")
for after in 3000 15000 30000; do
  run maze --keys "$turn" --max-cycles $((taken + after)) --png "$work/new/turn-$after.png"
done
for later in 1 2 3 4; do
  run maze --keys "$turn" --max-cycles $(((taken / frame + later) * frame)) --png "$work/new/turn-frame-$later.png"
done

# Pictures that show the same as the kept ones are left as they are; --check reports the others.
exec "$here/../../tools/keep-pictures.sh" "$work/new" "$here/pictures" ${check:+"$check"}
