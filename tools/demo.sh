#!/usr/bin/env bash
# make demo: runs the kit's programs on the bundled examples. KELDRA assembles
# the raster example and, when c64run (the kit's C64) is built, runs it for a
# moment, shows the C64 screen it leaves and writes it as displayed; the maze
# game of three levels is built (with its disk image) and its title pictured;
# VOSKAR renders its initial view. Each says where its files are.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")

# --- KELDRA: the raster example ---
out=$build/examples/raster
rm -rf "$out" && mkdir -p "$out"
cp examples/raster/RASTER.ASM examples/raster/EFFECTS.LIB "$out/"
(cd "$out" && "$build/bin/keldra" raster /Q)
echo
echo "demo: the program file is $out/RASTER.PRG"
echo "demo: on a C64 or in an emulator: LOAD\"RASTER\",8,1 and RUN (or autostart the .PRG)"
if [ -x "$build/bin/c64run" ]; then
  echo "demo: the screen after two million cycles in build/bin/c64run:"
  "$build/bin/c64run" "$out/RASTER.PRG" --max-cycles 2000000 --screen 2>&1 | sed -n '2,27p' || true
  mkdir -p "$build/demo"
  "$build/bin/c64run" "$out/RASTER.PRG" --max-cycles 985248 --png "$build/demo/raster.png" \
    --video "$build/demo/raster.gif" 2> /dev/null || true
  [ -f "$build/demo/raster.png" ] &&
    echo "demo: as the C64 displays it, with its colour bars: $build/demo/raster.png (its first second: raster.gif)"
fi
# --- end of KELDRA ---

# --- maze: VOSKAR's tables drawn by a C64 program assembled by KELDRA, a game of three levels ---
maze=$build/examples/maze
maps=examples/maze/maps
examples/maze/build.sh "$build/bin" "$maze" "$maps/room.map" "$maps/corridors.map" "$maps/gallery.map" \
  > "$build/demo-maze.log" 2>&1 || { cat "$build/demo-maze.log"; exit 1; }
echo
echo "demo: the maze game is $maze/MAZE.PRG: three levels, the built-in maze with a way out"
echo "demo: (maps/room.map), maps/corridors.map and the hall of every colour (maps/gallery.map)"
echo "demo: LOAD\"MAZE\",8,1 and RUN; space at the title, I/K step, J/L turn (or the cursor keys)"
if [ -f "$maze/MAZE.D64" ]; then echo "demo: on a 1541 disk image: $maze/MAZE.D64 (LOAD\"*\",8,1 and RUN)"; fi
if [ -x "$build/bin/c64run" ]; then
  echo "demo: to play it in a window, with its sound: $build/bin/c64run $maze/MAZE.PRG --window"
  echo "demo: its first level after the title, the level's name and the keys JJJIII, in c64run:"
  "$build/bin/c64run" "$maze/MAZE.PRG" --no-irq --keys "  JJJIII" --until-getin-exhausted --screen 2>&1 | sed -n '1,27p' || true
  mkdir -p "$build/demo"
  "$build/bin/c64run" "$maze/MAZE.PRG" --no-irq --keys "" --until-getin-exhausted --png "$build/demo/maze-title.png" 2> /dev/null || true
  [ -f "$build/demo/maze-title.png" ] && echo "demo: its title as the C64 displays it: $build/demo/maze-title.png"
fi
if [ -x "$build/bin/maze_key_to_view" ]; then
  "$build/bin/maze_key_to_view" "$maze/MAZE.PRG" room | sed 's/^/demo: /'
fi
# --- end of maze ---

# --- VOSKAR: the designer's initial view, rendered without a window ---
voskar_png="$build/demo/voskar-initial-view.png"
voskar_c64_png="$build/demo/voskar-initial-view-c64.png"
mkdir -p "$build/demo"
if "$build/bin/voskar" --keys "" --png "$voskar_png" --c64-png "$voskar_c64_png"; then
  echo "demo: VOSKAR's initial view is in $voskar_png, as the C64 shows it in $voskar_c64_png"
  echo "demo: (run $build/bin/voskar for the window, $build/bin/voskar --help for the keys)"
else
  echo "demo: voskar could not render its initial view"
fi
# --- end of VOSKAR ---
