#!/usr/bin/env bash
# The kit's window under Xvfb, through tools/probes/window_probe.cpp: the frame at whole scales
# and kept through a resize, keys down and up with their modifiers, typed characters, mouse
# buttons, motion and drags in the frame's pixels, the close request.
#   window_probe.sh CLOSER WORKDIR PROBE-COMMAND...
# CLOSER sends the window manager's close request (tests/platform/devices/x11_close.cpp); the
# probe may be a command with arguments (wine kit-window-probe.exe). Status 77: skipped (no
# Xvfb, xauth, xdotool or ImageMagick).
set -u

fail() { echo "window_probe: $*" >&2; [ -f "${out:-}" ] && { echo "--- probe output:" >&2; cat "$out" >&2; }; exit 1; }

for tool in Xvfb xauth xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "window_probe: SKIPPED: $tool is not installed (tools/install-deps.sh installs it)"; exit 77; }
done
. "$(dirname "$0")/own_xvfb.sh"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_own_xvfb' EXIT

closer=$1 work=$2
shift 2
rm -rf "$work" && mkdir -p "$work"
out=$work/probe.out
start_own_xvfb
"$@" --size 96x64 --scale 2 >"$out" 2>"$work/probe.err" &
pid=$!

# Waits until the probe has written a line equal to $1 (carriage returns aside).
expect_line() {
  local deadline=$((SECONDS + 20))
  until tr -d '\r' <"$out" | grep -qxF -- "$1"; do
    [ $SECONDS -lt $deadline ] || fail "no line \"$1\""
    kill -0 "$pid" 2>/dev/null || fail "the probe ended while waiting for \"$1\""
    sleep 0.1
  done
}

# The colour of the test frame's pixel (x, y), as ImageMagick writes it.
frame_colour() {
  local i=$(( ($1 / 4 + $2 / 4) % 16 ))
  printf '#%02X%02X%02X' $((i * 16)) $((255 - i * 16)) $(((i * 80 + 40) & 255))
}

# Checks window pixels against frame pixels: each argument is WX,WY=FX,FY or WX,WY=black.
expect_pixels() {
  local shot=$work/shot-$((++shots)).png check got want
  import -window "$window" "$shot" 2>/dev/null || fail "no screenshot of the window"
  for check in "$@"; do
    local at=${check%%=*} of=${check#*=}
    got=$(convert "$shot" -crop "1x1+${at%,*}+${at#*,}" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
    if [ "$of" = black ]; then want='#000000'; else want=$(frame_colour "${of%,*}" "${of#*,}"); fi
    [ "$got" = "$want" ] || fail "window pixel $at is $got, not $want (frame $of; $shot)"
  done
}
shots=0

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^kit window probe$' | head -n 1)
[ -n "$window" ] || fail "no window titled \"kit window probe\""
expect_line "opened 192x128"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# Scale 2 fills the window: every frame pixel is 2 x 2.
expect_pixels 0,0=0,0 1,1=0,0 9,0=4,0 10,21=5,10 191,127=95,63

# Keys down and up with Shift held, the character they type, a function key, Esc.
xdotool keydown shift key a keyup shift
expect_line "key-down a mods=shift"
expect_line "text A"
expect_line "key-up a mods=shift"
xdotool key F1 Escape Return
expect_line "key-down f1 mods=none"
expect_line "key-up f1 mods=none"
expect_line "key-down escape mods=none"
expect_line "key-down enter mods=none"

# The mouse in the frame's pixels: motion, a click, a drag with the button held, Ctrl and the
# right button.
xdotool mousemove --window "$window" 21 31
expect_line "mouse-move 10,15 buttons=0"
xdotool click 1
expect_line "mouse-down left 10,15 mods=none buttons=1"
expect_line "mouse-up left 10,15 mods=none buttons=0"
xdotool mousedown 1 mousemove --window "$window" 41 31 mouseup 1
expect_line "mouse-move 20,15 buttons=1"
expect_line "mouse-up left 20,15 mods=none buttons=0"
xdotool keydown ctrl click 3 keyup ctrl
expect_line "mouse-down right 20,15 mods=ctrl buttons=2"

# A larger window: the frame at scale 3, centred on black, mouse positions with it.
xdotool windowsize "$window" 300 200
expect_line "resized 300x200"
sleep 0.5
expect_pixels 5,4=black 6,3=black 6,4=0,0 8,6=0,0 9,4=1,0 36,49=10,15 293,195=95,63 294,195=black
xdotool mousemove --window "$window" 37 50
expect_line "mouse-move 10,15 buttons=0"
xdotool mousemove --window "$window" 2 2
expect_line "mouse-move -2,-1 buttons=0"

# The close button's request, after which the probe closes the window and ends.
"$closer" "$window" || fail "could not send the close request"
expect_line "close-request"
deadline=$((SECONDS + 20))
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the probe did not end after the close request"
  sleep 0.1
done
wait "$pid"
status=$?
pid=""
[ $status -eq 0 ] || fail "the probe ended with status $status"
echo "window_probe: passed"
