#!/usr/bin/env bash
# The map editor in a real window under Xvfb, at scale 1 or 2: the map panel at the start, a walk
# off the map's edge (the map wraps, and the panel keeps the viewer on it), then a maze drawn
# with the mouse on an emptied map, a block painted and cleared, the start placed and turned,
# the exit set, undone and redone, saved under a name typed on the panel. After every step the
# window must show exactly what a scripted run of the same keys and clicks ends on (the frame,
# the C64 picture, the map panel of `--window-png`, the note); the title names the file. The
# saved map must be the scripted run's. Then a walk in the maze drawn, with solid walls, to the
# end of its corridor; at scale 1 the map is built into the game (examples/maze/build.sh) and
# played to its exit in c64run.
#   map_window.sh BIN_DIR MAZE_DIR WORKDIR SCALE   (BIN_DIR holds voskar, keldra and c64run)
set -u
bin=$(cd "$1" && pwd) maze=$(cd "$2" && pwd) work=$3 scale=$4
voskar=$bin/voskar
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../panel_frame.sh"
rm -rf "$work" && mkdir -p "$work/frames" "$work/window"
fail() { echo "map_window: $*" >&2; exit 1; }

# The view file that puts the viewer at the bottom of cell (2, -15), facing -y (heading 18).
for dir in frames window; do echo "18 1 0 2 -15" > "$work/$dir/view1.sav"; done

keys=""
steps=()
# step NAME KEYS [NOTE]: the keys (and clicks) of this step, added to those before it; the
# frames a scripted run of all of them ends on become what the window must show next.
step() {
  keys+=$2
  rm -f "$work/frames/scratch.map"
  panel_frame "$voskar" "$work/frames" "$keys" "$work/frames/$1.png" "${@:3}" > /dev/null 2>&1 ||
    fail "the scripted run of \"$keys\" failed"
}
expect() { steps+=(--expect "$work/frames/$1.png"); }

step initial ''
expect initial
# Made smaller than scale 1 (no window manager holds it to its least size here), the window
# shows the middle of the picture at scale 1, and grows back.
if [ "$scale" = 1 ]; then steps+=(--resize 1000x400); expect initial; steps+=(--resize 1312x480); expect initial; fi
step loaded 1 'view1.sav loaded';    steps+=(--type 1); expect loaded
step edge1 i;                        steps+=(--type i); expect edge1
for n in 2 3 4; do step "edge$n" i;  steps+=(--type i); expect "edge$n"; done
step mapmode m;                      steps+=(--type m); expect mapmode
step empty N 'the map emptied: no blocks, no start, no exit'; steps+=(--type N); expect empty
draw() {  # NAME ESCAPE BUTTON TARGETS
  step "$1" "$2"
  steps+=(--mouse "$3 $4")
  expect "$1"
}
draw green '\m{2}' left '2'
draw wall1 '\m{-1,-1 -1,6}' left '-1,-1 -1,6'
draw wall2 '\m{-1,6 5,6}' left '-1,6 5,6'
draw blue '\m{9}' left '9'
draw wall3 '\m{1,-1 1,4}' left '1,-1 1,4'
draw wall4 '\m{1,4 5,4}' left '1,4 5,4'
draw red '\m{4}' left '4'
draw cap1 '\m{0,-1}' left '0,-1'
draw cap2 '\m{5,5}' left '5,5'
draw astray '\m{0,2}' left '0,2'
draw cleared '\M{0,2}' right '0,2'
draw starttool '\m{start}' left 'start'
draw placed '\m{0,0 0,3}' left '0,0 0,3'
draw exittool '\m{exit}' left 'exit'
draw exit '\m{4,5}' left '4,5'
step undo '\x1a' 'undone';           steps+=(--key ctrl+z); expect undo
step redo '\x19' 'redone';           steps+=(--key ctrl+y); expect redo
step asked '\x13' 'Save the map as: _   (Enter saves, Esc does not)'
steps+=(--key ctrl+s); expect asked
step named 'scratch.map' 'Save the map as: scratch.map_   (Enter saves, Esc does not)'
steps+=(--type scratch.map); expect named
step saved '\n' 'scratch.map saved'; steps+=(--key Return); expect saved
steps+=(--expect-title "VOSKAR - scratch.map - scratch.map saved")
# Into the maze just drawn (g: stand in the cursor's cell, the exit), facing west down the
# corridor, with solid walls: thirteen steps to its end, and the fourteenth is refused.
step there g 'you stand in (4, 5)';  steps+=(--type g); expect there
step designer m;                     steps+=(--type m); expect designer
for n in 1 2 3 4 5 6; do step "west$n" R; steps+=(--type R); expect "west$n"; done
step solid b 'walls solid: a step into a block is refused, as in the game'; steps+=(--type b); expect solid
for n in $(seq 1 13); do step "walk$n" i; steps+=(--type i); expect "walk$n"; done
step refused i 'step refused: a block is in the way'; steps+=(--type i); expect refused
[ -s "$work/frames/scratch.map" ] || fail "the scripted run saved no scratch.map"

