#!/usr/bin/env bash
# make dist-windows: the Windows programs of a cross-build with the manuals
# and the examples, as one zip: BUILD-WIN/c64kit-windows.zip, unpacking into
# the folder c64kit-windows. The kit's own read-me there has CR LF line ends.
set -euo pipefail
cd "$(dirname "$0")/../.."
win=$(realpath "${1:-build-win}")
name=c64kit-windows
stage=$win/dist/$name
rm -rf "$win/dist" "$win/$name.zip"
mkdir -p "$stage"
shipped=()
for program in keldra keldra-labels voskar c64run; do
  if [ -f "$win/bin/$program.exe" ]; then
    cp "$win/bin/$program.exe" "$stage/"
    shipped+=("$program.exe")
  fi
done
[ ${#shipped[@]} -gt 0 ] || { echo "dist-windows: no programs in $win/bin (run make windows)"; exit 1; }
cp -r docs "$stage/docs"
cp -r examples "$stage/examples"
perl -pe 's/\r?\n/\r\n/' tools/windows/README-windows.txt >"$stage/README.txt"
x86_64-w64-mingw32-strip "$stage"/*.exe
(cd "$win/dist" && cmake -E tar cf "$win/$name.zip" --format=zip "$name")
echo "dist-windows: $win/$name.zip (${shipped[*]}, docs, examples)"
