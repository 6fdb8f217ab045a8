// Which maps the game can play: the reader's own rules and its own words, for maps made in the
// designer.
#include "voskar/maps/playable.h"

#include <gtest/gtest.h>

#include "voskar/maps/map_file.h"

namespace voskar::maps {
namespace {

MazeMap Open() {
  MazeMap map;
  map.start = {{2, 4}, 6, 2, 0};
  return map;
}

void Block(MazeMap& map, int x, int y) { map.cells[y - kLowestCoordinate][x - kLowestCoordinate] = 5; }

TEST(PlayableTest, TheReadersRulesInItsWords) {
  struct Case {
    const char* what;
    bool hasStart;
    int blockX, blockY;  // a block at this cell (100: none)
    bool hasExit;
    MapCell exit;
    const char* because;
  };
  const Case cases[] = {
      {"an open map with its start", true, 100, 0, false, {}, ""},
      {"an exit elsewhere", true, 100, 0, true, {3, 3}, ""},
      {"no start", false, 100, 0, true, {3, 3}, "the map has no start"},
      {"the start in a block", true, 2, 4, false, {}, "the start cell (2, 4) is inside a block"},
      {"the exit in a block", true, 3, 3, true, {3, 3}, "the exit cell (3, 3) is inside a block"},
      {"the exit on the start", true, 100, 0, true, {2, 4}, "the exit is the start cell"},
      {"a block beside the start", true, 3, 4, true, {-16, 15}, ""},
  };
  for (const Case& c : cases) {
    MazeMap map = Open();
    if (c.blockX != 100) Block(map, c.blockX, c.blockY);
    map.hasExit = c.hasExit;
    map.exit = c.exit;
    EXPECT_EQ(UnplayableBecause(map, c.hasStart), c.because) << c.what;
    if (!c.hasStart) continue;
    // A map file of the same map is refused by the reader in the same words, or read.
    std::string message;
    MazeMap read;
    const bool readable = ParseMapText(FormatMapText(map), "m.map", read, message);
    EXPECT_EQ(readable, std::string(c.because).empty()) << c.what << ": " << message;
    if (!readable) {
      EXPECT_NE(message.find(c.because), std::string::npos) << c.what << ": " << message;
    }
  }
}

}  // namespace
}  // namespace voskar::maps
