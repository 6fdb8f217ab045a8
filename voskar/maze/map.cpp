// The built-in maze map and the heading step tables, as constant data.
#include "voskar/maze/map.h"

namespace voskar {

namespace {

// mymap[row][column]: row = map y + 16, column = map x + 16; a non-zero cell
// is a wall block and its palette colour. A ring of eight blocks around map
// (-2, -10) and a room with walls along x = -4, x = 4, y = -5 and y = 4.
using MapRow = std::array<int8_t, 32>;

constexpr MapRow Row(std::array<int8_t, 9> fromColumn12) {
  MapRow row{};
  for (int i = 0; i < 9; ++i) row[12 + i] = fromColumn12[i];
  return row;
}

constexpr std::array<MapRow, 32> MakeMap() {
  std::array<MapRow, 32> map{};
  map[5] = Row({0, 1, 2, 3, 0, 0, 0, 0, 0});
  map[6] = Row({0, 8, 0, 4, 0, 0, 0, 0, 0});
  map[7] = Row({0, 7, 6, 5, 0, 0, 0, 0, 0});
  map[11] = Row({7, 9, 7, 0, 7, 9, 7, 9, 7});
  for (int r : {12, 14, 16, 18}) map[r] = Row({2, 0, 0, 0, 0, 0, 0, 0, 4});
  for (int r : {13, 15, 17, 19}) map[r] = Row({1, 0, 0, 0, 0, 0, 0, 0, 5});
  map[20] = Row({8, 1, 8, 1, 8, 1, 8, 1, 8});
  return map;
}

constexpr std::array<MapRow, 32> mymap = MakeMap();

}  // namespace

int8_t GetMap(int16_t X, int16_t Y) {
  return mymap[(Y + 16) & 31][(X + 16) & 31];
}

const std::array<int16_t, 24> xchanges = {1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, 0, 0, 0, 1, 1, 1, 1};
const std::array<int16_t, 24> ychanges = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0,
                                          0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0};

}  // namespace voskar
