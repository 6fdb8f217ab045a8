// Whether the maze game can play a map: the same rules a map file is read by, for a map made or
// changed in the designer.
#pragma once

#include <string>

#include "voskar/maps/maze_map.h"

namespace voskar::maps {

/// Empty when the game can play `map`; else what stops it, as the map file's reader says it:
/// "the map has no start", "the start cell (2, 4) is inside a block", "the exit cell (3, 3) is
/// inside a block", "the exit is the start cell". `hasStart` false: the map has no start yet.
std::string UnplayableBecause(const MazeMap& map, bool hasStart);

/// The same, with `atExit` true when what stops it is the exit (a map file's exit line) and
/// false when it is the start.
std::string UnplayableBecause(const MazeMap& map, bool hasStart, bool& atExit);

}  // namespace voskar::maps
