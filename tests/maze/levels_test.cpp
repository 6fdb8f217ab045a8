// A game of three levels played through: the title, each level's name, its walk to the exit,
// its steps, the total after the last, and the title again.
#include <gtest/gtest.h>

#include <string>

#include "tests/maze/harness/walks.h"
#include "tests/maze/screens.h"
#include "voskar/maps/map_file.h"
#include "voskar/maze/map.h"
#include "voskar/maze/settings.h"

namespace maze_test {
namespace {

std::string Centred(const std::string& line) {
  const size_t left = (40 - line.size()) / 2;
  return std::string(left, ' ') + line + std::string(40 - left - line.size(), ' ');
}

std::string Keys(char key, int n) { return std::string(static_cast<size_t>(n), key); }

struct Level {
  const char* mapFile;
  const char* name;
  StandingState start;
  std::string walk;  // from the start to the step onto the exit
  unsigned steps;
};

const Level kLevels[] = {
    {ROOM_MAP, "THE ROOM", {2, 1, 2, 0, 6}, Keys('J', 6) + Keys('I', 10) + Keys('J', 6) + Keys('I', 22), 32},
    {CORRIDORS_MAP, "CORRIDORS AND PILLARS", {-10, -10, 1, 1, 6}, maze_harness::kCorridorsToExit, 150},
    {GALLERY_MAP, "THE GALLERY OF COLOURS", {-9, 0, 0, 1, 0}, Keys('I', 54), 54},
};

class LevelsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    voskar::ResetSettings();
    voskar::UseMap(voskar::maps::BuiltInMap());
  }
  // The screen's rows as text, each row's line centred, others blank.
  void ExpectText(const std::vector<std::pair<int, std::string>>& lines, const char* what) {
    for (const auto& [row, line] : lines) EXPECT_EQ(game_.TextRow(row), Centred(line)) << what << ", row " << row;
  }
  Game game_{MAZE_LEVELS_PRG};
};

TEST_F(LevelsTest, TheTitleSaysTheKeysAndHowManyLevels) {
  ASSERT_EQ(game_.error(), "");
  ExpectText({{9, "FIND THE WAY OUT OF EVERY MAZE"},
              {12, "I / CRSR UP      STEP FORWARD"},
              {13, "K / CRSR DOWN    STEP BACK   "},
              {14, "J / CRSR LEFT    TURN LEFT   "},
              {15, "L / CRSR RIGHT   TURN RIGHT  "},
              {18, "3 LEVELS"},
              {21, "PRESS SPACE"}},
             "the title");
  // MAZE in letters five cells high, each row in a colour of its own.
  EXPECT_EQ(game_.TextRow(2), "        ?   ?  ???  ????? ?????         ");
  EXPECT_EQ(game_.TextRow(6), "        ?   ? ?   ? ????? ?????         ");
  EXPECT_EQ(game_.Peek(0xD800 + 2 * 40 + 8), 10) << "light red";
  EXPECT_EQ(game_.Peek(0xD800 + 6 * 40 + 8), 14) << "light blue";
}

TEST_F(LevelsTest, EachLevelInTurnThenTheTotalThenTheTitle) {
  ASSERT_EQ(game_.error(), "");
  for (int round = 0; round < 2; ++round) {
    game_.Type(" ");
    unsigned total = 0;
    for (size_t i = 0; i < std::size(kLevels); ++i) {
      const Level& level = kLevels[i];
      const std::string number = "LEVEL " + std::to_string(i + 1) + " OF 3";
      ExpectText({{9, number}, {12, level.name}, {15, "PRESS SPACE"}}, number.c_str());
      game_.Type("IJ\x91");  // the walking keys do not go on
      ExpectText({{9, number}}, "a walking key at the level's name");
      game_.Type(" ");
      voskar::maps::MazeMap map;
      std::string message;
      ASSERT_TRUE(voskar::maps::ReadMapFile(level.mapFile, map, message)) << message;
      voskar::UseMap(map);
      EXPECT_EQ(Describe(game_.State()), Describe(level.start)) << level.name;
      EXPECT_EQ(game_.Screen(), VoskarPreview(level.start)) << level.name << ": the start";
      EXPECT_EQ(game_.Peek(kLevelAddress), i);
      game_.Type(level.walk);
      ASSERT_EQ(game_.error(), "") << level.name;
      total += level.steps;
      const bool last = i + 1 == std::size(kLevels);
      ExpectText({{9, "YOU FOUND THE EXIT!"}, {12, "STEPS TAKEN: " + std::to_string(level.steps)}}, level.name);
      if (last) {
        ExpectText({{14, "TOTAL STEPS: " + std::to_string(total)}, {17, "PRESS SPACE TO PLAY AGAIN"}}, level.name);
      } else {
        ExpectText({{14, ""}, {17, "PRESS SPACE FOR THE NEXT LEVEL"}}, level.name);
      }
      EXPECT_EQ(game_.Peek(kTotalStepsAddress) | game_.Peek(kTotalStepsAddress + 1) << 8, total);
      game_.Type(" ");
    }
    ExpectText({{18, "3 LEVELS"}, {21, "PRESS SPACE"}}, "the title again");
  }
}

}  // namespace
}  // namespace maze_test
