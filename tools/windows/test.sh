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
  if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null; then
    # The wine session of the runs without a display must be over, or the window would join
    # its desktop, which has no screen.
    wineserver -w
    tools/windows/voskar-checks.sh window "$wrappers/voskar" "$linux" "$win/checks/voskar-window"
    verdict "VOSKAR window" $?
    wineserver -w
  else
    echo "test-windows: xvfb-run, xdotool or import missing (tools/install-deps.sh installs them)"
    failed+=("VOSKAR window: its tools")
  fi
fi

wineserver -k 2>/dev/null
echo
if [ ${#failed[@]} -eq 0 ]; then
  echo "test-windows: all passed"
  exit 0
fi
printf 'test-windows: FAILED: %s\n' "${failed[@]}"
exit 1
