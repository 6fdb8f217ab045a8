// A map as KELDRA source for the maze game (examples/maze): its MAP.LIB, one level or several.
#pragma once

#include <string>
#include <vector>

#include "voskar/maps/maze_map.h"

namespace voskar::maps {

/// One level of the game: its maze and the name shown before it.
struct GameLevel {
  const MazeMap* map = nullptr;
  std::string name;  ///< as the game shows it: the map's name, else LevelName's choice
  std::string from;  ///< where the maze came from, for the library's heading ("corridors.map")
};

/// The name a level is shown with: the map's name line, else the map file's name without its
/// folder and last extension ("maps/corridors.map": "corridors"), else (the built-in maze,
/// `file` empty) "the built-in maze".
std::string LevelName(const MazeMap& map, const std::string& file);

/// The C64 screen codes of `text` (the character set of capitals and graphics): letters of
/// either case as the capitals 1-26, "@" 0, "[" 27, "]" 29, blank to "?" as themselves
/// (32-63); any other character as "?".
std::vector<int> ScreenCodes(const std::string& text);

/// MAP.LIB for the maze game: the constants `level_count` and `floor_colour`, and the DATA
/// blocks `levels` (8 bytes per level: start x, start y, start sub-square x and y, heading,
/// the exit's column and row as array indexes ($FF $FF: no exit), 0), `level_names` (each
/// name in screen codes, ending in $FF), `maze_maps` (1024 bytes per level, VOSKAR's array
/// layout: row = y + 16, column = x + 16) and `c64_colours` (the C64 colour for each VOSKAR
/// colour, c64/screen/colours.h).
std::string FormatGameLibrary(const std::vector<GameLevel>& levels);

}  // namespace voskar::maps
