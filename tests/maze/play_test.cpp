// The game as a game: solid walls that the player feels and hears, a step's tick, the exit
// with its message and the way back to the title, on the example corridors; VOSKAR itself
// still walks through walls.
#include <gtest/gtest.h>

#include <string>

#include "tests/maze/harness/walks.h"
#include "tests/maze/mazes.h"
#include "voskar/designer/designer.h"
#include "voskar/maze/map.h"
#include "voskar/maze/settings.h"

namespace maze_test {
namespace {

constexpr uint16_t kBorder = 0xD020;
constexpr uint16_t kSidControl1 = 0xD404;  // voice 1, the thud: waveform and gate
constexpr uint8_t kRed = 2;

// Row `row` as the game centres a line of text on it.
std::string Centred(const std::string& line) {
  const size_t left = (40 - line.size()) / 2;
  return std::string(left, ' ') + line + std::string(40 - left - line.size(), ' ');
}

const Maze& Corridors() { return Mazes()[1]; }

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    voskar::UseMap(MapOf(Corridors()));
    ASSERT_EQ(game().error(), "");
    game().Play();
  }
  void TearDown() override {
    voskar::ResetSettings();
    voskar::UseMap(voskar::maps::BuiltInMap());
  }
  static Game& game() { return GameOf(Corridors()); }
};

TEST_F(PlayTest, StartsAtTheMapsStart) {
  EXPECT_EQ(Describe(game().State()), Describe({-10, -10, 1, 1, 6}));
  EXPECT_EQ(game().Screen(), VoskarPreview(game().State()));
  EXPECT_EQ(game().Peek(kBorder), 0);
}

