// Pixel tests of the drawing operations: fills, patterns, outlines, lines, styles, clipping.
#include "voskar/graphics/draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screen_art.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/text.h"

namespace voskar::graphics {
namespace {

using screen_art::PaintedPixels;
using screen_art::ScreenArt;

constexpr uint8_t kCheckerboard[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGraphics(); }
};

TEST_F(DrawTest, StartsInWhiteWithSolidFillAndEmptyScreen) {
  PutPixel(3, 3, 9);
  ResetGraphics();
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(PaintedPixels(), 0);
  Bar(0, 0, 1, 0);
  EXPECT_EQ(ScreenArt(0, 0, 2, 0), "FF.\n");
}

TEST_F(DrawTest, BarFillsBothCornersAndDrawsNoOutline) {
  SetColor(14);
  SetFillStyle(FillStyle::kSolid, 4);
  Bar(2, 1, 5, 3);
  EXPECT_EQ(ScreenArt(0, 0, 7, 4),
            "........\n"
            "..4444..\n"
            "..4444..\n"
            "..4444..\n"
            "........\n");
  Bar(5, 3, 2, 1);  // corners given the other way round fill the same box
  EXPECT_EQ(PaintedPixels(), 12);
}

TEST_F(DrawTest, BarIsClippedToTheScreen) {
  struct Case { int16_t left, top, right, bottom; int painted; };
  const Case cases[] = {
      {-5, -5, 2, 1, 3 * 2},
      {630, 340, 700, 400, 10 * 10},
      {-10, 0, -1, 5, 0},
      {640, 0, 700, 5, 0},
      {0, 350, 5, 360, 0},
      {-32768, -32768, 32767, 32767, kScreenPixels},
  };
  SetFillStyle(FillStyle::kSolid, 2);
  for (const Case& c : cases) {
    ClearViewport();
    Bar(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(PaintedPixels(), c.painted)
        << "Bar(" << c.left << ", " << c.top << ", " << c.right << ", " << c.bottom << ")";
  }
}

TEST_F(DrawTest, EmptyFillPaintsBackgroundColour) {
  SetFillStyle(FillStyle::kSolid, 9);
  Bar(0, 0, 3, 0);
  SetFillStyle(FillStyle::kEmpty, 9);
  Bar(1, 0, 2, 0);
  EXPECT_EQ(ScreenArt(0, 0, 3, 0), "9..9\n");
}

// The off-screen cell (-1, 0) of the emulated C64 screen: pixels (174, 90)..(179, 97).
TEST_F(DrawTest, CheckerboardIsAnchoredToScreenCoordinates) {
  SetFillPattern(kCheckerboard, 4);
  Bar(174, 90, 179, 97);
  EXPECT_EQ(ScreenArt(173, 89, 180, 98),
            "........\n"
            ".4.4.4..\n"
            "..4.4.4.\n"
            ".4.4.4..\n"
            "..4.4.4.\n"
            ".4.4.4..\n"
            "..4.4.4.\n"
            ".4.4.4..\n"
            "..4.4.4.\n"
            "........\n");
}

TEST_F(DrawTest, PatternMostSignificantBitIsLeftAndZeroBitsPaintBackground) {
  constexpr uint8_t kCorner[8] = {0x80, 0, 0, 0, 0, 0, 0, 0x01};
  SetFillStyle(FillStyle::kSolid, 9);
  Bar(0, 0, 639, 349);
  SetFillPattern(kCorner, 12);
  Bar(3, 1, 17, 9);
  EXPECT_EQ(ScreenArt(2, 0, 18, 10),
            "99999999999999999\n"
            "9...............9\n"
            "9...............9\n"
            "9...............9\n"
            "9...............9\n"
            "9...............9\n"
            "9...............9\n"
            "9....C.......C..9\n"
            "9.....C.......C.9\n"
            "9...............9\n"
            "99999999999999999\n");
}

TEST_F(DrawTest, SolidFillAfterPatternIsSolidAgainAndUserStyleReusesThePattern) {
  SetFillPattern(kCheckerboard, 3);
  SetFillStyle(FillStyle::kSolid, 5);
  Bar(0, 0, 3, 0);
  SetFillStyle(FillStyle::kUser, 6);
  Bar(0, 1, 3, 1);
  EXPECT_EQ(ScreenArt(0, 0, 3, 1), "5555\n.6.6\n");
}

TEST_F(DrawTest, RectangleOutlinesBothCornersInTheDrawingColour) {
  SetFillStyle(FillStyle::kSolid, 2);
  SetColor(14);
  Rectangle(1, 1, 6, 4);
  EXPECT_EQ(ScreenArt(0, 0, 7, 5),
            "........\n"
            ".EEEEEE.\n"
            ".E....E.\n"
            ".E....E.\n"
            ".EEEEEE.\n"
            "........\n");
}

TEST_F(DrawTest, LinesFollowBresenhamWithBothEndPoints) {
  SetColor(1);
  Line(0, 0, 6, 2);
  Line(9, 0, 9, 3);
  Line(11, 3, 14, 0);
  EXPECT_EQ(ScreenArt(0, 0, 14, 3),
            "11.......1....1\n"
            "..111....1...1.\n"
            ".....11..1..1..\n"
            ".........1.1...\n");
}

TEST_F(DrawTest, EveryLineDrawsItsEndPointsAndOnlyThePixelsBetween) {
  struct Case { int16_t x1, y1, x2, y2; int pixels; };
  const Case cases[] = {
      {10, 10, 10, 10, 1}, {10, 10, 20, 10, 11}, {20, 30, 20, 10, 21},
      {0, 0, 9, 9, 10},    {30, 5, 0, 25, 31},   {5, 40, 8, 0, 41},
  };
  SetColor(7);
  for (const Case& c : cases) {
    ClearViewport();
    Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(GetPixel(c.x1, c.y1), 7) << "start " << c.x1 << "," << c.y1;
    EXPECT_EQ(GetPixel(c.x2, c.y2), 7) << "end " << c.x2 << "," << c.y2;
    EXPECT_EQ(PaintedPixels(), c.pixels)
        << "Line(" << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2 << ")";
  }
}

TEST_F(DrawTest, LinesAreClippedPixelByPixel) {
  SetColor(10);
  Line(-3, 2, 3, 2);
  EXPECT_EQ(ScreenArt(0, 2, 4, 2), "AAAA.\n");
  ClearViewport();
  Line(-32768, -32768, 32767, 32767);  // the diagonal crosses the whole screen
  EXPECT_EQ(PaintedPixels(), kScreenHeight);
  EXPECT_EQ(GetPixel(349, 349), 10);
  ClearViewport();
  Line(-100, 400, 800, 400);
  EXPECT_EQ(PaintedPixels(), 0);
}

TEST_F(DrawTest, DottedLinesRepeatTwoOnTwoOffFromEachStart) {
  SetColor(8);
  SetLineStyle(LineStyle::kDotted);
  Line(0, 0, 17, 0);
  Line(17, 1, 0, 1);
  MoveTo(0, 2);
  LineTo(5, 2);
  LineTo(10, 2);  // the pattern restarts at the joint: pixel 5 is drawn twice
  EXPECT_EQ(ScreenArt(0, 0, 17, 2),
            "88..88..88..88..88\n"
            "88..88..88..88..88\n"
            "88..888..88.......\n");
  SetLineStyle(LineStyle::kSolid);
  Line(0, 3, 3, 3);
  EXPECT_EQ(ScreenArt(0, 3, 4, 3), "8888.\n");
}

TEST_F(DrawTest, DottedRectangleRestartsThePatternOnEachSide) {
  SetColor(3);
  SetLineStyle(LineStyle::kDotted);
  Rectangle(0, 0, 5, 4);
  EXPECT_EQ(ScreenArt(0, 0, 5, 4),
            "33..33\n"
            ".....3\n"
            "......\n"
            "3.....\n"
            "33..33\n");
}

TEST_F(DrawTest, LineToMovesTheCurrentPositionAndLineDoesNot) {
  MoveTo(100, 50);
  Line(0, 0, 10, 10);
  EXPECT_EQ(GetX(), 100);
  EXPECT_EQ(GetY(), 50);
  LineTo(110, 60);
  EXPECT_EQ(GetX(), 110);
  EXPECT_EQ(GetY(), 60);
  EXPECT_EQ(GetPixel(100, 50), 15);
  EXPECT_EQ(GetPixel(105, 55), 15);
}

TEST_F(DrawTest, ColoursAreTakenModulo16) {
  SetColor(17);
  EXPECT_EQ(GetColor(), 1);
  SetColor(-1);
  EXPECT_EQ(GetColor(), 15);
  PutPixel(0, 0, 20);
  EXPECT_EQ(GetPixel(0, 0), 4);
}

TEST_F(DrawTest, PixelsOffTheScreenReadAsZeroAndAreNeverWritten) {
  const int16_t outside[][2] = {{-1, 0}, {0, -1}, {640, 0}, {0, 350}, {-32768, 32767}};
  for (const auto& p : outside) {
    PutPixel(p[0], p[1], 5);
    EXPECT_EQ(GetPixel(p[0], p[1]), 0) << p[0] << "," << p[1];
  }
  EXPECT_EQ(PaintedPixels(), 0);
  PutPixel(639, 349, 5);
  EXPECT_EQ(GetPixel(639, 349), 5);
}

TEST_F(DrawTest, ClearViewportBlanksTheScreenAndHomesBothCursors) {
  Bar(0, 0, 639, 349);
  MoveTo(300, 200);
  GotoXY(40, 12);
  ClearViewport();
  EXPECT_EQ(PaintedPixels(), 0);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
  EXPECT_EQ(GetColor(), 15);  // the drawing state stays
}

}  // namespace
}  // namespace voskar::graphics
