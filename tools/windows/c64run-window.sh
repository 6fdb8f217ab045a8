#!/usr/bin/env bash
# c64run.exe's window under Xvfb (GDI through wine), typed at through tests/voskar/window_check.sh
# as the Linux window is in tests/c64/play/window.sh: the keys typed reach echo.PRG, the window
# shows the picture the Linux c64run writes headless after the same keys, the screenshot key
# writes it, closing the window ends the run with status 0.
# Usage: c64run-window.sh C64RUN-EXE LINUX-BUILD SCRATCH
set -u
exe=$1 linux=$(realpath "$2") scratch=$(realpath -m "$3")
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "c64run window: $*"; exit 1; }
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1
cp "$root/tests/c64/play/fixtures/echo.PRG" .
"$linux/bin/c64run" echo.PRG --keys 'HELLO, "1+2": {UP}{LEFT}{F2}{193}{STOP}{RETURN}' --max-cycles 3000000 \
  --png echo.png 2>/dev/null
[ $? = 3 ] || fail "the headless run did not end with its budget"
"$root/tests/voskar/window_check.sh" --title "c64run echo.PRG" --shots "$scratch/shots" --timeout 60 \
  --compare "$linux/tests/bin/c64-window-compare" \
  --type 'hello, "1+2": ' --key Up --key Left --key F2 --key shift+a --key Escape --key Return \
  --expect echo.png --key F12 --wait-file echo-1.png --close \
  -- wine "$exe" echo.PRG --window || fail "the window run failed (screenshots in $scratch/shots)"
cmp -s echo.png echo-1.png || fail "the screenshot key's picture is not --png's"
tr -d '\r' <shots/program.out | grep -q "cycles: the window was closed$" || fail "no stop line: $(cat shots/program.out)"
echo "c64run window: passed (screenshots in $scratch/shots)"
