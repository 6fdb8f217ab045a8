# The maze game's walks on its example maps, and the picture a walk leads to, for sourcing.
# The scripts that run the game in c64run take them from here: pictures.sh, tools/docs-c64run.sh,
# the window's tests in tests/c64/play, bench/run. Keys are the game's: I a step forward, K one
# back, J and L a turn of 15 degrees left and right (six of them a quarter turn).

# COUNT times KEY.
keys() { printf "%${2}s" | tr ' ' "$1"; }

# From the start of each map to its exit, once the level's name has gone (maps/room.map,
# corridors.map, gallery.map).
room_walk=$(keys J 6)$(keys I 10)$(keys J 6)$(keys I 22)
corridors_walk=$(keys I 20)$(keys L 6)$(keys I 24)$(keys J 6)$(keys I 24)$(keys J 6)$(keys I 18)$(keys L 6)$(keys I 18)$(keys L 6)$(keys I 47)
gallery_walk=$(keys I 54)

# waiting_picture C64RUN PRG KEYS FRAMES PNG: the screen as the player sees it once the game has
# taken KEYS (typed by the system interrupt, two jiffies each) and waits for the next: the last
# frame complete FRAMES frames after the one in which it asks for a key with none left, as --png
# writes it. The game then waits until the cycle budget ends the run (c64run's status 3).
# Status 1: the run found no such wait; 2: the picture's run did not end with its budget.
waiting_picture() {
  local end status=0 frame=19656
  end=$("$1" "$2" --keys "$3" --until-getin-exhausted --cycles 2>/dev/null | sed -n 's/^cycles //p') || return 1
  [ -n "$end" ] || return 1
  "$1" "$2" --keys "$3" --max-cycles $(((end / frame + $4) * frame)) --png "$5" 2>/dev/null || status=$?
  [ "$status" = 3 ] || return 2
}
