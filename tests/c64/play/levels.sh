#!/usr/bin/env bash
# The maze game of three levels (make demo's: maps/room.map, corridors.map, gallery.map) played in
# c64run's window under Xvfb, through tests/voskar/window_check.sh, from its title through each
# level's name, its walk and its exit to the total and the title again: the keys typed on the
# host ten at a time (the keyboard buffer's size), each stretch showing the picture of the
# headless run after the same keys. The screenshots of the title, each level's name, a view in
# each level, each exit, the total and the title again are kept in WORK as window-NAME.png; the
# screenshot key at the total writes the headless run's picture; WORK/levels.wav is the sound
# of the headless run with the same keys, the exits' jingles and the steps' ticks.
#   levels.sh C64RUN COMPARE MAZE.PRG WORK
# COMPARE is c64-window-compare, with kit-x11-close beside it; MAZE.PRG the game of the three
# levels (tests/maze builds it in levels/). Status 77: skipped (no Xvfb, xauth, xdotool or
# ImageMagick).
set -u

for tool in Xvfb xauth xdotool import; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "levels: SKIPPED: $tool is not installed (tools/install-deps.sh installs it)"; exit 77; }
done

c64run=$(realpath "$1") compare=$(realpath "$2") maze=$(realpath "$3") work=$(realpath -m "$4")
here=$(dirname "$(realpath "$0")")
check=$here/../../voskar/window_check.sh
. "$here/../../../examples/maze/walks.sh"
. "$here/window_shots.sh"
rm -rf "$work" && mkdir -p "$work/at"
cd "$work" || exit 1
# No sound card here: SDL's silent driver takes the samples at the speaker's pace.
export SDL_AUDIODRIVER=dummy

fail() { echo "levels: $*" >&2; exit 1; }

# The game's keys, stretch by stretch: the name of the screen each ends at, then its keys. The
# walks (examples/maze/walks.sh) are the game's own tests' (tests/maze/levels_test.cpp), each
# split after the keys to the view kept of its level; a space goes on from the title, from a
# level's name and from its exit.
stretches=(
  title ""
  level-1 " "
  view-1 " ${room_walk:0:16}"
  exit-1 "${room_walk:16}"
  level-2 " "
  view-2 " ${corridors_walk:0:58}"
  exit-2 "${corridors_walk:58}"
  level-3 " "
  view-3 " ${gallery_walk:0:20}"
  total "${gallery_walk:20}"
  title-again " "
)

# The picture the keys lead to headless: the last frame complete 30 frames after the game asked
# for a key with none left (once a refused step's red flash would have faded).
shot() {  # KEYS PICTURE
  waiting_picture "$c64run" "$maze" "$1" 30 "$2"
  case $? in
    1) fail "the headless run after \"$1\" did not end at GETIN" ;;
    2) fail "the headless run to $2 did not end with its budget" ;;
  esac
}

# Each stretch in pieces of at most ten keys, each piece waiting for its picture in the window.
typed="" steps=() names=() pictures=()
for ((i = 0; i < ${#stretches[@]}; i += 2)); do
  name=${stretches[i]} rest=${stretches[i + 1]}
  while :; do
    piece=${rest:0:10} rest=${rest:10}
    typed+=$piece
    picture=at/at-${#typed}.png
    [ -z "$rest" ] && picture=at/$name.png
    shot "$typed" "$picture"
    [ -n "$piece" ] && steps+=(--type "$(echo "$piece" | tr 'A-Z' 'a-z')")
    steps+=(--expect "$picture")
    [ -z "$rest" ] && break
  done
  names+=("$name") pictures+=("$picture")
  # At the total, the screenshot key: the frame the window shows, as --png writes it.
  [ "$name" = total ] && steps+=(--key F12 --wait-file MAZE-1.png)
done
echo "levels: ${#typed} keys, $(ls at/*.png | wc -l) pictures of the headless runs"

"$check" --title "c64run MAZE.PRG" --shots "$work/window" --compare "$compare" --exit 0 \
  "${steps[@]}" --close -- "$c64run" "$maze" --window
case $? in
  0) ;;
  77) exit 77 ;;
  *) fail "the window's run failed (its screenshots in $work/window)" ;;
esac
cmp -s at/total.png MAZE-1.png || fail "the screenshot key's picture at the total is not the headless one"
grep -q "^c64run: stopped after [0-9]* cycles: the window was closed$" window/program.out ||
  fail "no stop line for the closed window: $(cat window/program.out)"

# The screenshot that first showed each named screen, kept as window-NAME.png.
shots_of window
for ((i = 0; i < ${#names[@]}; i++)); do
  first_shot "$compare" "${pictures[i]}" "window-${names[i]}.png" || fail "no screenshot showed ${pictures[i]}"
done

# The sound of the same keys headless, two seconds on from the title again (the last exit's
# jingle plays from the system interrupt while its screen shows).
end=$("$c64run" "$maze" --keys "$typed" --until-getin-exhausted --cycles 2>/dev/null | sed -n 's/^cycles //p')
"$c64run" "$maze" --keys "$typed" --max-cycles $((end + 2 * 985248)) --wav levels.wav 2>/dev/null
[ $? = 3 ] || fail "the headless run for levels.wav did not end with its budget"
echo "levels: passed (three levels played to the total in the window; levels.wav, $(stat -c %s levels.wav) bytes)"
