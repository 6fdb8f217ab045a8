// Building one view: blocks, front sides, the face buffer limit, the sort.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "maze_fixture.h"
#include "voskar/maze/console_hooks.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"
#include "voskar/maze/weeding.h"

using namespace voskar;
using voskar_test::ModelTest;

namespace {

TEST_F(ModelTest, BlockAheadShowsOnlyItsNearSide) {
  FaceBufSize = 0;
  CalcCube(0, 3);
  ASSERT_EQ(FaceBufSize, 1);  // the viewer (x = 0) stands within the block's width
  const TFace& front = FaceBuf[0];
  EXPECT_EQ(front.MapSide, 2);  // the low-y side faces a viewer looking along +y
  EXPECT_EQ(front.MapX, 0);
  EXPECT_EQ(front.MapY, 3);
  EXPECT_NEAR(static_cast<double>(front.flx1), -2500.0 / 121, 1e-12);
  EXPECT_NEAR(static_cast<double>(front.fly1), 1500.0 / 121, 1e-12);
  EXPECT_EQ(front.cex1, front.flx1);
  EXPECT_EQ(front.cey1, -front.fly1);
}

TEST_F(ModelTest, BlockAheadLeftShowsItsRightSideToo) {
  FaceBufSize = 0;
  CalcCube(-2, 3);  // x from -85/3 to -55/3: its high-x side faces the viewer
  ASSERT_EQ(FaceBufSize, 2);
  EXPECT_EQ(FaceBuf[0].MapSide, 2);
  EXPECT_EQ(FaceBuf[1].MapSide, 1);
  EXPECT_EQ(FaceBuf[1].leftx(), FaceBuf[0].rightx());  // the shared edge
}

TEST_F(ModelTest, BlocksBehindOrOutOfReachAddNothing) {
  FaceBufSize = 0;
  CalcCube(0, -3);
  CalcCube(9, 9);
  EXPECT_EQ(FaceBufSize, 0);
  CalcCube(0, 0);  // the viewer's own block is processed like any other
  EXPECT_GE(FaceBufSize, 1);
}

TEST_F(ModelTest, OneVisibleCornerIsEnoughForAllCandidateSides) {
  // Block (7, 6) reaches into the circle of sight with its near low-x, low-y
  // corner only; its front and its low-x side are both stored.
  FaceBufSize = 0;
  CalcCube(7, 6);
  ASSERT_EQ(FaceBufSize, 2);
  EXPECT_EQ(FaceBuf[0].MapSide, 2);
  EXPECT_EQ(FaceBuf[1].MapSide, 3);
  // Blocks as far out as the radius, SeeAhead / GridSize + 1 = 9, are tried.
  CreateFaceBuf();
  int16_t farthest = 0;
  for (uint16_t i = 0; i < FaceBufSize; ++i) farthest = std::max(farthest, FaceBuf[i].MapX);
  EXPECT_EQ(farthest, 9);
}

TEST_F(ModelTest, NearTieOfFrontSidesIsDecidedByTheDoublePi) {
  // Standing at (1, 2) with heading 21, two corners of block (1, 1) lie at the
  // same depth, so its sides 2 and 3 would tie in exact arithmetic. The heading
  // angle built on the double pi makes side 3 the taller by far more than rounding
  // noise; this decides a polygon of view 7 in table.dat.
  FSmlX = 1;
  FSmlY = 2;
  FRot = 21;
  FaceBufSize = 0;
  CalcCube(1, 1);
  ASSERT_EQ(FaceBufSize, 1);
  EXPECT_EQ(FaceBuf[0].MapSide, 3);
}

TEST_F(ModelTest, FrontSideTieKeepsTheLowerSideNumber) {
  // With the eye at floor level (EyeZLoc = 0, twelve presses of `z`) and heading 3
  // from (1, 1), one floor corner of each block lies at the eye's depth. The two
  // sides meeting there project to the same huge height, an exact tie of A() + B():
  // block (-5, 5) ties sides 0 and 1, block (-5, 6) sides 0 and 3. Side 0 (MapSide 2)
  // stays the front; a front taken at the later side would give MapSide 1 and 3.
  const struct {
    int16_t mapY;
    std::vector<int16_t> mapSides;  // stored: front, then previous or next
  } cases[] = {
      {5, {2}},
      {6, {2, 1}},
  };
  EyeZLoc = 0;
  FSmlX = 1;
  FSmlY = 1;
  FRot = 3;
  for (const auto& c : cases) {
    FaceBufSize = 0;
    CalcCube(-5, c.mapY);
    std::vector<int16_t> stored;
    for (uint16_t i = 0; i < FaceBufSize; ++i) stored.push_back(FaceBuf[i].MapSide);
    EXPECT_EQ(stored, c.mapSides) << "block (-5, " << c.mapY << ")";
  }
}

TEST_F(ModelTest, FullFaceBufferReportsEveryDroppedFace) {
  console = voskar_test::RecordingConsole();
  FaceBufSize = kMaxFaces - 1;
  TFace face;
  face.MapX = 7;
  StoreFace(face);
  EXPECT_EQ(FaceBufSize, kMaxFaces);
  EXPECT_EQ(FaceBuf[kMaxFaces - 1].MapX, 7);
  EXPECT_EQ(voskar_test::Recorded().text, "");
  StoreFace(face);
  StoreFace(face);
  EXPECT_EQ(FaceBufSize, kMaxFaces);
  EXPECT_EQ(voskar_test::Recorded().text, ">> Too many faces <<>> Too many faces <<");
  EXPECT_EQ(voskar_test::Recorded().gotoCalls, 2);
  EXPECT_EQ(voskar_test::Recorded().lastColumn, 1);
  EXPECT_EQ(voskar_test::Recorded().lastRow, 1);
}

TFace SizedFace(wcoor halfHeight, wcoor left, int16_t tag) {
  TFace f;
  f.flx1 = left;
  f.flx2 = left + 1;
  f.fly1 = f.fly2 = halfHeight;
  f.cey1 = f.cey2 = -halfHeight;
  f.MapX = tag;
  f.CalcLeftRight();
  return f;
}

void SortAndExpect(std::initializer_list<TFace> faces, std::initializer_list<int16_t> order) {
  FaceBufSize = 0;
  for (const TFace& f : faces) FaceBuf[FaceBufSize++] = f;
  SortFaceBuf();
  int i = 0;
  for (int16_t tag : order) {
    EXPECT_EQ(FaceBuf[i].MapX, tag) << "position " << i;
    ++i;
  }
}

TEST_F(ModelTest, SortPutsTallestFirstAndTiesRightmostFirst) {
  SortAndExpect({SizedFace(3, 6, 0), SizedFace(3, 6, 1)}, {0, 1});  // full tie: kept
  SortAndExpect({SizedFace(3, -4, 0), SizedFace(3, 6, 1)}, {1, 0});  // rightmost first
  SortAndExpect({SizedFace(3, -4, 0), SizedFace(3 + 1e-11L, 1, 1)}, {1, 0});  // within 1e-9
  SortAndExpect({SizedFace(3, 4, 0), SizedFace(3 + 1e-8L, 1, 1)}, {1, 0});  // a real difference
  // The exchange sort is not stable: face 3 is swapped out of position 0
  // early and ends up behind its full twin 4.
  SortAndExpect({SizedFace(2, 0, 0), SizedFace(5, 0, 1), SizedFace(3, -4, 2), SizedFace(3, 6, 3),
                 SizedFace(3, 6, 4), SizedFace(3 + 1e-11L, 1, 5), SizedFace(3 + 1e-8L, -9, 6)},
                {1, 6, 4, 3, 5, 2, 0});
}

// The exchange sort as first written: both keys recomputed at every comparison and the
// whole records exchanged. The sort in use must give exactly its order.
void ReferenceExchangeSort(std::vector<TFace>& faces) {
  for (size_t i = 0; i < faces.size(); ++i) {
    for (size_t j = i + 1; j < faces.size(); ++j) {
      wcoor keyI = (faces[i].B() + faces[i].A()) / 2, keyJ = (faces[j].B() + faces[j].A()) / 2;
      if (std::fabs(keyI - keyJ) < 1e-9) {
        keyI = faces[i].leftx();
        keyJ = faces[j].leftx();
      }
      if (keyJ > keyI) std::swap(faces[i], faces[j]);
    }
  }
}

// Sizes spread out, in clusters narrower than the 1e-9 window, in chains whose neighbours
// are inside the window while the ends are not (the comparison is then not transitive),
// and repeated exactly; left edges from a few values, so ties on both occur.
TEST_F(ModelTest, SortGivesTheExchangeSortsOrderForClustersAndChains) {
  struct Case {
    const char* name;
    wcoor (*size)(int n, uint32_t r);
  } cases[] = {
      {"spread", [](int n, uint32_t r) { return 1 + n * 0.37L + (r % 7) * 0.01L; }},
      {"clusters", [](int, uint32_t r) { return 2 + (r % 5) + (r / 5 % 3) * 1e-11L; }},
      {"chains", [](int n, uint32_t r) { return 3 + (n % 40) * 0.6e-9L + (r % 2) * 5; }},
      {"repeats", [](int, uint32_t r) { return wcoor(1 + r % 4); }},
  };
  for (const Case& c : cases) {
    for (int count : {2, 17, 150, 400}) {
      uint32_t r = 12345;
      std::vector<TFace> faces;
      for (int n = 0; n < count; ++n) {
        r = r * 1103515245u + 12345u;
        const uint32_t bits = r >> 8;
        faces.push_back(SizedFace(c.size(n, bits), static_cast<wcoor>(bits / 7 % 5), int16_t(n)));
      }
      FaceBufSize = 0;
      for (const TFace& f : faces) FaceBuf[FaceBufSize++] = f;
      SortFaceBuf();
      ReferenceExchangeSort(faces);
      for (int i = 0; i < count; ++i) {
        ASSERT_EQ(FaceBuf[i].MapX, faces[i].MapX) << c.name << ", " << count << " faces, position " << i;
      }
    }
  }
}

TEST_F(ModelTest, InitialViewIsBuiltNearestFirst) {
  CreateFaceBuf();
  ASSERT_GT(FaceBufSize, 0);
  EXPECT_EQ(PolyBufSize, FaceBufSize);
  for (uint16_t i = 1; i < FaceBufSize; ++i) {
    const wcoor before = FaceBuf[i - 1].A() + FaceBuf[i - 1].B();
    const wcoor after = FaceBuf[i].A() + FaceBuf[i].B();
    EXPECT_GE(before, after - 2e-9) << "faces " << i - 1 << " and " << i;
  }
  for (uint16_t i = 0; i < FaceBufSize; ++i) {
    EXPECT_LE(std::abs(FaceBuf[i].MapX), 9);
    EXPECT_LE(std::abs(FaceBuf[i].MapY), 9);
  }
}

TEST_F(ModelTest, WeedingOffKeepsEveryPolygonAndWeedingIsTheOnlyDifference) {
  weeding = 0;
  CreateFaceBuf();
  const uint16_t count = PolyBufSize;
  std::array<TC64Poly, kMaxFaces> unweeded = PolyBuf;
  int zeroWidth = 0, offScreen = 0;
  for (uint16_t i = 0; i < count; ++i) {
    zeroWidth += unweeded[i].A == kWeeded;
    offScreen += unweeded[i].A != kWeeded && (unweeded[i].X < 0 || unweeded[i].X > 39);
  }
  EXPECT_GT(zeroWidth, 0);
  EXPECT_GT(offScreen, 0);
  weeding = 1;
  CreateFaceBuf();
  ASSERT_EQ(PolyBufSize, count);
  PolyBufSize = count;
  for (uint16_t i = 0; i < count; ++i) {
    TC64Poly p = unweeded[i];
    WeedForDrawing(p);
    WeedForTables(p);
    EXPECT_EQ(PolyBuf[i].A, p.A) << "polygon " << i;
    EXPECT_EQ(PolyBuf[i].X, p.X) << "polygon " << i;
  }
}

TC64Poly Poly(int16_t A, int16_t C, int16_t W, int16_t X, int16_t Dir) {
  TC64Poly p;
  p.A = A;
  p.B = static_cast<int16_t>(A >= C ? A - C : 0);
  p.C = C;
  p.W = W;
  p.X = X;
  p.Dir = Dir;
  return p;
}

TEST_F(ModelTest, LargestVisibleColumn) {
  const struct {
    const char* name;
    TC64Poly poly;
    int16_t rounding, expected;
  } cases[] = {
      {"first column on screen", Poly(9, 4, 5, 39, 0), 1, 9},
      {"off screen, one column", Poly(9, 4, 0, 40, 0), 1, 0},
      {"rightwards from -5: column 0 is 5 in", Poly(10, 6, 10, -5, 1), 1, 7},  // 10 - 3 + 0.5
      {"same without rounding", Poly(10, 6, 10, -5, 1), 0, 7},
      {"leftwards from 45: column 39 is 6 in", Poly(10, 5, 4, 45, 0), 1, 3},  // 10 - 7.5 + 0.5
      {"beyond the far end, negative", Poly(5, 20, 10, -5, 1), 1, -4},       // 5 - 10 + 0.5
  };
  for (const auto& c : cases) {
    rounding = c.rounding;
    EXPECT_EQ(LargestVisibleColumn(c.poly), c.expected) << c.name;
  }
}

TEST_F(ModelTest, WeedingForDrawing) {
  const struct {
    const char* name;
    TC64Poly poly;
    bool dropped;
  } cases[] = {
      {"plain", Poly(10, 4, 5, 20, 1), false},
      {"A = 128", Poly(128, 0, 5, 20, 1), true},
      // A = 130 whose column 0 is 30 tall, one end on the screen: only A >= 128 drops it.
      {"A = 130 alone", Poly(130, 100, 5, -5, 1), true},
      {"A = 127 alone", Poly(127, 100, 5, -5, 1), false},
      {"A = 39 is the tallest allowed", Poly(39, 0, 5, 20, 1), false},
      {"largest column 40", Poly(40, 0, 5, 20, 1), true},
      {"largest column negative", Poly(5, 20, 10, -5, 1), true},
      {"ends 35 and 45: one on screen", Poly(10, 0, 10, 45, 0), false},
      {"ends 45 and 50: none on screen", Poly(10, 0, 5, 50, 0), true},
      {"spans the whole screen", Poly(10, 0, 60, -10, 1), true},
      {"W = 79", Poly(10, 0, 79, 0, 1), false},
      {"W = 80", Poly(10, 0, 80, 0, 1), true},
      {"W = 81", Poly(10, 0, 81, 0, 1), true},
      {"negative C", Poly(10, -2, 3, 20, 1), true},
      {"negative W", Poly(10, 0, -1, 20, 1), true},
  };
  for (const auto& c : cases) {
    TC64Poly p = c.poly;
    WeedForDrawing(p);
    EXPECT_EQ(p.A == kWeeded, c.dropped) << c.name;
  }
}

TEST_F(ModelTest, WeedingForTables) {
  const struct {
    const char* name;
    int16_t mapX, mapY, A, C, W, X;
    bool dropped;
  } cases[] = {
      {"plain", 3, -3, 10, 2, 5, 20, false},
      {"X = -79", 0, 0, 10, 2, 5, -79, false},
      {"X = -80", 0, 0, 10, 2, 5, -80, true},
      {"X = 119", 0, 0, 10, 2, 5, 119, false},
      {"X = 120", 0, 0, 10, 2, 5, 120, true},
      {"MapX = -127", -127, 0, 10, 2, 5, 20, false},
      {"MapX = -128", -128, 0, 10, 2, 5, 20, true},
      {"MapY = 127", 0, 127, 10, 2, 5, 20, false},
      {"MapY = 128", 0, 128, 10, 2, 5, 20, true},
      {"W = 255", 0, 0, 10, 2, 255, 20, false},
      {"W = 256", 0, 0, 10, 2, 256, 20, true},
      {"W = -1", 0, 0, 10, 2, -1, 20, true},
      {"C = 63", 0, 0, 10, 63, 5, 20, false},
      {"C = 64", 0, 0, 10, 64, 5, 20, true},
      {"A = 64", 0, 0, 64, 2, 5, 20, true},
      {"A = -1", 0, 0, -1, 2, 5, 20, true},
  };
  for (const auto& c : cases) {
    TC64Poly p = Poly(c.A, c.C, c.W, c.X, 3);
    p.MapX = c.mapX;
    p.MapY = c.mapY;
    p.MapSide = 6;
    WeedForTables(p);
    EXPECT_EQ(p.A == kWeeded, c.dropped) << c.name;
    EXPECT_EQ(p.Dir, 1) << c.name;
    EXPECT_EQ(p.MapSide, 2) << c.name;
  }
}

// Settings driven where the projection divides by zero or leaves the 16-bit
// range: the view must still be built, and every surviving polygon must fit.
TEST_F(ModelTest, HostileSettingsStillGiveWellFormedViews) {
  const struct {
    const char* name;
    int16_t gridW, gridH, eyeZ, seeAhead, gridSize;
    wcoor scale;
  } cases[] = {
      {"GridScalingW = 0", 0, 72, -12, 87, 10, 100},
      {"GridScalingH = 0", 82, 0, -12, 87, 10, 100},
      {"both zero", 0, 0, -12, 87, 10, 100},
      {"negative scalings", -82, -72, -12, 87, 10, 100},
      {"eye at the standing point", 82, 72, 0, 87, 10, 100},
      {"huge scale", 82, 72, -12, 87, 10, 1e30L},
      {"zero scale", 82, 72, -12, 87, 10, 0},
      {"GridSize = 0", 82, 72, -12, 87, 0, 100},
      {"negative SeeAhead", 82, 72, -12, -30, 10, 100},
      {"far sight", 82, 72, -12, 300, 10, 100},
  };
  console = voskar_test::RecordingConsole();  // far sight overflows the buffer
  for (const auto& c : cases) {
    ResetSettings();
    GridScalingW = c.gridW;
    GridScalingH = c.gridH;
    EyeZLoc = c.eyeZ;
    SeeAhead = c.seeAhead;
    GridSize = c.gridSize;
    Scale = c.scale;
    for (FRot = 0; FRot < 24; FRot += 5) {
      CreateFaceBuf();
      for (uint16_t i = 0; i < PolyBufSize; ++i) {
        const TC64Poly& p = PolyBuf[i];
        if (p.A == kWeeded) continue;
        EXPECT_TRUE(p.A >= 0 && p.A < 63 && p.C >= 0 && p.C < 64 && p.W >= 0 && p.W < 80 &&
                    p.X > -80 && p.X < 120)
            << c.name << ", FRot " << FRot << ": A=" << p.A << " C=" << p.C << " W=" << p.W
            << " X=" << p.X;
      }
    }
  }
}

}  // namespace
