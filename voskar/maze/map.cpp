// The maze in use and the heading step tables. A map file, when one is given, replaces the
// built-in maze before the designer starts; the map editor replaces it after every edit.
#include "voskar/maze/map.h"

namespace voskar {

namespace {

maps::MazeMap gLoadedMap;
const maps::MazeMap* gMap = &maps::BuiltInMap();

}  // namespace

int8_t GetMap(int16_t X, int16_t Y) {
  return gMap->cells[(Y + 16) & 31][(X + 16) & 31];
}

void UseMap(const maps::MazeMap& map) {
  gLoadedMap = map;
  gMap = &gLoadedMap;
}

const maps::MazeMap& CurrentMap() { return *gMap; }

const std::array<int16_t, 24> xchanges = {1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, 0, 0, 0, 1, 1, 1, 1};
const std::array<int16_t, 24> ychanges = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0,
                                          0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0};

}  // namespace voskar
