#!/usr/bin/env bash
# Runs a program that opens a VOSKAR window under Xvfb and checks what the window shows.
#
#   window_check.sh [options] STEP... -- PROGRAM [ARG...]
#
# Options:
#   --title TEXT       window title to wait for (default: VOSKAR)
#   --shots DIR        where screenshots and the program's output are kept (default: a temp dir)
#   --compare BIN      the screenshot comparer (default: tests/bin/voskar-screen-compare of PROGRAM's build)
#   --timeout SEC      how long each step and the program's exit may take (default: 20)
#   --exit CODE        the exit status the program must end with (default: 0)
#   --fitted           the window fills itself without whole scales (WindowOptions.integerScale off)
#   --panel            the window has the panels: each --expect FRAME.png also needs the
#                      picture FRAME.c64.png as `--c64-png` writes it and the window picture
#                      FRAME.window.png as `--window-png` writes it (for the map panel), and the
#                      panel's note is the text of FRAME.note (none when there is no such file)
#   --screen WxH       the size of Xvfb's screen (default 1600x1024: the window with the panels
#                      opens at scale 1, the designer's screen alone at scale 2)
# Steps, taken in order once the window is up:
#   --expect FRAME     wait until the window shows FRAME, a 640 x 350 PNG as `--png` writes it
#   --type TEXT        type the printable characters of TEXT
#   --mouse "B T..."   button B (left or right) on the map panel's targets T, written as in a
#                      key script's \m{...} (X,Y  X,Y:SX,SY  a colour  start  exit): one target
#                      a click, more a drag from the first through the others
#   --expect-title T   wait until the window's title is T
#   --expect-size WxH  the window's client area is W x H pixels
#   --key KEYSYM       press one key by its X name: Escape, Return, BackSpace, Tab, a, shift+1 ...
#   --resize WxH       resize the window
#   --close            ask the window to close, as a window manager's close button does
#                      (needs kit-x11-close beside the comparer)
#   --xdotool COMMAND  run `xdotool COMMAND WINDOW`: windowclose destroys the window, windowkill
#                      cuts the program's connection to the X server
#   --sleep SEC        let the program run on for SEC seconds (e.g. through a tone)
#   --wait-file FILE   wait until FILE exists, then a second more: for a key that writes a file
#                      but leaves the window as it was, so the next key is not typed ahead
# A program that discards waiting keys before each read (as VOSKAR does) needs an --expect
# after each key, or keys typed ahead are lost as they would be on the real machine.
# Exit status: 0 all steps passed, 1 a step failed, 77 skipped (no Xvfb, xauth, xdotool or import).
set -u

fail() { echo "window_check: $*" >&2; exit 1; }

for tool in Xvfb xauth xdotool import; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "window_check: SKIPPED: $tool is not installed (tools/install-deps.sh installs it)"; exit 77; }
done

# The X server: tests/platform/devices/own_xvfb.sh, shared with the kit's own window test.
. "$(dirname "$0")/../platform/devices/own_xvfb.sh"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_own_xvfb
}
trap cleanup EXIT

title=VOSKAR shots="" compare="" timeout=20 want_exit=0 fitted="" panel="" screen=1600x1024 steps=()
while [ $# -gt 0 ]; do
  case "$1" in
    --title) title=$2; shift 2 ;;
    --shots) shots=$2; shift 2 ;;
    --compare) compare=$2; shift 2 ;;
    --timeout) timeout=$2; shift 2 ;;
    --exit) want_exit=$2; shift 2 ;;
    --fitted) fitted=--fitted; shift ;;
    --panel) panel=1; shift ;;
    --screen) screen=$2; shift 2 ;;
    --expect|--type|--key|--resize|--wait-file|--xdotool|--sleep|--mouse|--expect-title|--expect-size)
      [ $# -ge 2 ] || fail "$1 needs a value"; steps+=("$1" "$2"); shift 2 ;;
    --close) steps+=("$1" ""); shift ;;
    --) shift; break ;;
    *) fail "unknown option $1" ;;
  esac
