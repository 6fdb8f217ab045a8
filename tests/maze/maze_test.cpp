// The maze game on the 6502 emulator against VOSKAR's preview: every stored view, every
// standing state through its symmetry, and a walk typed through GETIN.
#include <gtest/gtest.h>

#include <string>

#include "tests/maze/screens.h"
#include "voskar/designer/designer.h"
#include "voskar/maze/settings.h"

namespace maze_test {
namespace {

// Map cells around the built-in maze: the room (walls along x = -4, 4 and y = -5, 4, open
// at (-1, -5)) and the ring of eight blocks around (-2, -10).
struct Place {
  const char* what;
  int16_t x, y;
};
constexpr Place kPlaces[] = {
    {"the start cell, inside the room", 2, 1},
    {"inside the room, by its corner", -3, 3},
    {"inside the room, at the opening", -1, -4},
    {"outside the room, facing the opening", -1, -7},
    {"inside the ring", -2, -10},
    {"beside the ring", 0, -10},
    {"between the ring and the room", -2, -7},
};

// Full screens are printed for the first few mismatches only; the rest are named.
constexpr int kScreensShown = 3;

class MazeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { game_ = new Game(MAZE_PRG); }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(game_->error(), "") << MAZE_PRG; }
  void TearDown() override { voskar::ResetSettings(); }

  // The game's screen for the state against the expected one.
  void Compare(const StandingState& state, const std::string& expected, const char* place) {
    game_->Show(state);
    ASSERT_EQ(game_->error(), "") << Describe(state);
    const std::string actual = game_->Screen();
    if (actual == expected) return;
    ++mismatches_;
    if (mismatches_ <= kScreensShown) {
      ADD_FAILURE() << Describe(state) << ", " << place << ":\n" << SideBySide(expected, actual);
    } else {
      ADD_FAILURE() << Describe(state) << ", " << place;
    }
  }

  static Game* game_;
  int mismatches_ = 0;
};

Game* MazeTest::game_ = nullptr;

TEST_F(MazeTest, StoredViewsMatchVoskarsPreview) {
  for (const Place& place : kPlaces) {
    for (const Standing& view : StoredViews()) {
      const StandingState state{place.x, place.y, view.fsmlx, view.fsmly, view.frot};
      Compare(state, VoskarPreview(state), place.what);
    }
  }
}

TEST_F(MazeTest, EveryStateShowsItsViewTurnedOrMirrored) {
  for (const Place& place : kPlaces) {
    for (int16_t sy = 0; sy < 3; ++sy) {
      for (int16_t sx = 0; sx < 3; ++sx) {
        for (int16_t heading = 0; heading < 24; ++heading) {
          const StandingState state{place.x, place.y, sx, sy, heading};
          Compare(state, SymmetricPreview(state), place.what);
        }
      }
    }
  }
}

// Round the room anticlockwise from the start, with the letter keys and the cursor keys:
// 17 headings left, 15 steps along -x, 15 along -y, 18 along +x, 15 along +y, then a
// diagonal step forward and back and a turn to the right.
TEST_F(MazeTest, WalkRoundTheRoomThroughGetin) {
  const std::string turn6 = "JJJ\x9D\x9DJ", run15 = "IIIIIIIIII\x91\x91\x91II";
  const std::string keys = turn6 + run15 + turn6 + run15 + turn6 + run15 + "III" + turn6 + run15 +
                           "JJJ" + "II" + "K" + "L";
  game_->Restart();
  game_->Type(keys);
  ASSERT_EQ(game_->error(), "");

  voskar::ResetSettings();
  for (const char key : keys) {
    const unsigned char k = static_cast<unsigned char>(key);
    const char designer = k == 'I' || k == 0x91 ? 'i' : k == 'K' ? 'k' : k == 'L' ? 'R' : 'r';
    voskar::ApplyKey(designer);
  }
  const StandingState walked = game_->State();
  const StandingState expected{3, 1, 1, 1, 8};
  const StandingState designer{voskar::mapx, voskar::mapy, voskar::FSmlX, voskar::FSmlY, voskar::FRot};
  EXPECT_EQ(Describe(walked), Describe(expected));
  EXPECT_EQ(Describe(designer), Describe(expected));
  const std::string screen = game_->Screen();
  EXPECT_EQ(screen, SymmetricPreview(expected)) << SideBySide(SymmetricPreview(expected), screen);
}

TEST_F(MazeTest, KeysOutsideTheTableRedrawTheSameView) {
  game_->Restart();
  const std::string first = game_->Screen();
  game_->Type(" Q\x85");
  EXPECT_EQ(Describe(game_->State()), Describe({2, 1, 2, 0, 6}));
  EXPECT_EQ(game_->Screen(), first);
}

}  // namespace
}  // namespace maze_test
