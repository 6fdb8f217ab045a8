// The emulated screen on the framebuffer: cell geometry, the frame and grid, cells off the
// screen, the four sweeps with clipping, rounding, outlines and floor marks.
#include <gtest/gtest.h>
#include <string>

#include "tests/voskar/designer/designer_fixture.h"
#include "tests/voskar/graphics/screen_art.h"
#include "voskar/graphics/draw.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"
#include "voskar/screen/c64_screen.h"
#include "voskar/screen/wall_drawing.h"

using namespace voskar;
using voskar::graphics::screen_art::ScreenArt;
using voskar_test::CellArt;
using voskar_test::DesignerTest;
using voskar_test::Poly;
using voskar_test::RowArt;

namespace {

namespace gfx = voskar::graphics;

// The cell art of the cleared emulated screen.
std::string EmptyCells() {
  std::string art;
  for (int y = 0; y < 25; ++y) art += std::string(40, '.') + "\n";
  return art;
}

// The cell art with the cells of columns x0..x1, rows y0..y1 set to `color`.
std::string WithBox(std::string art, int x0, int x1, int y0, int y1, char color) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) art[y * 41 + x] = color;
  }
  return art;
}

int PaintedInColumn(int16_t x) {
  int count = 0;
  for (int16_t y = 0; y < 25; ++y) count += C64GetPixel(x, y) != 0;
  return count;
}

// The colour of the pixel at the centre of cell (x, y), where outlines pass.
int CentrePixel(int x, int y) { return gfx::GetPixel(int16_t(183 + 7 * x), int16_t(93 + 9 * y)); }

TEST_F(DesignerTest, ClearScrDrawsFrameGridAndBlackCells) {
  EXPECT_EQ(CellArt(), EmptyCells());
  EXPECT_EQ(gfx::GetColor(), 8);
  // Top-left corner: four white frame pixels outside the dark grey grid, then cell (0, 0).
  EXPECT_EQ(ScreenArt(174, 84, 183, 91),
            "..........\n"
            "..FFFFFFFF\n"
            "..FFFFFFFF\n"
            "..FFFFFFFF\n"
            "..FFFFFFFF\n"
            "..FFFF8888\n"
            "..FFFF8...\n"
            "..FFFF8...\n");
  // Bottom-right corner: the last grid lines at 460 and 314, the frame from 461 and 315.
  EXPECT_EQ(ScreenArt(458, 312, 467, 321),
            "..8FFFFF..\n"
            "..8FFFFF..\n"
            "888FFFFF..\n"
            "FFFFFFFF..\n"
            "FFFFFFFF..\n"
            "FFFFFFFF..\n"
            "FFFFFFFF..\n"
            "FFFFFFFF..\n"
            "..........\n"
            "..........\n");
  const struct { int16_t x, y; int color; const char* what; } grid[] = {
      {320, 100, 8, "vertical line 20"},        {327, 100, 7, "vertical line 21"},
      {334, 100, 8, "vertical line 22"},        {200, 197, 8, "horizontal line 12"},
      {200, 206, 7, "horizontal line 13"},      {327, 98, 8, "line 21 under line 1"},
      {327, 206, 7, "line 21 under the horizon"}, {320, 206, 7, "line 20 under the horizon"},
  };
  for (const auto& g : grid) EXPECT_EQ(gfx::GetPixel(g.x, g.y), g.color) << g.what;
}

TEST_F(DesignerTest, PutPixelFillsTheBarInsideTheCellAndGetPixelReadsIt) {
  C64PutPixel(3, 4, 12);
  EXPECT_EQ(ScreenArt(201, 125, 208, 134),
            "88888888\n"
            "8CCCCCC8\n"
            "8CCCCCC8\n"
            "8CCCCCC8\n"
            "8CCCCCC8\n"
            "8CCCCCC8\n"
            "8CCCCCC8\n"
            "8CCCCCC8\n"
            "8CCCCCC8\n"
            "88888888\n");
  EXPECT_EQ(C64GetPixel(3, 4), 12);
  EXPECT_EQ(C64GetPixel(4, 4), 0);
  C64PutPixel(39, 24, -1);  // colours keep their low four bits
  EXPECT_EQ(C64GetPixel(39, 24), 15);
}

