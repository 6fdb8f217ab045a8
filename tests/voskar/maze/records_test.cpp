// Maze map, real-to-integer conversions, face records and Face2C64.
#include <cmath>
#include <limits>

#include "maze_fixture.h"
#include "voskar/maze/map.h"
#include "voskar/maze/records.h"

using namespace voskar;
using voskar_test::ModelTest;

namespace {

struct MapCase {
  int16_t x, y;
  int8_t expected;
};

TEST(MapTest, CellsAndWrapAround) {
  const MapCase cases[] = {
      {-3, -11, 1}, {-2, -11, 2}, {-1, -11, 3}, {-3, -10, 8}, {-1, -10, 4},
      {-2, -10, 0},               // the hollow inside the ring
      {-3, -9, 7},  {-1, -9, 5},  {-4, -5, 7},  {-1, -5, 0},  // the opening
      {3, -5, 9},   {-4, -4, 2},  {-4, -3, 1},  {4, 2, 4},    {4, 3, 5},
      {0, 4, 8},    {1, 4, 1},    {2, 1, 0},    // the standing cell
      {29, 21, 1},  {-35, -11, 1}, {-3, 21, 1},  // map (-3, -11) wrapped by 32
      {16, 16, 0},  {-17, 0, 0},
  };
  for (const MapCase& c : cases) {
    EXPECT_EQ(GetMap(c.x, c.y), c.expected) << "GetMap(" << c.x << ", " << c.y << ")";
  }
  int walls = 0;
  for (int16_t y = -16; y < 16; ++y) {
    for (int16_t x = -16; x < 16; ++x) walls += GetMap(x, y) != 0;
  }
  EXPECT_EQ(walls, 41);  // 8 in the ring, 33 in the room's walls
}

TEST(MapTest, StepTablesPointAtTheNearestCompassDirection) {
  for (int r = 0; r < 24; ++r) {
    // Headings come in 15-degree steps; the nearest compass direction is a
    // multiple of 45 degrees.
    const double compass = static_cast<double>(std::lround(r / 3.0)) * 45.0 * std::acos(-1.0) / 180.0;
    EXPECT_EQ(xchanges[r], std::lround(std::cos(compass))) << "FRot " << r;
    EXPECT_EQ(ychanges[r], std::lround(std::sin(compass))) << "FRot " << r;
  }
}

struct TruncCase {
  long double value;
  int16_t expected;
};

TEST(ConversionTest, TruncatesTowardsZeroAndSaturates) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const TruncCase cases[] = {
      {1.9999L, 1},        {-1.9999L, -1},      {0.9L, 0},           {-0.9L, 0},
      {32767.9L, 32767},   {40000.0L, 32767},   {-32768.9L, -32768}, {-1e30L, -32768},
      {inf, 32767},        {-inf, -32768},
      {std::numeric_limits<long double>::quiet_NaN(), -32768},
  };
  for (const TruncCase& c : cases) {
    EXPECT_EQ(TruncToInt16(c.value), c.expected) << "value " << static_cast<double>(c.value);
  }
}

TEST_F(ModelTest, Xto64AndYto64ScaleToWholeCells) {
  GridScalingW = 39;
  for (long double v : {-0.9L, 0.9L}) {
    wcoor x = v;
    Xto64(x);
    EXPECT_EQ(x, 0) << "Xto64(" << static_cast<double>(v) << ")";
  }
  GridScalingW = 82;
  wcoor x = 82, y = -72;
  Xto64(x);
  Yto64(y);
  EXPECT_EQ(x, 39);
  EXPECT_EQ(y, -24);
  wcoor third = 3 * 82 / 39.0L;  // 6.3077 units: 3 columns, truncated
  Xto64(third);
  EXPECT_EQ(third, 3);
}

TEST_F(ModelTest, ZeroGridScalingGivesDefinedExtremes) {
  GridScalingW = 0;
  GridScalingH = 0;
  wcoor plus = 5, minus = -5, zero = 0;
  Xto64(plus);
  Xto64(minus);
  Yto64(zero);
  EXPECT_EQ(plus, 32767);
  EXPECT_EQ(minus, -32768);
  EXPECT_EQ(zero, -32768);  // 0/0
}

TFace MakeFace(wcoor flx1, wcoor fly1, wcoor cey1, wcoor flx2, wcoor fly2, wcoor cey2) {
  TFace f;
  f.flx1 = flx1;
  f.fly1 = fly1;
  f.cex1 = flx1;
  f.cey1 = cey1;
  f.flx2 = flx2;
  f.fly2 = fly2;
  f.cex2 = flx2;
  f.cey2 = cey2;
  f.SetMapInfo(-1, 3, 2);
  f.CalcLeftRight();
  return f;
}

