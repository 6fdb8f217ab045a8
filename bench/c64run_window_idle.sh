#!/usr/bin/env bash
# c64run's window under Xvfb (not a test: figures for the reader): what the window costs the host
# while the maze game waits for a key, running and paused, in per cent of one core (user and
# system time of c64run over ten seconds), and how closely it keeps to real time (ten seconds of
# C64 time against the host's clock). SDL's silent audio driver takes the samples at the
# speaker's pace, so the sound's work is in the figure.
#   c64run_window_idle.sh C64RUN MAZE.PRG
set -u
for tool in Xvfb xauth xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "c64run window: $tool is not installed (not measured)"; exit 0; }
done
c64run=$(realpath "$1") game=$(realpath "$2")
# The X server: the window tests' own (tests/platform/devices/own_xvfb.sh). Not measured is no
# failure here.
fail() { echo "c64run window: $* (not measured)"; exit 0; }
. "$(dirname "$0")/../tests/platform/devices/own_xvfb.sh"
export SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'rm -rf "$work"; stop_own_xvfb' EXIT
start_own_xvfb
cd "$work" || exit 1

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Per cent of a core the process $1 uses over the next ten seconds.
cpu_share() {
  local before after
  before=$(cpu_ticks "$1")
  sleep 10
  after=$(cpu_ticks "$1")
  awk -v t=$((after - before)) -v hz="$ticks" 'BEGIN { printf "%.1f", 100 * t / hz / 10 }'
}

"$c64run" "$game" --window 2>/dev/null &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^c64run MAZE.PRG$' | head -n 1)
[ -n "$window" ] || { echo "c64run window: no window"; kill $pid; exit 0; }
sleep 3
waiting=$(cpu_share $pid)
xdotool windowfocus --sync "$window" key F9
sleep 1
paused=$(cpu_share $pid)
kill $pid
wait $pid 2>/dev/null

start=$(date +%s.%N)
"$c64run" "$game" --window --max-cycles $((10 * 985248)) --png end.png 2>/dev/null &
pid=$!
until [ -f end.png ]; do sleep 0.01; done
took=$(awk -v a="$start" -v b="$(stat -c %.9Y end.png)" 'BEGIN { printf "%.3f", b - a }')
kill $pid
wait $pid 2>/dev/null
echo "c64run --window, the maze game waiting for a key: ${waiting} % of one core running, ${paused} % paused;" \
     "10 s of C64 time in ${took} s (the window's opening included)"
