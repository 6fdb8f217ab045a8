#!/usr/bin/env bash
# make test-windows, and CI's Windows leg: the cross-built programs run under
# wine in a fresh prefix inside the Windows build folder, against the same
# expectations as the Linux programs (texts after their CR LF line ends).
# Usage: test.sh [BUILD-WIN] [BUILD-LINUX]
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
win=$(realpath "${1:-build-win}")
linux=$(realpath "${2:-build}")
# The programs the Windows build must hold; each one missing is a fault.
programs=(keldra keldra-labels c64run voskar)

export WINEPREFIX=$win/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
command -v wine >/dev/null || { echo "test-windows: wine is not installed (tools/install-deps.sh installs it)"; exit 1; }

failed=()
section() { echo; echo "=== Windows: $1"; }
verdict() { [ "$2" = 0 ] || failed+=("$1"); }
# The window legs' tools: an X server of each run's own (Xvfb, its key by xauth), xdotool and
# ImageMagick's import, and the Linux build's test programs named (its tests/bin).
window_tools_present() {  # LINUX-TEST-PROGRAM...
  local tool
  for tool in Xvfb xauth xdotool import; do
    command -v "$tool" >/dev/null || return 1
  done
  for tool in "$@"; do
    [ -x "$linux/tests/bin/$tool" ] || return 1
  done
}

# A command per program that runs it through wine-run, for the scripts that
# take a program's path.
wrappers=$win/wine-bin
rm -rf "$wrappers" && mkdir -p "$wrappers"
for program in "${programs[@]}"; do
  if [ ! -f "$win/bin/$program.exe" ]; then
    echo "test-windows: $win/bin/$program.exe was not built"
    failed+=("$program.exe built")
    continue
  fi
  printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$root/tools/windows/wine-run" "$win/bin/$program.exe" >"$wrappers/$program"
  chmod +x "$wrappers/$program"
done

section "a fresh wine prefix in $WINEPREFIX"
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
verdict "wine prefix" $?
wineserver -w

if [ -x "$wrappers/c64run" ]; then
  section "c64run golden runs"
  tests/c64/run/check.sh "$wrappers/c64run" "$root/tests/c64/run/golden"
  verdict "c64run golden runs" $?
  section "c64run's window under Xvfb"
  if window_tools_present c64-window-compare kit-x11-close; then
    wineserver -w
    tools/windows/c64run-window.sh "$win/bin/c64run.exe" "$linux" "$win/checks/c64run-window"
    verdict "c64run window" $?
    wineserver -w
  else
    echo "test-windows: Xvfb, xauth, xdotool, import or the Linux build's c64-window-compare or kit-x11-close missing"
    failed+=("c64run window: its tools")
  fi
fi

if [ -x "$wrappers/keldra" ]; then
  section "KELDRA golden runs"
  tools/windows/keldra-golden.sh "$wrappers/keldra"
  verdict "KELDRA golden runs" $?
  for check in paths ctrl-c labels; do
    section "KELDRA $check"
    tools/windows/keldra-checks.sh $check "$win" "$linux" "$win/checks/keldra-$check"
    verdict "KELDRA $check" $?
  done
fi

if [ -x "$wrappers/voskar" ]; then
  for check in dump frames; do
    section "VOSKAR $check"
    tools/windows/voskar-checks.sh $check "$wrappers/voskar" "$linux" "$win/checks/voskar-$check"
    verdict "VOSKAR $check" $?
  done
  section "VOSKAR's window under Xvfb"
  if window_tools_present; then
    # The wine session of the runs without a display must be over, or the window would join
    # its desktop, which has no screen.
    wineserver -w
    tools/windows/voskar-checks.sh window "$wrappers/voskar" "$linux" "$win/checks/voskar-window"
    verdict "VOSKAR window" $?
    wineserver -w
  else
    echo "test-windows: Xvfb, xauth, xdotool or import missing (tools/install-deps.sh installs them)"
    failed+=("VOSKAR window: its tools")
  fi
fi

section "the whole-file writer's Ctrl-C (tools/probes' kit-whole-file-probe.exe)"
if [ -f "$win/probes/kit-whole-file-probe.exe" ]; then
  writer=$win/checks/whole-file
  rm -rf "$writer" && mkdir -p "$writer/folder"
  echo "the old file" >"$writer/folder/view1.sav"
  (cd "$writer/folder" && exec wine "$win/probes/kit-whole-file-probe.exe" view1.sav >"$writer/out" 2>&1) &
  pid=$!
  sleep 2
  kill -INT "$pid"
  wait "$pid"
  status=$?
  left=$(ls -A "$writer/folder")
  if [ "$status" = 3 ] || [ "$status" = 4 ] || [ "$left" != view1.sav ] ||
     [ "$(cat "$writer/folder/view1.sav")" != "the old file" ]; then
    echo "test-windows: after Ctrl-C: status $status, the folder holds: $left"
    failed+=("the whole-file writer's Ctrl-C")
  else
    echo "whole-file writer: Ctrl-C ended the write (status $status), the old file kept, nothing beside it"
  fi
else
  echo "test-windows: $win/probes/kit-whole-file-probe.exe was not built"
  failed+=("kit-whole-file-probe.exe built")
fi

section "the kit's window under Xvfb (tools/probes' kit-window-probe.exe)"
if [ ! -f "$win/probes/kit-window-probe.exe" ]; then
  echo "test-windows: $win/probes/kit-window-probe.exe was not built"
  failed+=("kit-window-probe.exe built")
elif window_tools_present kit-x11-close; then
  wineserver -w
  tests/platform/devices/window_probe.sh "$linux/tests/bin/kit-x11-close" "$win/checks/window-probe" \
    wine "$win/probes/kit-window-probe.exe"
  verdict "the kit's window" $?
  wineserver -w
else
  echo "test-windows: Xvfb, xauth, xdotool, import or the Linux build's kit-x11-close missing"
  failed+=("the kit's window: its tools")
fi

wineserver -k 2>/dev/null
echo
if [ ${#failed[@]} -eq 0 ]; then
  echo "test-windows: all passed"
  exit 0
fi
printf 'test-windows: FAILED: %s\n' "${failed[@]}"
exit 1
