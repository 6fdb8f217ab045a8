// The designer's built-in maze, as constant data.
#include "voskar/maps/maze_map.h"

namespace voskar::maps {

namespace {

using MapRow = std::array<int8_t, kMapSide>;

// Nine cells from column 12 (map x = -4) on; the rest of the row is open.
constexpr MapRow Row(std::array<int8_t, 9> fromColumn12) {
  MapRow row{};
  for (int i = 0; i < 9; ++i) row[12 + i] = fromColumn12[i];
  return row;
}

MazeMap MakeBuiltInMap() {
  MazeMap map;
  map.cells[5] = Row({0, 1, 2, 3, 0, 0, 0, 0, 0});
  map.cells[6] = Row({0, 8, 0, 4, 0, 0, 0, 0, 0});
  map.cells[7] = Row({0, 7, 6, 5, 0, 0, 0, 0, 0});
  map.cells[11] = Row({7, 9, 7, 0, 7, 9, 7, 9, 7});
  for (int r : {12, 14, 16, 18}) map.cells[r] = Row({2, 0, 0, 0, 0, 0, 0, 0, 4});
  for (int r : {13, 15, 17, 19}) map.cells[r] = Row({1, 0, 0, 0, 0, 0, 0, 0, 5});
  map.cells[20] = Row({8, 1, 8, 1, 8, 1, 8, 1, 8});
  map.start = {{2, 1}, 6, 2, 0};
  return map;
}

}  // namespace

int8_t CellAt(const MazeMap& map, int16_t x, int16_t y) {
  return map.cells[(y - kLowestCoordinate) & (kMapSide - 1)][(x - kLowestCoordinate) & (kMapSide - 1)];
}

const MazeMap& BuiltInMap() {
  static const MazeMap kBuiltInMap = MakeBuiltInMap();
  return kBuiltInMap;
}

}  // namespace voskar::maps
