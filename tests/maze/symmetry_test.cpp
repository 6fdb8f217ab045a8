// The square's symmetries: every standing state has a stored view, and the symmetries carry
// headings and map offsets consistently.
#include <gtest/gtest.h>

#include "tests/maze/symmetry.h"
#include "voskar/maze/map.h"

namespace maze_test {
namespace {

TEST(SymmetryTest, EveryStandingStateHasAStoredView) {
  for (int16_t sy = 0; sy < 3; ++sy) {
    for (int16_t sx = 0; sx < 3; ++sx) {
      for (int16_t f = 0; f < 24; ++f) {
        EXPECT_GE(SourceOf({sx, sy, f}).view, 0) << "sub-square (" << sx << "," << sy << ") heading " << f;
      }
    }
  }
}

TEST(SymmetryTest, StoredViewsAreTheirOwnSource) {
  for (int v = 0; v < 30; ++v) {
    const Source s = SourceOf(StoredViews()[v]);
    EXPECT_EQ(s.view, v);
    EXPECT_EQ(s.symmetry, 0) << "view " << v;
  }
}

// A step along heading f, carried by a symmetry, is the step along the carried heading.
TEST(SymmetryTest, HeadingsTurnWithTheMapOffsets) {
  for (int s = 0; s < 8; ++s) {
    for (int16_t f = 0; f < 24; ++f) {
      int16_t x = voskar::xchanges[f], y = voskar::ychanges[f];
      ApplyToOffset(Symmetries()[s], x, y);
      const int16_t g = ApplyToStanding(Symmetries()[s], {1, 1, f}).frot;
      EXPECT_EQ(x, voskar::xchanges[g]) << "symmetry " << s << " heading " << f << " -> " << g;
      EXPECT_EQ(y, voskar::ychanges[g]) << "symmetry " << s << " heading " << f << " -> " << g;
    }
  }
}

TEST(SymmetryTest, SubSquaresKeepTheirKind) {
  const struct {
    Standing from;
    int symmetry;
    Standing to;
  } cases[] = {
      {{2, 2, 3}, 1, {0, 2, 9}},   // a quarter turn carries the corner (2,2) to (0,2)
      {{1, 2, 0}, 2, {1, 0, 12}},  // a half turn, the edge (1,2) to (1,0)
      {{1, 2, 1}, 4, {1, 2, 11}},  // the mirror of x keeps (1,2)
      {{2, 2, 4}, 6, {2, 2, 2}},   // the diagonal mirror keeps (2,2)
      {{1, 1, 5}, 7, {1, 1, 13}},  // the other diagonal: 18 - 5
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyToStanding(Symmetries()[c.symmetry], c.from), c.to) << "symmetry " << c.symmetry;
  }
}

}  // namespace
}  // namespace maze_test
