#!/usr/bin/env bash
# Window smoke test: the demo's window must show the same frames as its scripted runs.
#   window_smoke.sh DEMO WORKDIR
set -u
demo=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
"$demo" --keys '' --png "$work/start.png" || exit 1
"$demo" --keys 'Hi!\nA' --png "$work/typed.png" || exit 1
"$here/../window_check.sh" --title "VOSKAR graphics demo" --shots "$work" \
  --expect "$work/start.png" --type 'Hi!~' --key Return --type A --expect "$work/typed.png" \
  --resize 700x600 --expect "$work/typed.png" --key Escape \
  -- "$demo" --png "$work/window.png"
status=$?
[ $status -eq 0 ] || exit $status
cmp -s "$work/typed.png" "$work/window.png" ||
  { echo "window_smoke: the window run's final frame differs from the scripted run's"; exit 1; }

# Closing the window reads as Esc: the demo ends at once with the frame it showed.
if [ ! -x "$(dirname "$demo")/../tests/bin/kit-x11-close" ]; then
  echo "window_smoke: close request not checked (no kit-x11-close: Xlib missing)"
  exit 0
fi
"$here/../window_check.sh" --title "VOSKAR graphics demo" --shots "$work/close" \
  --expect "$work/start.png" --close -- "$demo" --png "$work/closed.png" || exit 1
cmp -s "$work/start.png" "$work/closed.png" ||
  { echo "window_smoke: closing the window did not end the demo like Esc"; exit 1; }
