#!/usr/bin/env bash
# The designer in a real window under Xvfb, used as a person would: turn, walk, wire-frame,
# save with !, walk on, load with 1, dump with ~, a key to leave the dump, Esc. After every
# key the window must show exactly the frame a scripted run of the keys so far ends on, and
# its C64 panel the picture `--c64-png` writes for them, the note on the last key and the key
# legend; the window run must leave view1.sav and the golden table.dat behind and exit 0.
# Then `--classic`: the window with the designer's screen alone, as before the panels, at
# scale 2 and at scale 1; the function keys: Shift+F2 saves view2.sav as @ does, F2 loads it
# as 2 does; and a dump whose table.dat cannot be made (a folder of that name) says so on the
# panel while it waits at "Press a key...", before any key.
#   designer_window.sh VOSKAR GOLDEN_TABLE WORKDIR
set -u
voskar=$1 golden_table=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../panel_frame.sh"
rm -rf "$work" && mkdir -p "$work/frames" "$work/window"

# frame KEYS NAME [NOTE]: the frame and the C64 picture the scripted run of KEYS ends on, and
# the note the panel shows after the last key.
frame() {
  panel_frame "$voskar" "$work/frames" "$1" "$work/frames/$2" "${@:3}" ||
    { echo "designer_window: scripted run of \"$1\" failed"; exit 1; }
}
frame '' start.png
frame 'r' turned.png
frame 'ri' walked.png
frame 'rif' wire.png
frame 'rif!' saved.png 'view1.sav saved'
frame 'rif!i' walked_on.png
frame 'rif!i1' loaded.png 'view1.sav loaded'
frame 'rif!i1~' dump.png
frame 'rif!i1~ ' after_dump.png 'table.dat written: 30 views, total $3EF4'
frame '@' f2_saved.png 'view2.sav saved'
frame '@i' f2_walked.png
frame '@i2' f2_loaded.png 'view2.sav loaded'
mkdir -p "$work/frames/blocked/table.dat"
# blocked KEYS NAME: as frame does, in a folder where table.dat is a folder.
blocked() {
  panel_frame "$voskar" "$work/frames/blocked" "$1" "$work/frames/$2" 'table.dat NOT written: table.dat: Is a directory' ||
    { echo "designer_window: scripted run of \"$1\" failed"; exit 1; }
}
blocked '~' blocked.png
blocked '~\e' blocked_after.png

f=$work/frames
cd "$work/window" || exit 1
"$here/../window_check.sh" --shots "$work/shots" --timeout 30 --panel \
  --expect-size 1312x480 --expect "$f/start.png" \
  --type r --expect "$f/turned.png" \
  --type i --expect "$f/walked.png" \
  --type f --expect "$f/wire.png" \
  --type '!' --wait-file view1.sav --expect "$f/saved.png" \
  --type i --expect "$f/walked_on.png" \
  --type 1 --expect "$f/loaded.png" \
  --type '~' --expect "$f/dump.png" \
  --key space --expect "$f/after_dump.png" \
  --key Escape \
  -- "$voskar"
status=$?
[ $status -eq 0 ] || exit $status

[ "$(cat view1.sav)" = "7 2 1 2 1" ] ||
  { echo "designer_window: view1.sav holds \"$(cat view1.sav)\", not \"7 2 1 2 1\""; exit 1; }
cmp -s table.dat "$golden_table" ||
  { echo "designer_window: the window run's table.dat differs from $golden_table"; exit 1; }

"$here/../window_check.sh" --shots "$work/classic" --timeout 30 \
  --expect-size 1280x960 --expect "$f/start.png" \
  --type r --expect "$f/turned.png" \
  --key Escape \
  -- "$voskar" --classic || exit 1
# At scale 1 too, on a smaller screen: the designer's screen alone, as it always was.
"$here/../window_check.sh" --shots "$work/classic1" --timeout 30 --screen 1000x800 \
  --expect-size 640x480 --expect "$f/start.png" \
  --type r --expect "$f/turned.png" \
  --key Escape \
  -- "$voskar" --classic || exit 1
mkdir -p "$work/fkeys" && cd "$work/fkeys" || exit 1
"$here/../window_check.sh" --shots "$work/fkeys/shots" --timeout 30 --panel \
  --expect "$f/start.png" \
  --key shift+F2 --wait-file view2.sav --expect "$f/f2_saved.png" \
  --type i --expect "$f/f2_walked.png" \
  --key F2 --expect "$f/f2_loaded.png" \
  --key Escape \
  -- "$voskar" || exit 1
[ "$(cat view2.sav)" = "6 2 0 2 1" ] ||
  { echo "designer_window: Shift+F2 saved \"$(cat view2.sav)\", not \"6 2 0 2 1\""; exit 1; }
mkdir -p "$work/blocked/table.dat" && cd "$work/blocked" || exit 1
"$here/../window_check.sh" --shots "$work/blocked/shots" --timeout 30 --panel \
  --expect "$f/start.png" \
  --type '~' --expect "$f/blocked.png" \
  --key Escape --expect "$f/blocked_after.png" \
  --key Escape \
  -- "$voskar" || exit 1
echo "designer_window: passed (screenshots in $work/shots, $work/classic, $work/classic1, $work/fkeys/shots and $work/blocked/shots)"
