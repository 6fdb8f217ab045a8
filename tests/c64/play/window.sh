#!/usr/bin/env bash
# c64run's window under Xvfb, through tests/voskar/window_check.sh (which starts an X server of its
# own for each run, types, presses keys, takes screenshots and sends the close request):
#   - keys typed on the host reach the program (echo.PRG shows each key GETIN hands out), and
#     the window shows exactly the picture --png writes after the same keys headless; the
#     screenshot key writes that picture too; closing the window ends the run, status 0;
#   - a run in the window is the headless run: its frames as text, its sound and its picture
#     are the same files byte for byte;
#   - F9 pauses (two screenshots a second apart are the same frame) and goes on, F11 runs a
#     minute of C64 time in a few seconds, and without it two seconds of C64 time take two
#     seconds;
#   - the raster example, which reads SPACE from the keyboard matrix with interrupts off,
#     returns to BASIC when SPACE is pressed in the window;
#   - with a maze game, the game played to its exit in the window, each stretch of keys
#     showing the picture of the headless run with the same keys (the screenshots are kept in
#     WORK/maze).
#   window.sh C64RUN KELDRA COMPARE FIXTURES WORK [MAZE.PRG]
# COMPARE is c64-window-compare, with kit-x11-close beside it; FIXTURES holds echo.PRG (the
# golden runs' frames.PRG is taken from tests/c64/run/golden); KELDRA assembles the raster example.
# Status 77: skipped (no Xvfb, xauth, xdotool or ImageMagick).
set -u

for tool in Xvfb xauth xdotool import; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "window: SKIPPED: $tool is not installed (tools/install-deps.sh installs it)"; exit 77; }
done

c64run=$(realpath "$1") keldra=$(realpath "$2") compare=$(realpath "$3") fixtures=$(realpath "$4")
work=$(realpath -m "$5") maze=${6:+$(realpath "$6")}
here=$(dirname "$(realpath "$0")")
check=$here/../../voskar/window_check.sh
. "$here/../../../examples/maze/walks.sh"
. "$here/window_shots.sh"
rm -rf "$work" && mkdir -p "$work"
cd "$work" || exit 1
# No sound card here: SDL's silent driver takes the samples at the speaker's pace.
export SDL_AUDIODRIVER=dummy

fail() { echo "window: $*" >&2; exit 1; }
window() {  # TITLE SHOTS EXIT STEP... -- C64RUN-ARGUMENTS
  local title=$1 shots=$2 status=$3
  shift 3
  "$check" --title "$title" --shots "$shots" --compare "$compare" --exit "$status" "$@"
  case $? in
    0) ;;
    77) exit 77 ;;
    *) fail "the window run in $shots failed" ;;
  esac
}

# Keys typed in the window, and the same keys scripted headless.
cp "$fixtures/echo.PRG" .
"$c64run" echo.PRG --keys 'HELLO, "1+2": {UP}{LEFT}{F2}{193}{STOP}{DEL}{HOME}{CLR}{F8}{RETURN}' \
  --max-cycles 3000000 --png echo.png 2>/dev/null
[ $? = 3 ] || fail "the headless echo run did not end with its budget"
window "c64run echo.PRG" "$work/echo" 0 \
  --type 'hello, "1+2": ' --key Up --key Left --key F2 --key shift+a --key Escape --key BackSpace \
  --key Home --key shift+Home --key F8 --key Return --expect echo.png \
  --key F12 --wait-file echo-1.png --close -- "$c64run" echo.PRG --window --png closed.png
cmp -s echo.png echo-1.png || fail "the screenshot key's picture is not --png's"
cmp -s echo.png closed.png || fail "--png at the window's close is not the picture it showed"
grep -q "^c64run: stopped after [0-9]* cycles: the window was closed$" echo/program.out ||
  fail "no stop line for the closed window: $(cat echo/program.out)"
grep -q "^c64run: screenshot echo-1.png$" echo/program.out || fail "the screenshot was not reported"

# The same run in the window and headless: the frames, the sound and the picture (three
# seconds, so that the window is found before the run ends and its title says so).
cp "$here/../run/golden/frames.PRG" .
common=(frames.PRG --max-cycles 3000000 --frames-text frames.txt --wav frames.wav --png frames.png)
"$c64run" "${common[@]}" 2>headless.err
mkdir -p headless && mv frames.txt frames.wav frames.png headless/
window "c64run frames.PRG" "$work/same" 3 --wait-file frames.png --close -- "$c64run" "${common[@]}" --window
for file in frames.txt frames.wav frames.png; do
  cmp -s "headless/$file" "$file" || fail "the window's $file is not the headless run's"
