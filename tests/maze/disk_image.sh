#!/usr/bin/env bash
# MAZE.D64 as examples/maze/build.sh writes it: cc1541 lists its directory as the kit's reader
# does (c64_disk_list), and c64run runs it as LOAD"*",8,1 and RUN would, the same run as
# MAZE.PRG's up to the game's first wait for a key.
# Usage: disk_image.sh BIN_DIR DISK_LIST GAME_DIR WORK_DIR
set -uo pipefail
bin=$1
list=$2
game=$3
work=$4
fail() { echo "disk_image: $*"; exit 1; }
rm -rf "$work" && mkdir -p "$work"

"$list" "$game/MAZE.D64" > "$work/kit.txt" || fail "c64_disk_list could not read $game/MAZE.D64"
# cc1541 lists an image when given no file to add, and writes the image back: it lists a copy.
# Its listing is the same text in reverse video, with a line about adding and trailing blanks.
cp "$game/MAZE.D64" "$work/copy.d64"
cc1541 -U 1 "$work/copy.d64" > "$work/cc1541.raw" || fail "cc1541 could not list the image"
sed -e 's/\x1b\[[0-9]*m//g' -e 's/ *$//' "$work/cc1541.raw" | grep -v -e '^$' -e '^Adding ' > "$work/cc1541.txt"
diff "$work/cc1541.txt" "$work/kit.txt" > "$work/listing.diff" || { cat "$work/listing.diff"; fail "the listings differ (cc1541 <, kit >)"; }
[ "$(head -n 1 "$work/kit.txt")" = '0 "MAZE            " 01 2A' ] || fail "the disk is not named MAZE: $(head -n 1 "$work/kit.txt")"
[ "$(sed -n '2,$p' "$work/kit.txt" | grep -c 'PRG$')" = 1 ] || fail "not one program file"
grep -Eq '^[0-9]+ +"MAZE" +PRG$' "$work/kit.txt" || fail "no program file MAZE"

for file in MAZE.PRG MAZE.D64; do
  "$bin/c64run" "$game/$file" --until-getin-exhausted --screen --cycles > "$work/$file.run" 2>&1
  echo "exit status $?" >> "$work/$file.run"
done
cmp -s "$work/MAZE.PRG.run" "$work/MAZE.D64.run" ||
  { diff "$work/MAZE.PRG.run" "$work/MAZE.D64.run" | head -20; fail "c64run MAZE.D64 is not the run of MAZE.PRG"; }
grep -q '^exit status 0$' "$work/MAZE.D64.run" || fail "c64run MAZE.D64 did not end at the first wait for a key"
echo "disk_image: the listings agree, and MAZE.D64 runs as MAZE.PRG does"