done
[ $# -ge 1 ] || fail "no program given after --"
# The test programs stand in tests/bin of the build, beside the kit's bin/.
[ -n "$compare" ] || compare=$(dirname "$1")/../tests/bin/voskar-screen-compare
[ -x "$compare" ] || fail "no screenshot comparer at $compare"
[ -n "$shots" ] || shots=$(mktemp -d)
mkdir -p "$shots"

start_own_xvfb "$screen"
"$@" >"$shots/program.out" 2>&1 &
pid=$!

show_output() { echo "--- program output:" >&2; cat "$shots/program.out" >&2; }

# The program's process and every process under it (a wrapper may start the program, as wine
# starts a Windows one, as a child of its own).
program_pids() {
  local all=$pid next=$pid children
  while [ -n "$next" ]; do
    children=$(ps -o pid= --ppid "$(echo $next | tr ' ' ',')" 2>/dev/null | tr -s ' \n' ' ')
    next=${children# }
    next=${next% }
    all="$all $next"
  done
  echo $all
}

# The program's windows that are mapped, topmost last: their _NET_WM_PID (which SDL and wine
# set) is one of the program's processes, so that no other window that carries the title is
# taken. $1 is the title they must have, or empty for any (the title may carry a note by then).
program_windows() {
  local p
  for p in $(program_pids); do
    if [ -n "$1" ]; then
      xdotool search --onlyvisible --all --pid "$p" --name "^$1\$" 2>/dev/null
    else
      xdotool search --onlyvisible --pid "$p" 2>/dev/null
    fi
  done
}

# Waits for that window, up to a step's time, however slowly a busy server gets it mapped.
wait_window() {
  local deadline=$((SECONDS + timeout)) what=${1:+titled \"$1\" }
  while :; do
    window=$(program_windows "$1" | tail -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || { show_output; fail "program ended before its window ${what}showed"; }
    [ $SECONDS -lt $deadline ] || { show_output; fail "no window ${what}within ${timeout}s"; }
    sleep 0.1
  done
}

# A window found earlier may have gone since, while the program runs on (a window is made again
# when its renderer needs another visual): then the program's window is looked for once more.
window_there() { program_windows "" | grep -qx "$window"; }
refresh_window() { window_there || wait_window ""; }

wait_window "$title"

shot=0
expect_frame() {
  local deadline=$((SECONDS + timeout)) verdict="" extra=()
  if [ -n "$panel" ]; then
    extra=(--c64 "${1%.png}.c64.png" --window "${1%.png}.window.png")
    [ -e "${1%.png}.note" ] && extra+=(--note "$(cat "${1%.png}.note")")
  fi
  while :; do
    shot=$((shot + 1))
    # import waits for a mouse click when the window has gone, so it gets the step's time only.
    if timeout "$timeout" import -window "$window" "$shots/shot-$shot.png" 2>/dev/null; then
      verdict=$("$compare" "$1" "$shots/shot-$shot.png" $fitted "${extra[@]}") && return 0
    fi
    [ $SECONDS -lt $deadline ] || { show_output; fail "window never showed $1: $verdict (last: $shots/shot-$shot.png)"; }
    kill -0 "$pid" 2>/dev/null || { show_output; fail "program ended while waiting for $1"; }
    sleep 0.2
    refresh_window
  done
}

# The close request as a window manager sends it; a window that is gone by the time the request
# reaches the server (status 3 from kit-x11-close) is looked for again and asked again.
close_window() {
  local deadline=$((SECONDS + timeout)) status
  while :; do
    "$closer" "$window" && return 0
    status=$?
    [ $status -eq 3 ] || fail "could not send the close request"
    kill -0 "$pid" 2>/dev/null || { show_output; fail "program ended before the close request reached it"; }
    [ $SECONDS -lt $deadline ] || { show_output; fail "no window of the program's took the close request within ${timeout}s"; }
    sleep 0.1
    refresh_window
  done
}

wait_file() {
  local deadline=$((SECONDS + timeout))
  until [ -e "$1" ]; do
    [ $SECONDS -lt $deadline ] || { show_output; fail "$1 was not written within ${timeout}s"; }
    kill -0 "$pid" 2>/dev/null || { show_output; fail "program ended while waiting for $1"; }
    sleep 0.1
  done
  sleep 1
}

focus() {
  refresh_window
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}
closer=$(dirname "$compare")/kit-x11-close

expect_title() {
  local deadline=$((SECONDS + timeout)) name=""
  until name=$(xdotool getwindowname "$window" 2>/dev/null) && [ "$name" = "$1" ]; do
    [ $SECONDS -lt $deadline ] || { show_output; fail "the title never read \"$1\" (last: \"$name\")"; }
    sleep 0.1
  done
}

expect_size() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  [ "${WIDTH}x${HEIGHT}" = "$1" ] || { show_output; fail "the window is ${WIDTH}x${HEIGHT}, not $1"; }
}

# The window pixel of a map panel target at the window's size now, as the comparer places it.
point() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  "$compare" --point "$1" "$WIDTH" "$HEIGHT" $fitted || fail "no point for the target $1"
}

mouse() {
  local button=1 at
  set -- $1
  [ "$1" = right ] && button=3
  shift
  focus
  at=$(point "$1") || exit 1
  xdotool mousemove --window "$window" $at
  if [ $# -eq 1 ]; then xdotool click "$button"; return; fi
  xdotool mousedown "$button"
  shift
  for target in "$@"; do
    at=$(point "$target") || exit 1
    sleep 0.05
    xdotool mousemove --window "$window" $at
  done
  sleep 0.05
  xdotool mouseup "$button"
}

set -- "${steps[@]+"${steps[@]}"}"
while [ $# -gt 0 ]; do
  case "$1" in
    --expect) expect_frame "$2" ;;
    --type) focus; xdotool type --delay 40 "$2" ;;
    --mouse) mouse "$2" ;;
    --expect-title) expect_title "$2" ;;
    --expect-size) expect_size "$2" ;;
    --key) focus; xdotool key "$2" ;;
    --resize) refresh_window; xdotool windowsize "$window" "${2%x*}" "${2#*x}" ;;
    --wait-file) wait_file "$2" ;;
    --xdotool) refresh_window; xdotool "$2" "$window" || fail "xdotool $2 failed" ;;
    --sleep) sleep "$2" ;;
    --close) close_window ;;
  esac
  shift 2
done

deadline=$((SECONDS + timeout))
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || { show_output; fail "program still running ${timeout}s after the last step"; }
  sleep 0.1
done
wait "$pid"
status=$?
pid=""
[ "$status" -eq "$want_exit" ] || { show_output; fail "program ended with status $status, not $want_exit"; }
echo "window_check: passed"
