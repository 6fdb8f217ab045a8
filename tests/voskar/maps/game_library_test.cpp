// MAP.LIB: the game's levels (maps, starts, exits, names) and colours as KELDRA source.
#include <gtest/gtest.h>

#include <string>

#include "c64/screen/colours.h"
#include "voskar/maps/game_library.h"

namespace voskar::maps {
namespace {

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string OneLevel(const MazeMap& map, const std::string& name, const std::string& from) {
  return FormatGameLibrary({{&map, name, from}});
}

TEST(GameLibraryTest, TheBuiltInMapInVoskarsLayout) {
  const std::string lib = OneLevel(BuiltInMap(), "the built-in maze", "the built-in map");
  EXPECT_TRUE(Holds(lib, "written by voskar --write-map-lib from\n   the built-in map\n")) << lib;
  // Row 20 (y = 4): the room's far wall from column 12 on, as VOSKAR's array holds it.
  EXPECT_TRUE(Holds(lib, "\n        0 0 0 0 0 0 0 0 0 0 0 0 8 1 8 1 8 1 8 1 8 0 0 0 0 0 0 0 0 0 0 0   ; y = 4\n"))
      << lib;
  EXPECT_TRUE(Holds(lib, "\nDATA maze_maps\n; level 1\n        0 0 0")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB level_count          = $01     ; the levels, played in order\n")) << lib;
  // Start (2, 1), sub-square (2, 0), heading 6; no exit.
  EXPECT_TRUE(Holds(lib, "\nDATA levels\n        $02 $01 $02 $00 $06 $FF $FF $00   ; 1: the built-in map\nENDD\n"))
      << lib;
}

TEST(GameLibraryTest, NegativeCoordinatesAndTheExitAsBytes) {
  MazeMap map;
  map.start = {{-16, -1}, 23, 1, 2};
  map.hasExit = true;
  map.exit = {15, -16};
  const std::string lib = OneLevel(map, "m", "m.map");
  EXPECT_TRUE(Holds(lib, "        $F0 $FF $01 $02 $17 $1F $00 $00   ; 1: m.map\n")) << lib;
}

TEST(GameLibraryTest, LevelsInTheOrderGivenWithTheirNames) {
  MazeMap first, second;
  first.start = {{0, 0}, 6, 1, 1};
  second.start = {{3, -2}, 0, 2, 2};
  second.hasExit = true;
  second.exit = {4, 4};
  second.cells[0][0] = 5;
  const std::string lib = FormatGameLibrary({{&first, "Room one", "a.map"}, {&second, "the 2nd", "b.map"}});
  EXPECT_TRUE(Holds(lib, "CONSTB level_count          = $02")) << lib;
  EXPECT_TRUE(Holds(lib, "   a.map\n   b.map\n")) << lib;
  EXPECT_TRUE(Holds(lib,
                    "\nDATA levels\n"
                    "        $00 $00 $01 $01 $06 $FF $FF $00   ; 1: a.map\n"
                    "        $03 $FE $02 $02 $00 $14 $14 $00   ; 2: b.map\nENDD\n"))
      << lib;
  EXPECT_TRUE(Holds(lib,
                    "\nDATA level_names\n"
                    "        18 15 15 13 32 15 14 5 $FF   ; 1: ROOM ONE\n"
                    "        20 8 5 32 50 14 4 $FF   ; 2: THE 2ND\nENDD\n"))
      << lib;
  // The second map follows the first, 1024 bytes on: its first row holds the block.
  EXPECT_TRUE(Holds(lib, "; level 2\n        5 0 0")) << lib;
}

TEST(GameLibraryTest, ColoursComeFromTheKitsTable) {
  const std::string lib = OneLevel(BuiltInMap(), "x", "x");
  std::string row = "\n       ";
  for (int i = 0; i < 16; ++i) row += " " + std::to_string(c64::kVoskarToC64[i]);
  EXPECT_TRUE(Holds(lib, "DATA c64_colours") && Holds(lib, row + "\nENDD\n")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB floor_colour         = $0F")) << lib;  // light grey
}

TEST(GameLibraryTest, ANameCannotEndTheHeadingComment) {
  const std::string lib = OneLevel(BuiltInMap(), "odd-;name", "odd-;name.map");
  EXPECT_TRUE(Holds(lib, "from\n   odd\n   Edit the map files")) << lib;
  EXPECT_TRUE(Holds(lib, "$FF   ; 1: ODD\n")) << lib;
}

TEST(GameLibraryTest, ALevelIsNamedByItsMapOrItsFile) {
  MazeMap named;
  named.name = "The Pillars";
  const MazeMap unnamed;
  struct Case {
    const MazeMap* map;
    const char* file;
    const char* name;
  };
  const Case cases[] = {
      {&named, "maps/room.map", "The Pillars"},
      {&unnamed, "maps/corridors.map", "corridors"},
      {&unnamed, "C:\\maps\\hall.MAP", "hall"},
      {&unnamed, "no.extension/maze", "maze"},
      {&unnamed, ".map", ".map"},
      {&unnamed, "", "the built-in maze"},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelName(*c.map, c.file), c.name) << c.file;
}

TEST(GameLibraryTest, NamesInTheC64sScreenCodes) {
  const struct {
    const char* text;
    std::vector<int> codes;
  } cases[] = {
      {"AZ az", {1, 26, 32, 1, 26}},
      {"@[]", {0, 27, 29}},
      {"0 9!?", {48, 32, 57, 33, 63}},
      {"~{\t", {63, 63, 63}},  // no such character on the C64's screen: shown as "?"
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenCodes(c.text), c.codes) << c.text;
}

}  // namespace
}  // namespace voskar::maps
