// The maze game on the 6502 emulator against VOSKAR's preview: every standing state at the
// tests' places of each maze (every open cell: maze_every_state_test.cpp), a walk typed through
// GETIN on the built-in maze, and keys that change nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/maze/harness/walks.h"
#include "tests/maze/mazes.h"
#include "voskar/designer/designer.h"
#include "voskar/maze/map.h"
#include "voskar/maze/settings.h"

namespace maze_test {
namespace {

// Full screens are printed for the first few mismatches only; the rest are named.
constexpr int kScreensShown = 3;

// The game and VOSKAR on one maze: VOSKAR reads the maze's map while a test runs.
class MazeScreens : public ::testing::TestWithParam<Maze> {
 protected:
  void SetUp() override {
    voskar::UseMap(MapOf(GetParam()));
    ASSERT_EQ(game().error(), "") << GetParam().prg;
    for (const Place& place : GetParam().places) {
      ASSERT_EQ(voskar::GetMap(place.x, place.y), 0) << place.what << " is inside a block";
    }
    game().Play();
  }
  void TearDown() override {
    voskar::ResetSettings();
    voskar::UseMap(voskar::maps::BuiltInMap());
  }
  Game& game() { return GameOf(GetParam()); }

  int mismatches_ = 0;
};

// Each state drawn after the one before (the game writes only the cells that change from the
// view it drew before last), and after the title and a level's name (every cell written).
TEST_P(MazeScreens, EveryStateIsVoskarsPreview) {
  Previews previews;
  for (const Place& place : GetParam().places) {
    for (const StandingState& state : StatesAt(place.x, place.y)) {
      game().Show(state);
      ASSERT_EQ(game().error(), "") << Describe(state);
      const std::string expected = previews.Of(state), actual = game().Screen();
      if (actual == expected) continue;
      ++mismatches_;
      ADD_FAILURE() << Describe(state) << ", " << place.what << ":\n"
                    << (mismatches_ <= kScreensShown ? SideBySide(expected, actual) : "");
    }
  }
  for (const Place& place : GetParam().places) {
    const StandingState state{place.x, place.y, 1, 1, 5};
    game().Play();
    game().Show(state);
    EXPECT_EQ(game().Screen(), previews.Of(state)) << Describe(state) << " after the level's name";
  }
}

INSTANTIATE_TEST_SUITE_P(Mazes, MazeScreens, ::testing::ValuesIn(Mazes()),
                         [](const ::testing::TestParamInfo<Maze>& tested) { return std::string(tested.param.name); });

class MazeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(game().error(), "") << MAZE_PRG;
    game().Play();
  }
  void TearDown() override { voskar::ResetSettings(); }
  static Game& game() { return GameOf(Mazes()[0]); }
};

// Round the room anticlockwise from the start, with the letter keys and the cursor keys:
// 17 headings left, 15 steps along -x, 15 along -y, 18 along +x, 15 along +y, then a
// diagonal step forward and back and a turn to the right. No step meets a wall.
TEST_F(MazeTest, WalkRoundTheRoomThroughGetin) {
  const std::string keys = maze_harness::kRoundTheRoom + "JJJ" + "II" + "K" + "L";
  game().Type(keys);
  ASSERT_EQ(game().error(), "");

  voskar::ResetSettings();
  for (const char key : keys) {
    const unsigned char k = static_cast<unsigned char>(key);
    const char designer = k == 'I' || k == 0x91 ? 'i' : k == 'K' ? 'k' : k == 'L' ? 'R' : 'r';
    voskar::ApplyKey(designer);
  }
  const StandingState walked = game().State();
  const StandingState expected{3, 1, 1, 1, 8};
  const StandingState designer{voskar::mapx, voskar::mapy, voskar::FSmlX, voskar::FSmlY, voskar::FRot};
  EXPECT_EQ(Describe(walked), Describe(expected));
  EXPECT_EQ(Describe(designer), Describe(expected));
  const std::string screen = game().Screen();
  EXPECT_EQ(screen, VoskarPreview(expected)) << SideBySide(VoskarPreview(expected), screen);
}

TEST_F(MazeTest, KeysOutsideTheTableRedrawTheSameView) {
  const std::string first = game().Screen();
  game().Type(" Q\x85");
  EXPECT_EQ(Describe(game().State()), Describe({2, 1, 2, 0, 6}));
  EXPECT_EQ(game().Screen(), first);
}

}  // namespace
}  // namespace maze_test
