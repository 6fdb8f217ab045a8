// VOSKAR's solid walls against the game's: the same walks typed at both, the game's keys I K J L
// as the designer's i k r R, and the standing state equal after every key, on the built-in
// maze, the example corridors and the map whose blocks stand at its edges.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/maze/mazes.h"
#include "voskar/designer/designer.h"
#include "voskar/maze/map.h"
#include "voskar/maze/settings.h"

namespace maze_test {
namespace {

// The game's walking keys and the designer's for the same move.
char DesignerKey(char gameKey) {
  switch (gameKey) {
    case 'I': return 'i';
    case 'K': return 'k';
    case 'J': return 'r';
    default: return 'R';
  }
}

StandingState Designer() { return {voskar::mapx, voskar::mapy, voskar::FSmlX, voskar::FSmlY, voskar::FRot}; }

// The game keeps its cell in a byte; the designer's wraps at 16 bits. Both read the map modulo 32.
StandingState AsTheGameHoldsIt(StandingState s) {
  s.mapx = static_cast<int8_t>(s.mapx);
  s.mapy = static_cast<int8_t>(s.mapy);
  return s;
}

class SolidWallsTest : public ::testing::TestWithParam<Maze> {
 protected:
  void SetUp() override {
    voskar::UseMap(MapOf(GetParam()));
    ASSERT_EQ(game().error(), "");
  }
  void TearDown() override {
    voskar::ResetSettings();
    voskar::UseMap(voskar::maps::BuiltInMap());
  }
  Game& game() { return GameOf(GetParam()); }

  // Both at the map's start, the designer with solid walls.
  void StartBoth() {
    game().Play();
    voskar::ResetSettings();
    voskar::SolidWalls = 1;
    const voskar::maps::MapStart& start = voskar::CurrentMap().start;
    voskar::mapx = start.cell.x;
    voskar::mapy = start.cell.y;
    voskar::FSmlX = start.subX;
    voskar::FSmlY = start.subY;
    voskar::FRot = start.heading;
  }

  bool AtExit() const {
    const voskar::maps::MazeMap& map = voskar::CurrentMap();
    return map.hasExit && voskar::maps::CellAt(map, voskar::mapx, voskar::mapy) == 0 &&
           ((voskar::mapx - map.exit.x) & 31) == 0 && ((voskar::mapy - map.exit.y) & 31) == 0;
  }

  // Types `keys` at both, one at a time; returns how many were refused. The exit ends the
  // game's walk (it shows its message), so both start again there.
  int WalkBoth(const std::string& keys) {
    int refused = 0;
    StartBoth();
    for (size_t i = 0; i < keys.size(); ++i) {
      const StandingState before = Designer();
      game().Type(std::string(1, keys[i]));
      voskar::ApplyKey(DesignerKey(keys[i]));
      const bool moved = Describe(Designer()) != Describe(before);
      refused += !moved && (keys[i] == 'I' || keys[i] == 'K');
      if (game().error() != "" || Describe(game().State()) != Describe(AsTheGameHoldsIt(Designer()))) {
        ADD_FAILURE() << "key " << i << " (" << keys[i] << ") of " << keys << ": the game stands at "
                      << Describe(game().State()) << ", the designer at " << Describe(Designer()) << " "
                      << game().error();
        return refused;
      }
      if (AtExit()) StartBoth();
    }
    return refused;
  }
};

// The walks of the game's own tests: steps into blocks, diagonal corners, the edges.
TEST_P(SolidWallsTest, TheGamesOwnWalksEndAlike) {
  const char* const walks[] = {
      "KK", "JJJJJJII", "JJJII", "LLLLLLKK", "JJJIIIIIIIIIIIII", "LLLIIIIIIIIIIIIKKKKKK",
      "IIIIIIIIIIIIIIIIIIIILLLLLLIIIIIIIIIIIIIIIIIIIIIIIIJJJJJJIIIIIIIIIIIIIIIIIIIIIIII",
      "JJJJJJJJJJJJIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII",
  };
  for (const char* walk : walks) WalkBoth(walk);
}

// Long random walks, mostly forward, so that they meet many walls and corners.
TEST_P(SolidWallsTest, RandomWalksStayEqualAfterEveryKey) {
  std::mt19937 random(2027);
  std::string keys;
  for (int i = 0; i < 3000; ++i) {
    const auto pick = static_cast<unsigned>(random() % 20);
    keys += pick < 11 ? 'I' : pick < 14 ? 'K' : pick < 17 ? 'J' : 'L';
  }
  const int refused = WalkBoth(keys);
  EXPECT_GT(refused, 100) << "the walk met walls";
}

INSTANTIATE_TEST_SUITE_P(Mazes, SolidWallsTest, ::testing::ValuesIn(Mazes()),
                         [](const ::testing::TestParamInfo<Maze>& maze) { return std::string(maze.param.name); });

}  // namespace
}  // namespace maze_test
