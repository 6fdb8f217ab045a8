// The maze game against VOSKAR's preview at every standing state of every open cell of each
// test maze (the exit cell aside: standing there ends the level). Each state is drawn after
// the one before, so the game writes only the cells that change from the view it drew before
// last; a state whose screen differs fails with the two screens side by side.
#include <gtest/gtest.h>

#include <string>

#include "tests/maze/mazes.h"
#include "voskar/maze/map.h"
#include "voskar/maze/settings.h"

namespace maze_test {
namespace {

constexpr int kScreensShown = 3;

class EveryState : public ::testing::TestWithParam<Maze> {
 protected:
  void TearDown() override {
    voskar::ResetSettings();
    voskar::UseMap(voskar::maps::BuiltInMap());
  }
};

TEST_P(EveryState, OfEveryOpenCellIsVoskarsPreview) {
  const voskar::maps::MazeMap map = MapOf(GetParam());
  voskar::UseMap(map);
  Game& game = GameOf(GetParam());
  ASSERT_EQ(game.error(), "") << GetParam().prg;
  game.Play();
  Previews previews;
  int states = 0, differing = 0;
  for (int16_t y = -16; y < 16; ++y) {
    for (int16_t x = -16; x < 16; ++x) {
      if (voskar::maps::CellAt(map, x, y) != 0) continue;
      if (map.hasExit && map.exit == voskar::maps::MapCell{x, y}) continue;
      for (const StandingState& state : StatesAt(x, y)) {
        game.Show(state);
        ASSERT_EQ(game.error(), "") << Describe(state);
        ++states;
        const std::string expected = previews.Of(state), actual = game.Screen();
        if (actual == expected) continue;
        ++differing;
        ADD_FAILURE() << Describe(state) << "\n" << (differing <= kScreensShown ? SideBySide(expected, actual) : "");
      }
    }
  }
  EXPECT_EQ(differing, 0) << "of " << states << " states";
  std::printf("%s: %d states, %d differ from VOSKAR's preview\n", GetParam().name, states, differing);
}

INSTANTIATE_TEST_SUITE_P(Mazes, EveryState, ::testing::ValuesIn(Mazes()),
                         [](const ::testing::TestParamInfo<Maze>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace maze_test
