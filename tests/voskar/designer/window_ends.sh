#!/usr/bin/env bash
# How a windowed VOSKAR ends when the window goes away or never shows:
#   - a video driver that shows nothing (SDL_VIDEODRIVER=dummy or offscreen): "Graphics error: "
#     and the reason, status 1, at once instead of waiting for keys nobody can type;
#   - the window closed while an overflowing dump sounds its tones: status 0 without sitting
#     out the tones, and the sound device tried only once (audio libraries print the same
#     complaint for every failed attempt, so no line of output may come twice), and none of
#     ALSA's own lines on the terminal;
#   - Esc while the tones sound: status 0 at once, the old table.dat as it was;
#   - the window destroyed by another program, or its X connection killed: one line, status 1.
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
echo "window_ends: passed"
