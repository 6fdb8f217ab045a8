#!/usr/bin/env bash
# KELDRA's Windows behaviour beyond the golden runs, under wine:
#   paths    a source named with a drive letter and '\' (Z:\...\game, wine's Z: being /), in
#            lower case without .ASM: found, and its program file written beside it, equal to
#            the Linux program's; then a relative 'sub\game' from the folder above, whose
#            program file takes the place of an older one, leaving no file of its own behind
#   ctrl-c   Ctrl-C (SIGINT, which wine hands to the console's control handler) ends a run
#            with status 0 after what the channels held and "[CTRL-C Pressed]", in CR LF lines,
#            while a program file is being replaced: the old one stays, the new one goes
#   labels   keldra-labels.exe --map on the raster example: RASTER.LBL the same bytes as the
#            Linux program's, the map on standard output the same after its CR LF line ends
# Usage: keldra-checks.sh paths|ctrl-c|labels WINE-BUILD LINUX-BUILD SCRATCH
set -u
check=$1 win=$2 linux=$3 scratch=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$scratch" && mkdir -p "$scratch"
fail() { echo "FAIL keldra $check: $*"; exit 1; }

case "$check" in
  paths)
    mkdir -p "$scratch/linux" "$scratch/top/sub"
    cp "$root/examples/raster/RASTER.ASM" "$root/examples/raster/EFFECTS.LIB" "$scratch/linux/"
    (cd "$scratch/linux" && "$linux/bin/keldra" raster /Q >/dev/null 2>&1) || fail "the Linux keldra failed"
    cp "$root/examples/raster/RASTER.ASM" "$scratch/top/sub/raster.asm"
    cp "$root/examples/raster/EFFECTS.LIB" "$scratch/top/sub/effects.lib"
    windows_name="Z:$(echo "$scratch/top/sub/raster" | tr / '\\')"
    # Libraries are looked up from the current folder: the run starts in sub.
    (cd "$scratch/top/sub" && wine "$win/bin/keldra.exe" "$windows_name" /Q >"$scratch/out.txt" 2>&1) ||
      fail "keldra.exe $windows_name failed: $(cat "$scratch/out.txt")"
    prg=$(cd "$scratch/top/sub" && ls | grep -i '^raster\.prg$')
    [ -n "$prg" ] || fail "no program file beside the source"
    cmp -s "$scratch/top/sub/$prg" "$scratch/linux/RASTER.PRG" || fail "$prg differs from the Linux program's"
    echo "an older program" >"$scratch/top/sub/$prg"
    cp "$scratch/top/sub/effects.lib" "$scratch/top/"
    (cd "$scratch/top" && wine "$win/bin/keldra.exe" 'sub\raster' /Q >"$scratch/out.txt" 2>&1) ||
      fail "keldra.exe sub\\raster failed: $(cat "$scratch/out.txt")"
    prg=$(cd "$scratch/top/sub" && ls | grep -i '^raster\.prg$')
    [ -n "$prg" ] && cmp -s "$scratch/top/sub/$prg" "$scratch/linux/RASTER.PRG" ||
      fail "sub\\raster did not give the Linux program file beside its source"
    [ "$(ls -A "$scratch/top/sub" | wc -l)" = 3 ] || fail "files left beside the program file: $(ls -A "$scratch/top/sub")"
    echo "keldra paths: $windows_name and sub\\raster give the Linux program file"
    ;;
  ctrl-c)
    mkdir "$scratch/folder"
    echo "old program" >"$scratch/folder/GAME.PRG"
    (cd "$scratch/folder" && exec wine "$win/bin/keldra-ctrl-c-probe.exe" GAME.PRG >"$scratch/out" 2>"$scratch/console") &
    pid=$!
    sleep 2
    kill -INT "$pid"
    wait "$pid"
    status=$?
    [ "$status" = 0 ] || fail "status $status, not 0"
    printf 'held\r\n[CTRL-C Pressed]\r\n' >"$scratch/expected"
    cmp -s "$scratch/console" "$scratch/expected" || fail "the console got: $(od -c "$scratch/console")"
    [ "$(cat "$scratch/folder/GAME.PRG")" = "old program" ] || fail "GAME.PRG is no longer the old one"
    [ "$(ls -A "$scratch/folder")" = GAME.PRG ] || fail "left beside GAME.PRG: $(ls -A "$scratch/folder")"
    echo "keldra ctrl-c: status 0, the channels' text and [CTRL-C Pressed] in CR LF lines, the old program file kept"
    ;;
  labels)
    for side in linux windows; do
      mkdir -p "$scratch/$side"
      cp "$root/examples/raster/RASTER.ASM" "$root/examples/raster/EFFECTS.LIB" "$scratch/$side/"
    done
    (cd "$scratch/linux" && "$linux/bin/keldra-labels" --map raster >map.txt 2>/dev/null) ||
      fail "the Linux keldra-labels failed"
    (cd "$scratch/windows" && "$root/tools/windows/wine-run" "$win/bin/keldra-labels.exe" --map raster >map.txt 2>/dev/null) ||
      fail "keldra-labels.exe failed"
    cmp -s "$scratch/windows/RASTER.LBL" "$scratch/linux/RASTER.LBL" || fail "RASTER.LBL differs from the Linux one"
    cmp -s "$scratch/windows/map.txt" "$scratch/linux/map.txt" || fail "the map differs: $(diff "$scratch/linux/map.txt" "$scratch/windows/map.txt" | head -5)"
    echo "keldra labels: RASTER.LBL and the map equal the Linux program's"
    ;;
  *) fail "unknown check" ;;
esac
