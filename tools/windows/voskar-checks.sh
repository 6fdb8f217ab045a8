#!/usr/bin/env bash
# VOSKAR's checks for its Windows program, against what the Linux build gives:
#   dump    `voskar.exe --dump`: table.dat with CR LF line ends, equal to the golden table
#           after them, and the report on standard output
#   frames  every frame of docs/frames/frames.txt rendered by `voskar.exe --keys --png`,
#           equal pixel for pixel to the committed PNG
#   window  voskar.exe's own window under Xvfb, typed at as a person would: each key's frame
#           and C64 panel shown exactly, view1.sav and table.dat left behind, closing the
#           window ends it; then the --classic window, the designer's screen alone (and
#           Shift+F2, a function key that saves view2.sav)
# Usage: voskar-checks.sh dump|frames|window VOSKAR-COMMAND LINUX-BUILD SCRATCH
set -u
check=$1 voskar=$2 linux=$3 scratch=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
golden=$root/tests/voskar/golden
. "$root/tests/voskar/panel_frame.sh"
rm -rf "$scratch" && mkdir -p "$scratch"

fail() { echo "FAIL voskar $check: $*"; exit 1; }

# The file has CR LF line ends throughout and, with LF ones, equals the expected file.
same_text_crlf() {
  perl -ne 'exit 1 unless /\r\n\z/' "$1" || fail "$1 has a line without CR LF"
  cmp -s <(perl -pe 's/\r\n\z/\n/' "$1") "$2" || fail "$1 differs from $2 after its line ends"
}

case "$check" in
  dump)
    # Twice: the second table.dat takes the place of the first.
    for run in first second; do
      (cd "$scratch" && $voskar --dump >stdout.txt) || fail "voskar.exe --dump failed ($run run)"
      same_text_crlf "$scratch/table.dat" "$golden/table.dat"
      cmp -s "$scratch/stdout.txt" "$golden/dump_stdout.txt" || fail "the report differs from $golden/dump_stdout.txt"
    done
    [ "$(ls -A "$scratch" | tr '\n' ' ')" = "stdout.txt table.dat " ] || fail "left behind: $(ls -A "$scratch")"
    echo "voskar dump: table.dat, twice over, and the report equal the golden ones after their line ends"
    ;;
  frames)
    frames=$root/docs/frames
    count=0
    while read -r name keys; do
      case "$name" in "" | "#"*) continue ;; esac
      mkdir -p "$scratch/${name%.png}"
      picture=--png  # NAME.c64.png: the same view as the C64 shows it; NAME.window.png: the window
      case "$name" in *.c64.png) picture=--c64-png ;; *.window.png) picture=--window-png ;; esac
      args=("$picture" "$scratch/$name")
      [ -n "$keys" ] && args=(--keys "$keys" "${args[@]}")
      (cd "$scratch/${name%.png}" && $voskar "${args[@]}" >/dev/null) || fail "$name: voskar.exe failed"
      differ=$(compare -metric AE "$frames/$name" "$scratch/$name" null: 2>&1)
      [ "$differ" = 0 ] || fail "$name: $differ pixels differ from $frames/$name"
      count=$((count + 1))
    done <"$frames/frames.txt"
    echo "voskar frames: all $count equal the manual's"
    ;;
  window)
    f=$scratch/frames
    mkdir -p "$f" "$scratch/window" "$scratch/classic"
    # frame KEYS NAME [NOTE]: what the Linux voskar's scripted run of KEYS ends on: the frame,
    # the C64 panel's picture, the window's (for the map panel), and the panel's note after the
    # last key.
    frame() {
      panel_frame "$linux/bin/voskar" "$f" "$1" "$f/$2.png" "${@:3}" >/dev/null 2>&1 ||
        fail "the Linux voskar could not render \"$1\""
    }
    frame '' start
    frame 'r' turned
    frame 'ri' walked
    frame 'rif' wire
    frame 'rif!' saved 'view1.sav saved'
    frame 'rif!i' walked_on
    frame 'rif!i1' loaded 'view1.sav loaded'
    frame 'rif!i1~' dump
    frame 'rif!i1~ ' after_dump 'table.dat written: 30 views, total $3EF4'
    frame 'rif!i1~ \m{3,3}' clicked
    frame 'rif!i1~ \m{3,3}\M{3,3 3,1}' dragged
    frame 'rif!i1~ \m{3,3}\M{3,3 3,1}\x1a' undone 'undone'
    (cd "$scratch/window" &&
      "$root/tests/voskar/window_check.sh" --shots "$scratch/shots" --timeout 60 --panel \
        --compare "$linux/tests/bin/voskar-screen-compare" \
        --expect "$f/start.png" \
        --type r --expect "$f/turned.png" \
        --type i --expect "$f/walked.png" \
        --type f --expect "$f/wire.png" \
        --type '!' --wait-file view1.sav --expect "$f/saved.png" \
        --type i --expect "$f/walked_on.png" \
        --type 1 --expect "$f/loaded.png" \
        --type '~' --expect "$f/dump.png" \
        --key space --expect "$f/after_dump.png" \
        --mouse "left 3,3" --expect "$f/clicked.png" \
        --mouse "right 3,3 3,1" --expect "$f/dragged.png" \
        --key ctrl+z --expect "$f/undone.png" \
        --close \
        -- $voskar) || fail "the window run failed (screenshots in $scratch/shots)"
    printf '7 2 1 2 1\n' >"$scratch/view1.expected"
    same_text_crlf "$scratch/window/view1.sav" "$scratch/view1.expected"
    same_text_crlf "$scratch/window/table.dat" "$golden/table.dat"
    (cd "$scratch/classic" &&
      "$root/tests/voskar/window_check.sh" --shots "$scratch/classic-shots" --timeout 60 \
        --compare "$linux/tests/bin/voskar-screen-compare" \
        --expect "$f/start.png" --type r --expect "$f/turned.png" \
        --key shift+F2 --wait-file view2.sav --expect "$f/turned.png" --key Escape \
        -- $voskar --classic) || fail "the --classic window run failed (screenshots in $scratch/classic-shots)"
    # Shift+F2 saves view2.sav as @ does.
    printf '7 2 0 2 1\n' >"$scratch/view2.expected"
    same_text_crlf "$scratch/classic/view2.sav" "$scratch/view2.expected"
    echo "voskar window: passed (screenshots in $scratch/shots and $scratch/classic-shots)"
    ;;
  *) fail "unknown check" ;;
esac