// At the start, (1, 1) of cell (-10, -10) facing +y: the blocks at x = -11 and below y = -10.
TEST_F(PlayTest, AStepIntoABlockIsRefusedAndFelt) {
  struct Case {
    const char* what;
    std::string keys;  // ending in the refused step
    StandingState before;
  };
  const Case cases[] = {
      {"back, into the block behind", "KK", {-10, -10, 1, 0, 6}},
      {"forward, after turning to face the block at x = -11", "JJJJJJII", {-10, -10, 0, 1, 12}},
      {"a diagonal step into a block's cell", "JJJII", {-10, -10, 0, 2, 9}},
      {"back, after turning right: the wall at x = -11", "LLLLLLKK", {-10, -10, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    game().Play();
    game().Type(c.keys.substr(0, c.keys.size() - 1));
    ASSERT_EQ(Describe(game().State()), Describe(c.before)) << c.what;
    const std::string view = game().Screen();
    EXPECT_EQ(game().Peek(kBorder), 0) << c.what;
    game().Type(c.keys.substr(c.keys.size() - 1));
    ASSERT_EQ(game().error(), "") << c.what;
    EXPECT_EQ(Describe(game().State()), Describe(c.before)) << c.what << ": the player moved";
    EXPECT_EQ(game().Screen(), view) << c.what << ": the view changed";
    EXPECT_EQ(game().Peek(kBorder), kRed) << c.what << ": no flash";
    EXPECT_EQ(game().Peek(kSidControl1), 0x81) << c.what << ": no sound (noise, gate on)";
    // Turning is never refused, and the next key ends the flash.
    game().Type("J");
    EXPECT_EQ(game().State().frot, (c.before.frot + 1) % 24) << c.what;
    EXPECT_EQ(game().Peek(kBorder), 0) << c.what;
  }
}

// The room's pillars at (8, -7) and (7, -6) meet at a corner: a diagonal step between the
// open cells (7, -7) and (8, -6) is refused both ways; past one block alone it is taken.
TEST_F(PlayTest, ADiagonalStepPassesACornerUnlessTwoBlocksCloseIt) {
  struct Case {
    const char* what;
    StandingState from, to;
  };
  const Case cases[] = {
      {"north-east between the pillars", {7, -7, 2, 2, 3}, {7, -7, 2, 2, 3}},
      {"south-west between the pillars", {8, -6, 0, 0, 15}, {8, -6, 0, 0, 15}},
      {"north-west past one pillar", {8, -8, 0, 2, 9}, {7, -7, 2, 0, 9}},
      {"north-east in the open room", {4, -8, 2, 2, 3}, {5, -7, 0, 0, 3}},
  };
  for (const Case& c : cases) {
    game().Show(c.from);
    game().Type("I");
    ASSERT_EQ(game().error(), "") << c.what;
    EXPECT_EQ(Describe(game().State()), Describe(c.to)) << c.what;
    const bool refused = Describe(c.from) == Describe(c.to);
    EXPECT_EQ(game().Peek(kBorder), refused ? kRed : 0) << c.what;
  }
}

// The count in decimal without leading zeros, inner zeros kept, held at 65535.
TEST_F(PlayTest, TheStepCountInDecimal) {
  struct Case {
    unsigned before;  // the count before the last step
    const char* shown;
  };
  const Case cases[] = {{0, "1"}, {9, "10"}, {104, "105"}, {9999, "10000"}, {65534, "65535"}, {65535, "65535"}};
  for (const Case& c : cases) {
    game().Play();
    game().Show({7, 10, 2, 2, 0});
    game().Poke(kStepsAddress, static_cast<uint8_t>(c.before));
    game().Poke(kStepsAddress + 1, static_cast<uint8_t>(c.before >> 8));
    game().Type("I");
    ASSERT_EQ(game().error(), "");
    EXPECT_EQ(game().TextRow(12), Centred("STEPS TAKEN: " + std::string(c.shown))) << c.before;
  }
}

TEST_F(PlayTest, VoskarStillWalksThroughWalls) {
  voskar::ResetSettings();
  voskar::mapx = voskar::mapy = -10;
  voskar::FSmlX = voskar::FSmlY = 1;
  voskar::ApplyKey('k');
  voskar::ApplyKey('k');
  EXPECT_EQ(voskar::mapy, -11);
  EXPECT_NE(voskar::GetMap(voskar::mapx, voskar::mapy), 0) << "cell (" << voskar::mapx << ", " << voskar::mapy << ")";
}

// North, east, north, west, north and east to the exit at (8, 10), bumping once into the end
// of the first corridor: 150 steps, the bump not among them. The exit plays the jingle's first
// note at once (the interrupt plays the others) and shows the steps; a key goes back to the
// title, as this game has one level.
TEST_F(PlayTest, AScriptedWalkReachesTheExitAndAKeyGoesBackToTheTitle) {
  game().Type(maze_harness::kCorridorsToLastCorridor + maze_harness::Repeat('I', 46));
  ASSERT_EQ(game().error(), "");
  EXPECT_EQ(Describe(game().State()), Describe({7, 10, 2, 2, 0}));
  EXPECT_EQ(game().Screen(), VoskarPreview(game().State())) << "a cell before the exit";

  game().Type("I");
  ASSERT_EQ(game().error(), "");
  EXPECT_EQ(game().State().mapx, 8);
  const std::string blank(40, ' ');
  const char* const message[25] = {
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      "YOU FOUND THE EXIT!", nullptr, nullptr, "STEPS TAKEN: 150", nullptr, nullptr, nullptr, nullptr,
      "PRESS SPACE TO PLAY AGAIN",
  };
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(game().TextRow(row), message[row] ? Centred(message[row]) : blank) << "row " << row;
  }
  EXPECT_EQ(game().Peek(0xD800 + 9 * 40 + 10), 1) << "the message is white";
  EXPECT_EQ(game().Peek(0xD800 + 17 * 40 + 7), 7) << "what to press, yellow";
  EXPECT_EQ(game().Peek(0xD412), 0x11) << "the jingle: voice 3, triangle, gate on";
  EXPECT_EQ(game().Peek(0xD40E) | game().Peek(0xD40F) << 8, 0x22CE) << "its first note, C";

  // The walking keys, held on from the walk, do not go on; any other key does: the title.
  const std::string shown = game().Screen();
  game().Type("IKJL\x91\x11\x9D\x1D");
  ASSERT_EQ(game().error(), "");
  EXPECT_EQ(game().Screen(), shown);
  game().Type("Q");
  ASSERT_EQ(game().error(), "");
  EXPECT_EQ(game().TextRow(21), Centred("PRESS SPACE")) << "the title";
  game().Type("  ");
  const StandingState start{-10, -10, 1, 1, 6};
  EXPECT_EQ(Describe(game().State()), Describe(start));
  EXPECT_EQ(game().Screen(), VoskarPreview(start));
  // The count starts again: one step and back, then the way out reports 152.
  game().Type("IK" + maze_harness::kCorridorsToExit);
  EXPECT_EQ(game().TextRow(12), Centred("STEPS TAKEN: 152"));
}

// The map wraps for the walls as for the view: x = -17 is x = 15, y = 16 is y = -16.
TEST_F(PlayTest, AStepAcrossTheMapsEdgeMeetsTheBlocksThere) {
  struct Case {
    const char* what;
    StandingState from, to;
  };
  const Case cases[] = {
      {"west from x = -16 into x = 15, a block on odd rows", {-16, 1, 0, 1, 12}, {-16, 1, 0, 1, 12}},
      {"east from x = 15 into x = -16, a block on even rows", {15, 0, 2, 1, 0}, {15, 0, 2, 1, 0}},
      {"north from y = 15 into y = -16, a block on even columns", {0, 15, 1, 2, 6}, {0, 15, 1, 2, 6}},
      {"south from y = -16 into y = 15, a block on odd columns", {1, -16, 1, 0, 18}, {1, -16, 1, 0, 18}},
      {"south within the cell", {1, -16, 1, 1, 18}, {1, -16, 1, 0, 18}},
      {"east through the gap at (-16, 6)", {15, 6, 2, 1, 0}, {16, 6, 0, 1, 0}},
      {"north through the gap at (10, -16)", {10, 15, 1, 2, 6}, {10, 16, 1, 0, 6}},
      {"south through it, back", {10, -16, 1, 0, 18}, {10, -17, 1, 2, 18}},
  };
  Game& wrap = GameOf(Mazes()[2]);
  wrap.Play();
  for (const Case& c : cases) {
    ASSERT_EQ(voskar::maps::CellAt(MapOf(Mazes()[2]), c.from.mapx, c.from.mapy), 0) << c.what;
    wrap.Show(c.from);
    wrap.Type("I");
    ASSERT_EQ(wrap.error(), "") << c.what;
    EXPECT_EQ(Describe(wrap.State()), Describe(c.to)) << c.what;
  }
}

TEST_F(PlayTest, TheBuiltInMazeHasNoExitAndSolidWalls) {
  // 200 steps towards -y from the start end at the room's wall at y = -5, with no message.
  Game& builtIn = GameOf(Mazes()[0]);
  builtIn.Play();
  builtIn.Type(std::string(12, 'J') + std::string(200, 'I'));
  ASSERT_EQ(builtIn.error(), "");
  EXPECT_EQ(Describe(builtIn.State()), Describe({2, -4, 2, 0, 18}));
  EXPECT_EQ(builtIn.Screen().find('?'), std::string::npos) << builtIn.Screen();
  EXPECT_EQ(builtIn.Peek(kBorder), kRed);
}

}  // namespace
}  // namespace maze_test
