// Sub-squares carried into neighbouring cells, and steps along the heading.
#include "maze_fixture.h"
#include "voskar/maze/settings.h"
#include "voskar/maze/walking.h"

using namespace voskar;
using voskar_test::ModelTest;

namespace {

struct Position {
  int16_t fsmlx, fsmly, mapx, mapy;
};

void Set(const Position& p) {
  FSmlX = p.fsmlx;
  FSmlY = p.fsmly;
  mapx = p.mapx;
  mapy = p.mapy;
}

void ExpectAt(const Position& p, const char* name) {
  EXPECT_EQ(FSmlX, p.fsmlx) << name;
  EXPECT_EQ(FSmlY, p.fsmly) << name;
  EXPECT_EQ(mapx, p.mapx) << name;
  EXPECT_EQ(mapy, p.mapy) << name;
}

TEST_F(ModelTest, NormalizePosition) {
  const struct {
    const char* name;
    Position before, after;
  } cases[] = {
      {"FSmlX 3", {3, 1, 2, 0}, {0, 1, 3, 0}},
      {"FSmlY -1", {1, -1, 0, 0}, {1, 2, 0, -1}},
      {"both", {-1, 3, 5, 5}, {2, 0, 4, 6}},
      {"inside", {2, 0, 2, 1}, {2, 0, 2, 1}},
      {"far out is left alone", {5, -4, 1, 1}, {5, -4, 1, 1}},
  };
  for (const auto& c : cases) {
    Set(c.before);
    NormalizePosition();
    ExpectAt(c.after, c.name);
  }
}

TEST_F(ModelTest, Steps) {
  const struct {
    const char* name;
    int16_t rot;
    Position before;
    bool across;
    int16_t sign;
    Position after;
  } cases[] = {
      {"i, initial", 6, {2, 0, 2, 1}, false, 1, {2, 1, 2, 1}},
      {"i, heading 0 leaves the cell", 0, {2, 0, 2, 1}, false, 1, {0, 0, 3, 1}},
      {"k, heading 3 backs diagonally", 3, {0, 0, 2, 1}, false, -1, {2, 2, 1, 0}},
      {"l, heading 6 steps along +x", 6, {1, 1, 0, 0}, true, 1, {2, 1, 0, 0}},
      {"j, heading 0 steps along -y", 0, {1, 0, 0, 0}, true, -1, {1, 2, 0, -1}},
      {"a heading of 100 steps as 4", 100, {1, 1, 0, 0}, false, 1, {2, 2, 0, 0}},
      {"a heading of -1 steps as 23", -1, {1, 1, 0, 0}, false, 1, {2, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    FRot = c.rot;
    Set(c.before);
    if (c.across) {
      StepAcrossHeading(c.sign);
    } else {
      StepAlongHeading(c.sign);
    }
    ExpectAt(c.after, c.name);
  }
}

}  // namespace
