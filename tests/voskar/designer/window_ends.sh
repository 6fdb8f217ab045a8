#!/usr/bin/env bash
# How a windowed VOSKAR ends when the window goes away or never shows:
#   - a video driver that shows nothing (SDL_VIDEODRIVER=dummy or offscreen): "Graphics error: "
#     and the reason, status 1, at once instead of waiting for keys nobody can type;
#   - the window closed while an overflowing dump sounds its tones: status 0 without sitting
#     out the tones, and the sound device tried only once (audio libraries print the same
#     complaint for every failed attempt, so no line of output may come twice), and none of
#     ALSA's own lines on the terminal;
#   - Esc while the tones sound: status 0 at once, the old table.dat as it was;
#   - no display: DISPLAY not set, or no X server at it: "Graphics error: " and a reason that
#     names DISPLAY, status 1, nothing on standard error (no library's own complaint);
#   - the window destroyed by another program, or its X connection killed: one line, status 1;
#   - the X server ending under the window: "Graphics error: the display went away", status 1.
#   window_ends.sh VOSKAR WORKDIR
set -u
voskar=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
cd "$work" || exit 1
fail() { echo "window_ends: $*" >&2; exit 1; }

for driver in dummy offscreen; do
  out=$(SDL_VIDEODRIVER=$driver timeout 10 "$voskar" 2>&1)
  status=$?
  [ $status -eq 1 ] || fail "SDL_VIDEODRIVER=$driver: status $status, not 1"
  case "$out" in "$(printf '\n\nGraphics error: ')"?*) ;; *) fail "SDL_VIDEODRIVER=$driver printed: $out" ;; esac
done

# A display number nobody uses, for a server that is not there.
free=$((300 + $$ % 500))
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
for display in unset ":$free"; do
  if [ "$display" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR timeout 10 "$voskar" >no-display.out 2>no-display.err
  else
    env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY="$display" timeout 10 "$voskar" >no-display.out 2>no-display.err
  fi
  status=$?
  [ $status -eq 1 ] || fail "DISPLAY $display: status $status, not 1"
  [ ! -s no-display.err ] || fail "DISPLAY $display: standard error got: $(cat no-display.err)"
  text=$(grep -v '^$' no-display.out)
  case "$display" in
    unset) want="Graphics error: DISPLAY is not set, so there is no display to open the window on" ;;
    *) want="Graphics error: no X server answers at the display DISPLAY=$display" ;;
  esac
  [ "$text" = "$want" ] || fail "DISPLAY $display: the program printed: $text"
done

# Sixty a's take SeeAhead to 147, where most of the 30 views overflow and sound a tone each.
far=$(printf 'a%.0s' $(seq 1 60))
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-alsa} "$here/../window_check.sh" --shots "$work/close" --timeout 10 \
  --type "$far~" --sleep 2.5 --close -- "$voskar" --classic || exit 1
repeated=$(grep -v '^$' "$work/close/program.out" | sort | uniq -d)
[ -z "$repeated" ] || fail "the sound device was tried again and again: $repeated"
! grep -q '^ALSA lib' "$work/close/program.out" || fail "ALSA's own messages reached the terminal"

# Without the end at once, the tones left would keep VOSKAR for some twenty seconds more,
# past window_check's time-out.
mkdir -p "$work/esc" && printf 'old table\n' > "$work/esc/table.dat"
(cd "$work/esc" && SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-alsa} "$here/../window_check.sh" --shots "$work/esc/shots" \
  --timeout 10 --type "$far~" --sleep 2.5 --key Escape -- "$voskar" --classic) || exit 1
[ "$(cat "$work/esc/table.dat")" = "old table" ] || fail "Esc during the dump replaced table.dat"
[ "$(ls -A "$work/esc" | grep -v '^shots$')" = "table.dat" ] || fail "Esc during the dump left files: $(ls -A "$work/esc")"

for how in windowclose windowkill; do
  "$here/../window_check.sh" --shots "$work/$how" --timeout 10 --exit 1 \
    --sleep 0.5 --xdotool "$how" -- "$voskar" || exit 1
  text=$(grep -v '^$' "$work/$how/program.out")
  [ "$text" = "Graphics error: the window was closed by another program" ] ||
    fail "after xdotool $how the program printed: $text"
done
# An X server of our own (tests/platform/devices/own_xvfb.sh), ended while the window stands on it.
if command -v Xvfb >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
  . "$here/../../platform/devices/own_xvfb.sh"
  program=""
  trap '[ -n "$program" ] && kill "$program" 2>/dev/null; stop_own_xvfb' EXIT
  start_own_xvfb
  "$voskar" >gone.out 2>&1 &
  program=$!
  timeout 10 xdotool search --sync --onlyvisible --name '^VOSKAR$' >/dev/null || fail "no window on the display $DISPLAY"
  kill "$own_xvfb_pid"
  wait "$own_xvfb_pid" 2>/dev/null
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program" 2>/dev/null && fail "the program went on after its display ended"
  wait "$program"
  status=$?
  program=""
  [ $status -eq 1 ] || fail "after the X server ended: status $status, not 1"
  text=$(grep -v '^$' gone.out)
  [ "$text" = "Graphics error: the display went away" ] || fail "after the X server ended the program printed: $text"
  stop_own_xvfb
fi
echo "window_ends: passed"