TEST(FaceTest, ZeroedHeightsAndSides) {
  const TFace zero;
  EXPECT_EQ(zero.flx1, 0);
  EXPECT_EQ(zero.cey2, 0);
  EXPECT_EQ(zero.MapSide, 0);
  EXPECT_EQ(zero.TwoIsBigger, 0);

  const TFace taller2 = MakeFace(-3, 2, -2, 5, 6, -6);
  EXPECT_EQ(taller2.TwoIsBigger, 1);
  EXPECT_EQ(taller2.A(), 6);
  EXPECT_EQ(taller2.B(), 2);
  EXPECT_EQ(taller2.leftx(), -3);
  EXPECT_EQ(taller2.rightx(), 5);
  const TFace taller1 = MakeFace(5, 6, -6, -3, 2, -2);
  EXPECT_EQ(taller1.TwoIsBigger, 0);
  EXPECT_EQ(taller1.A(), 6);
  EXPECT_EQ(taller1.B(), 2);
  EXPECT_EQ(MakeFace(0, 3, -3, 1, 3, -3).TwoIsBigger, 1);  // equal heights
}

struct PolyCase {
  const char* name;
  TFace face;
  TC64Poly expected;  // A B C W X Dir MapX MapY MapSide
};

TEST_F(ModelTest, Face2C64) {
  // With these scalings a view-plane unit is exactly one column and one row.
  GridScalingW = 39;
  GridScalingH = 24;
  const PolyCase cases[] = {
      // col1 = 9, col2 = 5, _W = 4: C = 2*3/4 + 0.5 truncated = 2, W ends at 3.
      {"near edge 1, rightwards", MakeFace(0, 4, -4, 4, 2, -2), {4, 2, 2, 3, 20, 1, -1, 3, 2}},
      {"near edge 1, leftwards", MakeFace(0, 4, -4, -4, 2, -2), {4, 2, 2, 3, 19, 0, -1, 3, 2}},
      {"near edge 2, rightwards", MakeFace(4, 2, -2, 0, 4, -4), {4, 2, 2, 3, 20, 1, -1, 3, 2}},
      {"near edge 2, leftwards", MakeFace(-6, 2, -2, -2, 4, -4), {4, 2, 2, 3, 17, 0, -1, 3, 2}},
      // Equal heights: edge 1 is the near edge; C = 0.
      {"equal heights", MakeFace(7, 3, -3, 10, 3, -3), {3, 3, 0, 2, 27, 1, -1, 3, 2}},
      // Two columns: C*(W-1)/W rescales the shrink to 0, and W ends at 0.
      {"two columns", MakeFace(0, 5, -5, 1, 1, -1), {5, 1, 0, 0, 20, 1, -1, 3, 2}},
      // Both floor ends in one column: W = -1, so A = 63.
      {"zero width", MakeFace(2, 5, -5, 2, 1, -1), {63, 1, 4, -1, 22, 1, -1, 3, 2}},
      // Truncation towards zero: -0.5 and +0.5 columns are both column 0.
      {"straddles column 0", MakeFace(-0.5L, 4, -4, 0.5L, 4, -4), {63, 4, 0, -1, 20, 1, -1, 3, 2}},
  };
  for (const PolyCase& c : cases) {
    TC64Poly p;
    p.Face2C64(c.face);
    const TC64Poly& e = c.expected;
    const bool same = p.A == e.A && p.B == e.B && p.C == e.C && p.W == e.W && p.X == e.X &&
                      p.Dir == e.Dir && p.MapX == e.MapX && p.MapY == e.MapY &&
                      p.MapSide == e.MapSide;
    EXPECT_TRUE(same) << c.name << ": got A=" << p.A << " B=" << p.B << " C=" << p.C
                      << " W=" << p.W << " X=" << p.X << " Dir=" << p.Dir << ", want A=" << e.A
                      << " B=" << e.B << " C=" << e.C << " W=" << e.W << " X=" << e.X
                      << " Dir=" << e.Dir;
  }
}

TEST_F(ModelTest, Face2C64LeavesTheCallersFaceAlone) {
  const TFace face = MakeFace(10, 20, -20, 30, 10, -10);
  TFace copy = face;
  TC64Poly p;
  p.Face2C64(copy);
  EXPECT_EQ(copy.flx1, 10);
  EXPECT_EQ(copy.cey2, -10);
}

TEST_F(ModelTest, ResetSettingsRestoresTheInitialValues) {
  Scale = 7;
  FRot = 20;
  weeding = 0;
  checkerboard[0] = 0;
  ResetSettings();
  EXPECT_EQ(Scale, 100);
  EXPECT_EQ(ViewAngle, static_cast<wcoor>(1e-8));
  EXPECT_EQ(FRot, 6);
  EXPECT_EQ(weeding, 1);
  EXPECT_EQ(checkerboard[0], 0xAA);
  EXPECT_EQ(CurrentMode, TEXT_MODE);
}

}  // namespace