// The painted colours are the cells as the C64 shows them: a clear empties them, also when it
// copies the cleared screen instead of drawing it, and outlines drawn over cells leave them be.
TEST_F(DesignerTest, PaintedColoursFollowPaintAndClearButNotOutlines) {
  auto paintedArt = [] {
    std::string art;
    for (int16_t y = 0; y < 25; ++y) {
      for (int16_t x = 0; x < 40; ++x) art += C64PaintedColour(x, y) ? "0123456789ABCDEF"[C64PaintedColour(x, y)] : '.';
      art += "\n";
    }
    return art;
  };
  for (int clear = 0; clear < 3; ++clear) {
    SCOPED_TRACE("clear " + std::to_string(clear));
    C64ClearScr();
    EXPECT_EQ(paintedArt(), EmptyCells());
    DrawItNormal(Poly(5, 0, 3, 10, 1), 9);
    EXPECT_EQ(paintedArt(), WithBox(EmptyCells(), 10, 13, 8, 17, '9'));
    EXPECT_EQ(paintedArt(), CellArt());
  }
  gfx::SetColor(15);
  C64MoveTo(0, 0);
  C64LineTo(39, 24);
  EXPECT_EQ(paintedArt(), WithBox(EmptyCells(), 10, 13, 8, 17, '9'));
  EXPECT_EQ(C64PaintedColour(-1, 0), 0);
  EXPECT_EQ(C64PaintedColour(40, 24), 0);
}

TEST_F(DesignerTest, CellsOffTheScreenAreCheckerboardedAndReadAsZero) {
  C64PutPixel(-1, 0, 4);
  EXPECT_EQ(ScreenArt(173, 89, 180, 98),
            "...FFFF8\n"
            ".4.4.4.8\n"
            "..4.4.48\n"
            ".4.4.4.8\n"
            "..4.4.48\n"
            ".4.4.4.8\n"
            "..4.4.48\n"
            ".4.4.4.8\n"
            "..4.4.48\n"
            "...FFFF8\n");
  C64PutPixel(40, 12, 4);
  C64PutPixel(-1, 12, 4);
  EXPECT_EQ(RowArt(-2, 41, 12), ".#" + std::string(40, '.') + "#.");
  EXPECT_EQ(C64GetPixel(40, 12), 0);
  EXPECT_EQ(C64GetPixel(-1, 12), 0);
  EXPECT_EQ(C64GetPixel(0, 25), 0);
  EXPECT_EQ(C64GetPixel(0, -1), 0);
}

TEST_F(DesignerTest, PolygonOnAnEmptyScreenPaintsItsColumnsAboutTheHorizon) {
  DrawItNormal(Poly(5, 0, 3, 10, 1), 2);
  EXPECT_EQ(CellArt(), WithBox(EmptyCells(), 10, 13, 8, 17, '2'));
}

TEST_F(DesignerTest, SweepsStartOnTheScreenAndRunOffItOnlyWithoutClipping) {
  const struct {
    const char* what;
    int16_t X, W, Dir, clipping;
    std::string row12;  // cells -3..44 of row 12
  } cases[] = {
      {"Dir 1 from the left edge", -3, 5, 1, 1, "...111" + std::string(42, '.')},
      {"Dir 0 from the left edge", 2, 5, 0, 1, "...111" + std::string(42, '.')},
      {"Dir 0 from the right edge", 42, 5, 0, 1, std::string(40, '.') + "111" + std::string(5, '.')},
      {"Dir 1 to the right edge", 38, 4, 1, 1, std::string(41, '.') + "11" + std::string(5, '.')},
      {"Dir 1 off the right edge, unclipped", 38, 4, 1, 0,
       std::string(41, '.') + "11###" + std::string(2, '.')},
      {"Dir 0 off the left edge, unclipped", 1, 4, 0, 0, "###11" + std::string(43, '.')},
      {"Dir 1 across both edges", -2, 45, 1, 1, "..." + std::string(40, '1') + "####."},
      {"Dir 0 across both edges", 42, 45, 0, 1, "..." + std::string(40, '1') + "###.."},
      {"wholly off the left", -10, 3, 0, 1, std::string(48, '.')},
      {"wholly off the right", 45, 3, 1, 1, std::string(48, '.')},
  };
  for (const auto& c : cases) {
    gfx::ResetGraphics();
    C64ClearScr();
    clipping = c.clipping;
    _DrawItNormal(Poly(1, 0, c.W, c.X, c.Dir), 1);
    EXPECT_EQ(RowArt(-3, 44, 12), c.row12) << c.what;
  }
}

// The half-height of every column from x0 to x1, as digits: "." for none, 1 for one cell.
std::string HalfHeights(int16_t x0, int16_t x1) {
  std::string heights;
  for (int16_t x = x0; x <= x1; ++x) {
    const int cells = PaintedInColumn(x);
    heights += cells == 0 ? '.' : char('0' + (cells + 1) / 2);
  }
  return heights;
}

