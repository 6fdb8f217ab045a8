# What a window with the panels must show after a scripted run of keys, for sourcing.
#   panel_frame VOSKAR RUN_DIR KEYS FRAME [NOTE]
# runs VOSKAR in RUN_DIR (where a save or a dump writes its files) with KEYS and writes the frame
# the run ends on to FRAME (NAME.png, as --png writes it), the C64 panel's picture to NAME.c64.png
# (--c64-png), the window's to NAME.window.png (--window-png, for the map panel) and, when given,
# the panel's note after the last key to NAME.note: what window_check.sh --panel --expect NAME.png
# compares the window with (a FRAME not from / is taken from RUN_DIR). Status 0 when all were
# written, else not 0; VOSKAR's own output goes where the caller's does.
panel_frame() {
  (cd "$2" && "$1" --keys "$3" --png "$4" --c64-png "${4%.png}.c64.png" --window-png "${4%.png}.window.png" &&
    { [ $# -lt 5 ] || printf '%s' "$5" > "${4%.png}.note"; })
}
