// How the game shows each standing state (PlanStates): every state gets a view and a symmetry
// that carry a view's standing point onto it, the stored views are their own, only faces of one
// height start at their other end, and the view so carried draws what the preview draws of the
// state itself, cell for cell, at places of two mazes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "voskar/designer/preview.h"
#include "voskar/dump/state_views.h"
#include "voskar/graphics/draw.h"
#include "voskar/maps/maze_map.h"
#include "voskar/maze/face_buffer.h"
#include "voskar/maze/map.h"
#include "voskar/maze/settings.h"
#include "voskar/screen/c64_screen.h"

namespace voskar {
namespace {

class StateViewsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSettings(); }
  void TearDown() override {
    ResetSettings();
    UseMap(maps::BuiltInMap());
  }
  static const StatePlan& Plan() {
    static const StatePlan plan = [] {
      ResetSettings();
      return PlanStates();
    }();
    return plan;
  }
};

// The standing point a view's tables were made at: a stored view's, or an own view's state.
StandingPoint PointOf(const StatePlan& plan, int view) {
  return view < kStoredViews ? StoredViewAt(view) : StateAt(plan.own[static_cast<size_t>(view - kStoredViews)]);
}

std::string Cells() {
  std::string text;
  for (int16_t y = 0; y < kC64Rows; ++y) {
    for (int16_t x = 0; x < kC64Columns; ++x) text += static_cast<char>('0' + C64GetPixel(x, y));
    text += '\n';
  }
  return text;
}

void StandAt(int16_t x, int16_t y, const StandingPoint& at) {
  graphics::ResetGraphics();
  mapx = x;
  mapy = y;
  FSmlX = at.fsmlx;
  FSmlY = at.fsmly;
  FRot = at.frot;
}

TEST_F(StateViewsTest, EveryStateHasAViewThatTheSymmetryCarriesOntoIt) {
  const StatePlan& plan = Plan();
  EXPECT_EQ(plan.mirrorEnds.size(), kStoredViews + plan.own.size());
  for (int state = 0; state < kStandingStates; ++state) {
    const StateView& shown = plan.states[static_cast<size_t>(state)];
    ASSERT_GE(shown.view, 0);
    ASSERT_LT(shown.view, kStoredViews + static_cast<int>(plan.own.size()));
    ASSERT_LT(shown.symmetry, 8);
    EXPECT_EQ(Carry(SquareSymmetries()[static_cast<size_t>(shown.symmetry)], PointOf(plan, shown.view)), StateAt(state))
        << "state " << state;
  }
  for (int view = 0; view < kStoredViews; ++view) {
    const int state = (StoredViewAt(view).fsmly * 3 + StoredViewAt(view).fsmlx) * 24 + StoredViewAt(view).frot;
    EXPECT_EQ(plan.states[static_cast<size_t>(state)].view, view);
    EXPECT_EQ(plan.states[static_cast<size_t>(state)].symmetry, 0);
  }
  // With the initial settings: 30 stored, 93 turned, 92 mirrored, one of its own, (1,0) heading 3
  // (VOSKAR's rounding makes view 7's mirror images differ there), which turns onto three more.
  EXPECT_EQ(plan.turned, 93);
  EXPECT_EQ(plan.mirrored, 92);
  ASSERT_EQ(plan.own.size(), 1u);
  EXPECT_EQ(StateAt(plan.own[0]), (StandingPoint{1, 0, 3}));
}

TEST_F(StateViewsTest, OnlyFacesOfOneHeightStartAtTheirOtherEnd) {
  const StatePlan& plan = Plan();
  for (int view = 0; view < static_cast<int>(plan.mirrorEnds.size()); ++view) {
    const StandingPoint at = PointOf(plan, view);
    FSmlX = at.fsmlx;
    FSmlY = at.fsmly;
    FRot = at.frot;
    CreateFaceBuf();
    int face = 0;
    for (uint16_t i = 0; i < PolyBufSize; ++i) {
      const TC64Poly& p = PolyBuf[i];
      if (p.A == kWeeded) continue;
      const bool other = (plan.mirrorEnds[static_cast<size_t>(view)][static_cast<size_t>(face / 8)] >> (face % 8) & 1) != 0;
      if (other) {
        EXPECT_EQ(p.C, 0) << "view " << view << " face " << face;
      }
      ++face;
    }
  }
}

// The state's view carried as the game carries it (map offsets by the symmetry; a mirror's
// columns c to 39 - c, Dir the other way, and the mirror ends from their other end), drawn by the
// preview's own rules, against the preview of the state itself.
TEST_F(StateViewsTest, TheCarriedViewDrawsWhatThePreviewDrawsOfTheState) {
  const StatePlan& plan = Plan();
  maps::MazeMap pillars;  // blocks of every colour on every third cell of every other row
  for (int row = 0; row < maps::kMapSide; row += 2) {
    for (int column = row % 3; column < maps::kMapSide; column += 3) pillars.cells[row][column] = static_cast<int8_t>(1 + (row + column) % 15);
  }
  struct Where {
    const maps::MazeMap* map;
    int16_t x, y;
  };
  const Where places[] = {{&maps::BuiltInMap(), 2, 1}, {&maps::BuiltInMap(), -1, -4}, {&maps::BuiltInMap(), 0, -10},
                          {&pillars, 0, 1}, {&pillars, 5, 3}, {&pillars, -7, -5}};
  int differing = 0;
  for (const Where& where : places) {
    UseMap(*where.map);
    for (int state = 0; state < kStandingStates; ++state) {
      const StateView& shown = plan.states[static_cast<size_t>(state)];
      const SquareSymmetry& s = SquareSymmetries()[static_cast<size_t>(shown.symmetry)];
      StandAt(where.x, where.y, PointOf(plan, shown.view));
      CreateFaceBuf();
      int face = 0;
      for (uint16_t i = 0; i < PolyBufSize; ++i) {
        TC64Poly& p = PolyBuf[i];
        if (p.A == kWeeded) continue;
        if (s.swap) std::swap(p.MapX, p.MapY);
        if (s.negateX) p.MapX = static_cast<int16_t>(-p.MapX);
        if (s.negateY) p.MapY = static_cast<int16_t>(-p.MapY);
        if (s.mirror) {
          p.X = static_cast<int16_t>(39 - p.X);
          p.Dir = static_cast<int16_t>(1 - p.Dir);
          if ((plan.mirrorEnds[static_cast<size_t>(shown.view)][static_cast<size_t>(face / 8)] >> (face % 8) & 1) != 0) {
            p.X = static_cast<int16_t>(p.Dir != 0 ? p.X + p.W : p.X - p.W);
            p.Dir = static_cast<int16_t>(1 - p.Dir);
          }
        }
        ++face;
      }
      DrawPolyBuf();
      const std::string carried = Cells();
      StandAt(where.x, where.y, StateAt(state));
      ShowC64View();
      if (Cells() != carried && ++differing <= 3) ADD_FAILURE() << "state " << state << " at (" << where.x << "," << where.y << ")";
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace voskar
