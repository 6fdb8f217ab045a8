// MAP.LIB: the game's map, start, exit and colours as KELDRA source.
#include <gtest/gtest.h>

#include <string>

#include "c64/screen/colours.h"
#include "voskar/maps/game_library.h"

namespace voskar::maps {
namespace {

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(GameLibraryTest, TheBuiltInMapInVoskarsLayout) {
  const std::string lib = FormatGameLibrary(BuiltInMap(), "the built-in map");
  EXPECT_TRUE(Holds(lib, "   the built-in map. Edit the map file")) << lib;
  // Row 20 (y = 4): the room's far wall from column 12 on, as VOSKAR's array holds it.
  EXPECT_TRUE(Holds(lib, "\n        0 0 0 0 0 0 0 0 0 0 0 0 8 1 8 1 8 1 8 1 8 0 0 0 0 0 0 0 0 0 0 0   ; y = 4\n"))
      << lib;
  EXPECT_TRUE(Holds(lib, "\nDATA maze_map\n        0 0 0")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB start_x              = $02     ; the start cell, map x = 2\n")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB start_heading        = $06")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB exit_column          = $FF     ; no exit: $FF is no index\n")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB exit_row             = $FF")) << lib;
}

TEST(GameLibraryTest, NegativeCoordinatesAndTheExitAsBytes) {
  MazeMap map;
  map.start = {{-16, -1}, 23, 1, 2};
  map.hasExit = true;
  map.exit = {15, -16};
  const std::string lib = FormatGameLibrary(map, "m.map");
  EXPECT_TRUE(Holds(lib, "CONSTB start_x              = $F0")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB start_y              = $FF")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB start_sub_x          = $01")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB start_sub_y          = $02")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB start_heading        = $17")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB exit_column          = $1F")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB exit_row             = $00")) << lib;
}

TEST(GameLibraryTest, ColoursComeFromTheKitsTable) {
  const std::string lib = FormatGameLibrary(BuiltInMap(), "x");
  std::string row = "\n       ";
  for (int i = 0; i < 16; ++i) row += " " + std::to_string(c64::kVoskarToC64[i]);
  EXPECT_TRUE(Holds(lib, "DATA c64_colours") && Holds(lib, row + "\nENDD\n")) << lib;
  EXPECT_TRUE(Holds(lib, "CONSTB floor_colour         = $0F")) << lib;  // light grey
}

TEST(GameLibraryTest, ANameCannotEndTheHeadingComment) {
  const std::string lib = FormatGameLibrary(BuiltInMap(), "odd-;name.map");
  EXPECT_TRUE(Holds(lib, "   odd. Edit the map file")) << lib;
}

}  // namespace
}  // namespace voskar::maps
