// The designer's map editing: map mode's keys and cursor, the mouse on the map panel, undo and
// redo, saving with a name asked for, the view following every edit, solid walls, and what the
// map panel and the title show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "designer_fixture.h"
#include "test_files.h"
#include "voskar/designer/c64_panel.h"
#include "voskar/designer/designer.h"
#include "voskar/designer/map_mode.h"
#include "voskar/designer/map_panel.h"
#include "voskar/designer/preview.h"
#include "voskar/editor/map_edit.h"
#include "voskar/graphics/console.h"
#include "voskar/graphics/map_panel.h"
#include "voskar/graphics/panel.h"
#include "voskar/graphics/scripted_keys.h"
#include "voskar/graphics/window_layout.h"
#include "voskar/maps/map_file.h"
#include "voskar/maze/map.h"
#include "voskar/maze/settings.h"

using namespace voskar;
using voskar_test::DesignerTest;

namespace {

namespace gfx = voskar::graphics;
using maps::MapCell;

// Types a key script (keys and \m{...} mouse escapes) at the designer, as its loop does but
// without drawing.
void Type(const std::string& script) {
  std::vector<gfx::ScriptInput> inputs;
  std::string error;
  ASSERT_TRUE(gfx::ParseInputScript(script, inputs, error)) << error;
  gfx::UseScriptedInputs(inputs);
  for (int key = gfx::ReadKey(); key != gfx::kNoMoreKeys; key = gfx::ReadKey()) ApplyKey(key);
}

// One raw mouse event on a map cell's middle.
void Mouse(gfx::MouseAction action, int button, MapCell cell) {
  const gfx::PanelPoint point = gfx::MapCellPoint(cell.x + 16, 15 - cell.y, 1, 1);
  gfx::SetLastMouse({action, button, point.x + gfx::kMapPanelX, point.y});
  ApplyKey(gfx::kKeyMouse);
}

int8_t Cell(int x, int y) { return GetMap(int16_t(x), int16_t(y)); }

std::string Row(int y, int x0, int x1) {
  std::string row;
  for (int x = x0; x <= x1; ++x) row += ".123456789ABCDEF"[Cell(x, y) & 15];
  return row;
}

TEST_F(DesignerTest, MapModeMovesACursorAndPaintsAtIt) {
  Type("m");
  ASSERT_TRUE(MapMode().active);
  EXPECT_EQ(MapMode().cursor, (MapCell{2, 1})) << "the cursor starts where you stand";
  Type("ijj");
  EXPECT_EQ(MapMode().cursor, (MapCell{0, 2}));
  Type(" ");
  EXPECT_EQ(Cell(0, 2), 1) << "blue until another colour is chosen";
  Type("9l lE L.L");
  EXPECT_EQ(Row(2, 0, 4), "19EE.") << "L moves, then paints; . paints floor";
  Type("x\\b");
  EXPECT_EQ(Row(2, 0, 4), "19EE.");
  Type("jx");
  EXPECT_EQ(Row(2, 0, 4), "19E..");
  Type(std::string(14, 'l'));
  EXPECT_EQ(MapMode().cursor, (MapCell{-15, 2})) << "the cursor wraps as the map does";
  // The arrow keys move the cursor as i k j l do.
  for (const int arrow : {gfx::kKeyUp, gfx::kKeyUp, gfx::kKeyLeft, gfx::kKeyDown, gfx::kKeyRight, gfx::kKeyRight}) {
    ApplyKey(arrow);
  }
  EXPECT_EQ(MapMode().cursor, (MapCell{-14, 3}));
  // The designer's keys mean nothing in map mode; m leaves it.
  const wcoor scale = Scale;
  Type("sSvVaA");
  EXPECT_EQ(Scale, scale);
  EXPECT_EQ((std::vector<int>{mapx, mapy, FSmlX, FSmlY, FRot}), (std::vector<int>{2, 1, 2, 0, 6}));
  Type("ms");
  EXPECT_FALSE(MapMode().active);
  EXPECT_EQ(Scale, scale + 30);
}

TEST_F(DesignerTest, MapModeSetsTheStartAndTheExitAndEmptiesTheMap) {
  Type("mjjjs");
  EXPECT_EQ(editor::Edited().map.start.cell, (MapCell{-1, 1}));
  EXPECT_EQ(editor::Edited().map.start.heading, 6) << "the start keeps its heading and sub-square";
  EXPECT_EQ(editor::Edited().map.start.subX, 2);
  Type("rrrR");
  EXPECT_EQ(editor::Edited().map.start.heading, 8);
  Type("e");
  ASSERT_TRUE(editor::Edited().map.hasExit);
  EXPECT_EQ(editor::Edited().map.exit, (MapCell{-1, 1}));
  Type("e");
  EXPECT_FALSE(editor::Edited().map.hasExit) << "e on the exit takes it away";
  Type("kkg");
  EXPECT_EQ((std::vector<int>{mapx, mapy}), (std::vector<int>{-1, -1})) << "g: you stand in the cursor's cell";
  FRot = 27;
  FSmlX = 4;
  Type("S");
  const maps::MapStart& start = editor::Edited().map.start;
  EXPECT_EQ((std::vector<int>{start.cell.x, start.cell.y, start.heading, start.subX, start.subY}),
            (std::vector<int>{-1, -1, 3, 1, 0}))
      << "where you stand, wrapped into the map's ranges";
  Type("N");
  EXPECT_EQ(CurrentMap().cells, maps::MapCells{});
  EXPECT_FALSE(editor::Edited().hasStart);
  EXPECT_EQ(gfx::PanelNote(), "the map emptied: no blocks, no start, no exit");
  Type("rR");
  EXPECT_FALSE(editor::Edited().hasStart) << "no start to turn";
}

TEST_F(DesignerTest, TheMousePaintsLinesAndTheOtherButtonClears) {
  Type("\\m{-5,10 5,10}");
  EXPECT_EQ(Row(10, -6, 6), ".11111111111.") << "every cell between the places the pointer was seen";
  Type("\\m{A}\\m{-3,6 3,12}");
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(Cell(-3 + i, 6 + i), 10) << i;
  EXPECT_EQ(Row(10, -6, 6), ".111111A1111.");
  Type("\\M{-1,10 1,10}");
  EXPECT_EQ(Row(10, -6, 6), ".1111...1111.");
  // A drag that leaves the map paints nothing outside it and goes on where it comes back.
  Type("\\m{7}\\m{14,-10 2}\\m{-16,-14 start -10,-14 -11,-14}");
  EXPECT_EQ(Cell(14, -10), 7);
  EXPECT_EQ(Row(-14, -16, -10), "7....77");
  EXPECT_EQ(MapMode().tool, gfx::MapTool::kPaint) << "a drag over the tools chooses none";
  // Each drag is one step back.
  Type("\\x1a");
  EXPECT_EQ(Row(-14, -16, -10), ".......");
  EXPECT_EQ(gfx::PanelNote(), "undone");
  Type("\\x1a\\x1a");
  EXPECT_EQ(Cell(14, -10), 0);
  EXPECT_EQ(Row(10, -6, 6), ".111111A1111.");
  Type("\\x19");
  EXPECT_EQ(Row(10, -6, 6), ".1111...1111.");
  EXPECT_EQ(gfx::PanelNote(), "redone");
}

TEST_F(DesignerTest, ASecondButtonDuringADragIsIgnored) {
  Mouse(gfx::MouseAction::kPress, gfx::kLeftButton, {0, 12});
  Mouse(gfx::MouseAction::kPress, gfx::kRightButton, {0, 12});
  Mouse(gfx::MouseAction::kMove, gfx::kRightButton, {3, 12});
  Mouse(gfx::MouseAction::kRelease, gfx::kRightButton, {3, 12});
  Mouse(gfx::MouseAction::kMove, gfx::kLeftButton, {2, 12});
  Mouse(gfx::MouseAction::kRelease, gfx::kLeftButton, {2, 12});
  EXPECT_EQ(Row(12, -1, 4), ".111..");
  // A release that went elsewhere: the next press of that button starts a drag of its own.
  Mouse(gfx::MouseAction::kPress, gfx::kLeftButton, {0, 13});
  Mouse(gfx::MouseAction::kPress, gfx::kLeftButton, {4, 13});
  Mouse(gfx::MouseAction::kMove, gfx::kLeftButton, {5, 13});
  Mouse(gfx::MouseAction::kRelease, gfx::kLeftButton, {5, 13});
  EXPECT_EQ(Row(13, -1, 6), ".1...11.");
  Type("\\x1a");
  EXPECT_EQ(Row(13, -1, 6), ".1......") << "two drags, two steps back";
}

TEST_F(DesignerTest, TheStartToolPlacesTheStartAndADragTurnsIt) {
  Type("\\m{start}\\m{-8,9:0,2}");
  const maps::MapStart& start = editor::Edited().map.start;
  EXPECT_EQ((std::vector<int>{start.cell.x, start.cell.y, start.subX, start.subY, start.heading}),
            (std::vector<int>{-8, 9, 0, 2, 6}));
  Type("\\m{-8,9:0,2 -12,9}");
  EXPECT_EQ(start.heading, 12) << "dragged towards -x";
  Type("\\m{-8,9 -5,6}");
  EXPECT_EQ(start.heading, 21) << "towards +x, -y";
  Type("\\M{0,0}");
  EXPECT_FALSE(editor::Edited().hasStart);
  Type("\\m{exit}\\m{6,6 7,6}");
  EXPECT_EQ(editor::Edited().map.exit, (MapCell{7, 6}));
  Type("\\M{-16,-16}");
  EXPECT_FALSE(editor::Edited().map.hasExit);
  EXPECT_EQ(Cell(6, 6) + Cell(7, 6) + Cell(-16, -16) + Cell(0, 0), 0) << "the tools paint nothing";
  Type("\\m{3}\\m{0,0}");
  EXPECT_EQ(Cell(0, 0), 3) << "a colour takes the paint tool again";
}

TEST_F(DesignerTest, HeadingOfADragIsTheNearestOfTheTwentyFour) {
  struct Case { int dx, dy, heading; };
  const Case cases[] = {{10, 0, 0}, {0, 10, 6}, {-10, 0, 12}, {0, -10, 18}, {10, 10, 3},
                        {5, 2, 1},  {2, 5, 5},  {-3, -9, 17}, {9, -1, 0},   {10, -3, 23}};
  for (const Case& c : cases) EXPECT_EQ(HeadingOfDirection(c.dx, c.dy), c.heading) << c.dx << ", " << c.dy;
}

// With no file the name is asked for on the note; Esc or no name saves nothing.
TEST_F(DesignerTest, SavingAsksForANameWhenTheMapHasNoFile) {
  Type("\\x13\\e");
  EXPECT_EQ(gfx::PanelNote(), "map not saved");
  EXPECT_EQ(editor::MapFile(), "");
  Type("m\\x13ab\\bnew.map\\n");
  EXPECT_EQ(gfx::PanelNote(), "anew.map saved");
  EXPECT_EQ(editor::MapFile(), "anew.map");
  EXPECT_TRUE(std::filesystem::exists(Path("anew.map")));
  Type("N\\x13");
  EXPECT_EQ(gfx::PanelNote(), "map NOT saved: the map has no start");
  Type("\\x1a\\x12");
  EXPECT_EQ(gfx::PanelNote(), "anew.map read again");
  EXPECT_FALSE(editor::Unsaved());
}

TEST_F(DesignerTest, TheViewAndTheC64PanelFollowEveryEdit) {
  ShowC64View();
  const std::string before = voskar_test::CellArt();
  const gfx::C64Cells cells = C64CellsNow();
  Type("\\m{E}\\m{2,2}");  // yellow, straight ahead of the start
  ShowC64View();
  const std::string after = voskar_test::CellArt();
  EXPECT_NE(after, before);
  EXPECT_NE(after.find('E'), std::string::npos) << after;
  EXPECT_NE(C64CellsNow(), cells);
  Type("\\x1a");
  ShowC64View();
  EXPECT_EQ(voskar_test::CellArt(), before);
}

struct Position {
  int16_t mapx, mapy, subX, subY;
};

// Solid walls refuse the step keys' steps into a block and the diagonal ones past two blocks
// meeting at a corner; the position stays and the note says so.
TEST_F(DesignerTest, SolidWallsRefuseEveryStepKeyIntoABlock) {
  Type("b");
  ASSERT_EQ(SolidWalls, 1);
  EXPECT_EQ(gfx::PanelNote(), "walls solid: a step into a block is refused, as in the game");
  // The room's wall along y = 4, the viewer in (2, 3) at the top of the cell.
  struct Case { const char* what; int16_t heading; const char* keys; bool refused; };
  const Case cases[] = {
      {"i into the wall", 6, "i", true},        {"k away from it", 18, "k", true},
      {"I up into it", 0, "I", true},           {"l sideways at heading 0", 0, "l", true},
      {"j at heading 12: +y, into it", 12, "j", true}, {"l at heading 12: -y", 12, "l", false},
      {"K down", 6, "K", false},
      {"L along the wall", 6, "L", false},     {"i diagonal past one block", 3, "i", true},
  };
  for (const Case& c : cases) {
    mapx = 2, mapy = 3, FSmlX = 1, FSmlY = 2, FRot = c.heading;
    Type(c.keys);
    const bool stayed = mapx == 2 && mapy == 3 && FSmlX == 1 && FSmlY == 2;
    EXPECT_EQ(stayed, c.refused) << c.what;
    EXPECT_EQ(gfx::PanelNote(), c.refused ? "step refused: a block is in the way" : "") << c.what;
  }
  // Corners: (4, 4) and (4, -5) are blocks; from (3, 3) north-east is (4, 4) itself: refused.
  // From (-3, 3) towards (-4, 4): both cells beside the corner, (-4, 3) and (-3, 4), are blocks.
  mapx = -3, mapy = 3, FSmlX = 0, FSmlY = 2, FRot = 9;
  Type("i");
  EXPECT_EQ((std::vector<int>{mapx, mapy}), (std::vector<int>{-3, 3}));
  Type("b");
  EXPECT_EQ(gfx::PanelNote(), "walls open: you walk through blocks");
  Type("i");
  EXPECT_EQ((std::vector<int>{mapx, mapy}), (std::vector<int>{-4, 4})) << "open walls: through the corner";
}

// The panel shows the map as seen from above (+y up the page), the viewer where the map wraps
// them to, and the cursor only in map mode.
TEST_F(DesignerTest, TheMapPanelShowsTheMapFromAboveAndKeepsTheViewerOnIt) {
  Type("\\m{C}\\m{-16,15}\\m{15,-16}");
  mapx = -14, mapy = 33, FSmlX = 0, FSmlY = 2, FRot = 29;
  const gfx::MapPanelContent panel = MapPanelNow();
  EXPECT_EQ(panel.cells[0], 12) << "(-16, 15) is the upper-left cell";
  EXPECT_EQ(panel.cells[32 * 32 - 1], 12) << "(15, -16) the lower-right one";
  for (int y = -16; y < 16; ++y) {
    for (int x = -16; x < 16; ++x) ASSERT_EQ(panel.cells[(15 - y) * 32 + x + 16], Cell(x, y)) << x << ", " << y;
  }
  EXPECT_EQ(panel.cells[(15 - 4) * 32 + 16 + 4], 8) << "(4, 4): the room's dark grey corner";
  EXPECT_TRUE(panel.player.shown);
  EXPECT_EQ((std::vector<int>{panel.player.column, panel.player.row, panel.player.heading}),
            (std::vector<int>{2, 14, 5})) << "(-14, 33) is (-14, 1) on the map";
  EXPECT_EQ(panel.status[0], "You (-14,1) heading 5   walls open");
  EXPECT_TRUE(panel.start.shown);
  EXPECT_EQ((std::vector<int>{panel.start.column, panel.start.row}), (std::vector<int>{18, 14}));
  EXPECT_FALSE(panel.exit.shown);
  EXPECT_FALSE(panel.cursor.shown);
  EXPECT_EQ(panel.caption, "Map (no file) *");
  Type("m");
  EXPECT_TRUE(MapPanelNow().cursor.shown);
  EXPECT_EQ(MapPanelNow().status[1], "MAP MODE  cursor (-14,1) holds .");
}

TEST_F(DesignerTest, TheTitleNamesTheMapsFileAndMarksUnsavedEdits) {
  ShowMapPanel();
  EXPECT_EQ(MapTitle(), "") << "the built-in maze, unedited: the title as it always was";
  EXPECT_EQ(gfx::WindowTitle("VOSKAR"), "VOSKAR");
  Type("\\m{1,1}");
  EXPECT_EQ(MapTitle(), "(no file) *");
  editor::BeginEditing(maps::BuiltInMap(), "my.map");
  EXPECT_EQ(MapTitle(), "my.map");
  Type("\\m{1,1}b");
  EXPECT_EQ(gfx::WindowTitle("VOSKAR"), "VOSKAR - my.map * - walls solid: a step into a block is refused, as in the game");
}

TEST_F(DesignerTest, TheMapLegendsFitThePanel) {
  for (const bool mapMode : {false, true}) {
    EXPECT_LE(MapLegend(mapMode).size(), size_t{gfx::kMapLegendRows});
    for (const std::string& line : MapLegend(mapMode)) EXPECT_LE(line.size(), size_t{gfx::kMapTextColumns}) << line;
  }
}

}  // namespace
