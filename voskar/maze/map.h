// The maze the designer looks at (the built-in one unless a map file replaces it) and the
// heading step tables.
#pragma once

#include <array>
#include <cstdint>

#include "voskar/maps/maze_map.h"

namespace voskar {

/// The maze cell at map (X, Y) of the maze in use; coordinates wrap with period 32.
int8_t GetMap(int16_t X, int16_t Y);

/// Makes a copy of `map` the maze that GetMap reads from now on (before it, the built-in one).
void UseMap(const maps::MazeMap& map);

/// The maze GetMap reads.
const maps::MazeMap& CurrentMap();

/// One-sub-square step towards the compass direction nearest heading FRot.
extern const std::array<int16_t, 24> xchanges;
/// See xchanges.
extern const std::array<int16_t, 24> ychanges;

}  // namespace voskar
