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

}  // namespace voskar