TEST_F(DesignerTest, EachSweepSkipsClipColumnsAtItsStartAndStopsAtAPaintedColumn) {
  // A = 4, C = 2, W = 4: half-heights 4, 4, 3, 3, 2 for cc = 0..4 (rounding on), whichever
  // way a sweep runs. The A sweeps cover columns 6..10, the B sweeps 10..14.
  using Sweep = void (*)(TC64Poly, int16_t, int16_t);
  const struct {
    const char* what;
    Sweep sweep;
    int16_t X, Dir, clipping, blocker;  // blocker: a column painted beforehand, or -1
    std::string heights;                 // columns 5..15
  } cases[] = {
      {"AL, unclipped", DrawPolyAL, 10, 0, 0, -1, ".2334......"},
      {"AR, unclipped", DrawPolyAR, 10, 0, 0, -1, "..3344....."},
      {"BL, unclipped", DrawPolyBL, 10, 1, 0, -1, ".....4433.."},
      {"BR, unclipped", DrawPolyBR, 10, 1, 0, -1, "......4332."},
      {"AL stops leftwards", DrawPolyAL, 10, 0, 1, 8, "...14......"},
      {"AR stops rightwards", DrawPolyAR, 10, 0, 1, 8, "..31......."},
      {"BL stops leftwards", DrawPolyBL, 10, 1, 1, 12, ".......13.."},
      {"BR stops rightwards", DrawPolyBR, 10, 1, 1, 12, "......41..."},
      {"AL blocked on its first column", DrawPolyAL, 10, 0, 1, 9, "....1......"},
  };
  for (const auto& c : cases) {
    gfx::ResetGraphics();
    C64ClearScr();
    clipping = c.clipping;
    if (c.blocker >= 0) C64PutPixel(c.blocker, 12, 9);  // one cell: "1" in the art
    c.sweep(Poly(4, 2, 4, c.X, c.Dir), 1, 3);
    EXPECT_EQ(HalfHeights(5, 15), c.heights) << c.what;
  }
}

TEST_F(DesignerTest, AFloorMarkOnTheHorizonBlocksLaterWalls) {
  DrawFloorGrid(Poly(0, 0, 2, 10, 1), 7);  // half-height 0: marks on row 12, columns 10..12
  EXPECT_EQ(RowArt(9, 13, 12), ".777.");
  DrawItNormal(Poly(3, 0, 6, 8, 1), 2);    // columns 8..14, stopped at column 10
  EXPECT_EQ(HalfHeights(7, 15), ".33111...");
  EXPECT_EQ(RowArt(7, 15, 12), ".22777...");
}

TEST_F(DesignerTest, ClippedPolygonBehindAPaintedNearEndIsDrawnFromItsFarEnd) {
  C64PutPixel(20, 12, 9);  // the near end's cell
  C64PutPixel(18, 12, 9);
  DrawItNormal(Poly(3, 0, 5, 20, 0), 2);  // columns 15..20
  std::string expected = WithBox(EmptyCells(), 15, 17, 10, 15, '2');
  expected[12 * 41 + 18] = expected[12 * 41 + 20] = '9';
  EXPECT_EQ(CellArt(), expected);
}

TEST_F(DesignerTest, ClippedPolygonWithBothEndsPaintedDrawsNothing) {
  for (int16_t dir : {int16_t{0}, int16_t{1}}) {
    gfx::ResetGraphics();
    C64ClearScr();
    C64PutPixel(15, 12, 9);
    C64PutPixel(20, 12, 9);
    const std::string before = CellArt();
    DrawItNormal(dir == 0 ? Poly(3, 0, 5, 20, 0) : Poly(3, 0, 5, 15, 1), 2);
    EXPECT_EQ(CellArt(), before) << "Dir " << dir;
  }
}

TEST_F(DesignerTest, UnclippedPolygonPaintsOverNearerWalls) {
  clipping = 0;
  C64PutPixel(17, 12, 9);
  DrawItNormal(Poly(1, 0, 5, 20, 0), 2);
  EXPECT_EQ(RowArt(14, 21, 12), ".222222.");
}

TEST_F(DesignerTest, RoundingAddsAHalfBeforeTruncating) {
  // A = 3, C = 1, W = 2: column 1 is exactly 3 - 1/2 = 2.5 tall.
  const struct { int16_t rounding; int cells[3]; } cases[] = {{1, {6, 6, 4}}, {0, {6, 4, 4}}};
  for (const auto& c : cases) {
    gfx::ResetGraphics();
    C64ClearScr();
    rounding = c.rounding;
    DrawItNormal(Poly(3, 1, 2, 10, 1), 4);
    for (int16_t cc = 0; cc < 3; ++cc) {
      EXPECT_EQ(PaintedInColumn(int16_t(10 + cc)), c.cells[cc]) << "rounding " << c.rounding << ", column " << cc;
    }
  }
}