done
grep -qxF "$(tail -n 1 headless.err)" same/program.out ||
  fail "the window's run did not stop where the headless one does: $(cat same/program.out)"

# Pause and go on: frames.PRG counts the frames on its screen.
window "c64run frames.PRG" "$work/pause" 0 --sleep 1 --key F9 --expect-title "c64run frames.PRG - paused (F9 goes on)" \
  --key F12 --wait-file frames-1.png \
  --key F12 --wait-file frames-2.png --key F9 --sleep 0.5 --key F12 --wait-file frames-3.png --close \
  -- "$c64run" frames.PRG --window
cmp -s frames-1.png frames-2.png || fail "paused, the frames went on"
cmp -s frames-2.png frames-3.png && fail "after the pause the frames did not go on"

# Warp: a minute of C64 time, ended by its budget, within 40 seconds (under the sanitizers too).
window "c64run frames.PRG" "$work/warp" 3 --timeout 40 --key F11 --wait-file warp.png --close \
  -- "$c64run" frames.PRG --window --max-cycles $((60 * 985248)) --png warp.png

# Real time, not faster: two seconds of C64 time take at least that from the start.
started=$(date +%s.%N)
window "c64run frames.PRG" "$work/real" 3 --wait-file real.png --close \
  -- "$c64run" frames.PRG --window --max-cycles $((2 * 985248)) --png real.png
took=$(awk -v a="$started" -v b="$(stat -c %.9Y real.png)" 'BEGIN { printf "%.2f", b - a }')
awk -v t="$took" 'BEGIN { exit !(t >= 1.98) }' || fail "two seconds of C64 time took ${took} s"
echo "window: two seconds of C64 time took ${took} s to the picture"

# The raster example reads SPACE from the matrix with interrupts off.
mkdir -p raster && cp "$here/../../../examples/raster/RASTER.ASM" "$here/../../../examples/raster/EFFECTS.LIB" raster/
(cd raster && "$keldra" raster /Q >keldra.log 2>&1) || fail "the raster example did not assemble"
window "c64run RASTER.PRG" "$work/bars" 0 --sleep 1 --key space \
  --expect-title "c64run RASTER.PRG - stopped: returned to BASIC (close the window to end)" --close \
  -- "$c64run" raster/RASTER.PRG --window
grep -q "cycles: returned to BASIC$" bars/program.out || fail "SPACE did not end the raster example: $(cat bars/program.out)"

[ -n "$maze" ] || { echo "window: passed (no maze game given)"; exit 0; }

# The maze game played to its exit (a space at the title, one at the level's name, then the walk
# of corridors.map in examples/maze/walks.sh), ten keys at a time (the keyboard buffer's size), each stretch
# showing what the headless run shows after the same keys.
walk="  $corridors_walk"
mkdir -p maze
shot() {  # KEYS PICTURE: the view the keys lead to, once a refused step's red flash has faded
  waiting_picture "$c64run" "$maze" "$1" 30 "$2"
  case $? in
    1) fail "the headless run after \"$1\" did not end at GETIN" ;;
    2) fail "the headless run to $2 did not end with its budget" ;;
  esac
}
shot "" maze/at-0.png
steps=(--expect maze/at-0.png)
ats=(0)
for ((from = 0; from < ${#walk}; from += 10)); do
  typed=${walk:$from:10}
  at=$((from + ${#typed}))
  ats+=("$at")
  shot "${walk:0:$at}" "maze/at-$at.png"
  steps+=(--type "$(echo "$typed" | tr 'A-Z' 'a-z')" --expect "maze/at-$at.png")
done
window "c64run MAZE.PRG" "$work/maze" 0 "${steps[@]}" --key F12 --wait-file MAZE-1.png --close \
  -- "$c64run" "$maze" --window
cmp -s "maze/at-${#walk}.png" MAZE-1.png || fail "the maze's last screenshot is not the exit's picture"

# The screenshot that showed each stretch's picture, kept as window-at-N.png.
shots_of maze
for at in "${ats[@]}"; do
  first_shot "$compare" "maze/at-$at.png" "maze/window-at-$at.png" || fail "no screenshot showed maze/at-$at.png"
done

# docs/c64run.md's picture of the window is the window showing the game 60 keys in (the title's
# and the level's spaces, 58 of the walk): checked here; `make docs-frames` writes it again from
# this run's maze/window-at-60.png.
docs=$here/../../../docs/c64run-window.png
"$compare" maze/at-60.png "$docs" || fail "$docs is not the window 60 keys into the walk (make docs-frames writes it)"
echo "window: passed (the maze walked to its exit in $(ls maze/window-at-*.png | wc -l) stretches)"
