// Position stepping through the maze, one sub-square at a time.
#include "voskar/maze/walking.h"

#include "voskar/maze/map.h"
#include "voskar/maze/settings.h"

namespace voskar {

namespace {

// Settings files are read without range checks, so the heading may be any
// number: the step tables are indexed by its value modulo 24.
int16_t HeadingIndex() { return static_cast<int16_t>(((FRot % 24) + 24) % 24); }

void CarryInto(int16_t& sub, int16_t& cell) {
  if (sub == -1) {
    sub = 2;
    cell = static_cast<int16_t>(cell - 1);
  } else if (sub == 3) {
    sub = 0;
    cell = static_cast<int16_t>(cell + 1);
  }
}

void Step(int16_t dx, int16_t dy) {
  FSmlX = static_cast<int16_t>(FSmlX + dx);
  FSmlY = static_cast<int16_t>(FSmlY + dy);
  NormalizePosition();
}

}  // namespace

void NormalizePosition() {
  CarryInto(FSmlY, mapy);
  CarryInto(FSmlX, mapx);
}

void StepAlongHeading(int16_t sign) {
  const int16_t r = HeadingIndex();
  Step(static_cast<int16_t>(sign * xchanges[r]), static_cast<int16_t>(sign * ychanges[r]));
}

void StepAcrossHeading(int16_t sign) {
  const int16_t r = HeadingIndex();
  Step(static_cast<int16_t>(sign * ychanges[r]), static_cast<int16_t>(sign * xchanges[r]));
}

// The game's own order: the cell stepped into first, then, for a step across both axes, the two
// cells beside the corner passed (one of them open lets the step through).
bool StepRefused(int16_t fromX, int16_t fromY, int16_t toX, int16_t toY) {
  if (GetMap(toX, toY) != 0) return true;
  if (toX == fromX || toY == fromY) return false;
  return GetMap(toX, fromY) != 0 && GetMap(fromX, toY) != 0;
}

bool WalkBy(void (*step)()) {
  const int16_t x = mapx, y = mapy, subX = FSmlX, subY = FSmlY;
  step();
  if (!SolidWalls || !StepRefused(x, y, mapx, mapy)) return true;
  mapx = x;
  mapy = y;
  FSmlX = subX;
  FSmlY = subY;
  return false;
}

}  // namespace voskar
