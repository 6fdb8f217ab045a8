// The game's colours on the C64 screen against C64 colour numbers written out here, apart from
// the kit's table: the game built on maps/colours.map, one block of each VOSKAR colour 1 to F,
// and each block looked at from the cell in front of it.
#include <gtest/gtest.h>

#include <string>

#include "tests/maze/screens.h"

namespace maze_test {
namespace {

struct BlockColour {
  const char* voskar;  // the colour's name in VOSKAR's (EGA) palette
  char c64;            // the C64 colour number the game paints it in, as the screen text shows it
};

// VOSKAR colour 1 to F: the C64 colour the manual's table gives for each.
const BlockColour kBlockColours[15] = {
    {"blue", '6'},           {"green", '5'},        {"cyan", '3'},       {"red", '2'},
    {"magenta", '4'},        {"brown", '8'},        {"light grey", 'F'}, {"dark grey", 'B'},
    {"light blue", 'E'},     {"light green", 'D'},  {"light cyan", '3'}, {"light red", 'A'},
    {"light magenta", 'E'},  {"yellow", '7'},       {"white", '1'},
};

TEST(GameColours, EachBlockShowsInTheC64ColourOfItsVoskarColour) {
  Game game(MAZE_COLOURS_PRG);
  ASSERT_EQ(game.error(), "") << MAZE_COLOURS_PRG;
  game.Play();
  for (int colour = 1; colour <= 15; ++colour) {
    const BlockColour& want = kBlockColours[colour - 1];
    // The block stands at (2 * colour - 16, 0); the player one cell south, facing north.
    const StandingState state{static_cast<int16_t>(2 * colour - 16), -1, 1, 1, 6};
    game.Show(state);
    ASSERT_EQ(game.error(), "") << Describe(state);
    // The face fills the middle of the screen: the middle row's cells 10 to 29 are all of it.
    const std::string middle = game.Screen().substr(12 * 41 + 10, 20);
    EXPECT_EQ(middle, std::string(20, want.c64)) << "VOSKAR colour " << colour << " (" << want.voskar
                                                 << "):\n" << game.Screen();
  }
}

}  // namespace
}  // namespace maze_test