size=$((1312 * scale))x$((480 * scale))
screen=1600x1024
[ "$scale" = 2 ] && screen=2800x1100
cd "$work/window" || exit 1
"$here/../window_check.sh" --shots "$work/shots" --timeout 30 --panel --screen "$screen" \
  --expect-size "$size" "${steps[@]}" --key Escape -- "$voskar" || exit 1
grep -q unsaved "$work/shots/program.out" && fail "the saved map was kept as unsaved: $(cat "$work/shots/program.out")"
cmp -s scratch.map "$work/frames/scratch.map" || fail "the window saved another scratch.map than the scripted run"
echo "map_window: the window's steps passed at scale $scale (screenshots in $work/shots)"
[ "$scale" = 1 ] || exit 0

# Edits not saved when the window closes, or when another program destroys it, are kept in
# unsaved.map, and the run says so.
for how in close windowclose; do
  mkdir -p "$work/$how" && cd "$work/$how" || exit 1
  ending=(--close) status=0
  [ "$how" = windowclose ] && ending=(--xdotool windowclose) status=1
  "$here/../window_check.sh" --shots "$work/$how/shots" --timeout 30 --panel --exit $status \
    --expect "$work/frames/initial.png" --mouse "left 3,3" --expect-title "VOSKAR - (no file) *" "${ending[@]}" \
    -- "$voskar" || exit 1
  grep -q "the map's edits were not saved; they are kept in unsaved.map" "$work/$how/shots/program.out" ||
    fail "$how: no word of the backup: $(cat "$work/$how/shots/program.out")"
  # Row y = 3 of the map file, its cells from the fifth column: x = 3 is the 24th character.
  [ "$(grep '; y = 3$' unsaved.map | cut -c24)" = 1 ] || fail "$how: unsaved.map lacks the block at (3, 3)"
done

# The maze drawn in the window, as the game: a space at the title and at the level's name, 15
# steps north, a right turn, 11 steps east into the exit cell (4, 5).
"$maze/build.sh" "$bin" "$work/game" "$work/window/scratch.map" > "$work/game.log" 2>&1 ||
  { cat "$work/game.log"; fail "build.sh failed on the saved map"; }
walk="  IIIIIIIIIIIIIIILLLLLLIIIIIIIIIII"
"$bin/c64run" "$work/game/MAZE.PRG" --keys "$walk" --until-getin-exhausted --screen --png "$work/game/exit.png" \
  > "$work/game/screen.txt" 2>&1 || { cat "$work/game/screen.txt"; fail "c64run failed"; }
grep -q "YOU FOUND THE EXIT!" "$work/game/screen.txt" || { cat "$work/game/screen.txt"; fail "the walk did not reach the exit"; }
grep -q "STEPS TAKEN: 26 " "$work/game/screen.txt" || { cat "$work/game/screen.txt"; fail "not 26 steps"; }
# One step fewer stops in the corridor, before the exit: the walls hold.
"$bin/c64run" "$work/game/MAZE.PRG" --keys "${walk%I}" --until-getin-exhausted --screen > "$work/game/short.txt" 2>&1
grep -q "YOU FOUND THE EXIT!" "$work/game/short.txt" && fail "the exit was reached a step early"
"$bin/c64run" "$work/game/MAZE.PRG" --keys "  IIIIIIIIIIIIIIIIIIIIIIII" --until-getin-exhausted --screen > "$work/game/wall.txt" 2>&1
grep -q "YOU FOUND THE EXIT!" "$work/game/wall.txt" && fail "north past the turn reached the exit"
echo "map_window: passed (the game in $work/game, its exit screen exit.png)"