TEST_F(DesignerTest, DrawCornersOutlinesInTheColourMod16) {
  const struct { int16_t color; int shown; } cases[] = {{-1, 15}, {9, 9}, {17, 1}, {25, 9}};
  for (const auto& c : cases) {
    gfx::ResetGraphics();
    DrawCorners(Poly(4, 2, 6, 10, 1), c.color);  // corners (10, 9), (10, 16), (16, 14), (16, 11)
    for (const auto& corner : {std::pair{10, 9}, {10, 16}, {16, 14}, {16, 11}}) {
      EXPECT_EQ(CentrePixel(corner.first, corner.second), c.shown)
          << "Color " << c.color << " at cell " << corner.first << "," << corner.second;
    }
    EXPECT_EQ(gfx::GetColor(), c.shown);
  }
}

TEST_F(DesignerTest, DrawCornersIsDottedForDir0AndRestoresSolidLines) {
  const struct { int16_t dir; const char* edge; } cases[] = {
      {1, "FFFFFFFFFFFFFFFFFFFF"},  // the near edge going down from the centre of cell (10, 9)
      {0, "FF..FF..FF..FF..FF.."},
  };
  for (const auto& c : cases) {
    gfx::ResetGraphics();
    DrawCorners(Poly(4, 2, 6, 10, c.dir), 15);
    std::string column;
    for (char p : std::string(c.edge)) column += std::string(1, p) + "\n";
    EXPECT_EQ(ScreenArt(253, 174, 253, 193), column) << "Dir " << c.dir;
    gfx::Line(0, 0, 7, 0);
    EXPECT_EQ(ScreenArt(0, 0, 7, 0), "FFFFFFFF\n") << "line style after Dir " << c.dir;
  }
}

TEST_F(DesignerTest, WireFrameOutlinesInColourPlusEight) {
  WireFrame = 1;
  DrawItNormal(Poly(4, 2, 6, 10, 1), 7);
  EXPECT_EQ(CentrePixel(10, 9), 15);
  EXPECT_EQ(C64GetPixel(10, 9), 7);  // the bar's corner pixel keeps the wall's colour
}

TEST_F(DesignerTest, FloorGridMarksTheBottomCellOfOnScreenColumns) {
  // Heights 3, 3, 2, 2, 1 in columns 2, 1, 0, -1, -2: marks at rows 15, 15, 14 only.
  DrawFloorGrid(Poly(3, 2, 4, 2, 0), 7);
  std::string expected = EmptyCells();
  expected[15 * 41 + 2] = expected[15 * 41 + 1] = expected[14 * 41 + 0] = '7';
  EXPECT_EQ(CellArt(), expected);
  for (int y = 12; y < 17; ++y) EXPECT_EQ(RowArt(-3, -1, y), "...") << "row " << y;

  gfx::ResetGraphics();
  C64ClearScr();
  DrawFloorGrid(Poly(5, 0, 0, 20, 1), 7);  // one column wide: no mark
  DrawFloorGrid(Poly(13, 0, 2, 30, 1), 7);  // h = 13: row 25 is off the screen
  DrawFloorGrid(Poly(12, 0, 1, 10, 1), 7);  // h = 12: row 24
  expected = EmptyCells();
  expected[24 * 41 + 10] = expected[24 * 41 + 11] = '7';
  EXPECT_EQ(CellArt(), expected);
}

TEST_F(DesignerTest, AbsurdPolygonsAreDrawnWithoutWrappingOntoTheScreen) {
  WireFrame = 1;
  for (int16_t clip : {int16_t{0}, int16_t{1}}) {
    clipping = clip;
    for (int16_t dir : {int16_t{0}, int16_t{1}}) {
      DrawFloorGrid(Poly(32767, -32768, 32767, -32768, dir), 3);
      DrawItNormal(Poly(32767, -32768, 32767, -32768, dir), 3);
      DrawItNormal(Poly(-32768, 32767, 32767, 32767, dir), 3);
    }
  }
  // Far off to the left or right: nothing lands on the screen's cells.
  gfx::ResetGraphics();
  C64ClearScr();
  clipping = 0;
  WireFrame = 0;
  DrawItNormal(Poly(5, 0, 100, -9000, 1), 3);
  DrawItNormal(Poly(5, 0, 100, 9100, 0), 3);
  EXPECT_EQ(CellArt(), EmptyCells());
}

}  // namespace
