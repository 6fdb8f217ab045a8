// A map as KELDRA source for the maze game (examples/maze): its MAP.LIB.
#pragma once

#include <string>

#include "voskar/maps/maze_map.h"

namespace voskar::maps {

/// MAP.LIB for the maze game: the constants of the start, the exit and the floor marks'
/// colour, the DATA block `maze_map` (VOSKAR's array layout, row = y + 16, column = x + 16)
/// and the DATA block `c64_colours` (the C64 colour for each VOSKAR colour, c64/screen/colours.h).
/// `mapName` names the map in the library's heading comment.
std::string FormatGameLibrary(const MazeMap& map, const std::string& mapName);

}  // namespace voskar::maps
