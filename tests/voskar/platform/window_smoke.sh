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
