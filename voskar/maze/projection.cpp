// Rotation by the heading, perspective projection and the visibility test.
#include "voskar/maze/projection.h"

#include <cmath>
#include <numbers>

#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"

namespace voskar {

wcoor HeadingAngle() {
  // The remainder is taken in 16-bit integers first (a heading read from a
  // settings file may be any number), then pi as the double constant.
  const int16_t turned = static_cast<int16_t>(30 - FRot);
  const int16_t steps = static_cast<int16_t>(turned % 24);
  return static_cast<wcoor>(steps) * static_cast<wcoor>(std::numbers::pi) / 12;
}

// All points of one view share one angle, so one remembered pair per
// function saves recomputing: floating point was emulated on the old targets.
wcoor p_cosl(wcoor x) {
  static wcoor lastval = -33333.0;
  static wcoor lastans = 0;
  if (x == lastval) return lastans;
  lastval = x;
  lastans = std::cos(x);
  return lastans;
}

wcoor p_sinl(wcoor x) {
  static wcoor lastval = -33333.0;
  static wcoor lastans = 0;
  if (x == lastval) return lastans;
  lastval = x;
  lastans = std::sin(x);
  return lastans;
}

void XZtoRotatedXZ(wcoor& wx, wcoor& wz) {
  const wcoor theta = HeadingAngle();
  const wcoor rx = p_cosl(theta) * wx - p_sinl(theta) * wz;
  const wcoor rz = p_cosl(theta) * wz + p_sinl(theta) * wx;
  wx = rx;
  wz = rz;
}

void XYZtoXY(wcoor wx, wcoor wy, wcoor wz, wcoor& sx, wcoor& sy) {
  const wcoor zprime = wz + static_cast<int16_t>(-EyeZLoc);
  // A point in the eye's own plane projects to infinity (or NaN at the eye);
  // the conversion to screen cells saturates it.
  sx = Quotient(Scale * wx, zprime);
  sy = Quotient(-wy * Scale, zprime);
}

void RotateXYZtoXY(wcoor wx, wcoor wy, wcoor wz, wcoor& sx, wcoor& sy) {
  XZtoRotatedXZ(wx, wz);
  XYZtoXY(wx, wy, wz, sx, sy);
}

int16_t CoorVisible(wcoor wx, wcoor wz) {
  XZtoRotatedXZ(wx, wz);
  return RotatedCoorVisible(wx, wz);
}

int16_t RotatedCoorVisible(wcoor wx, wcoor wz) {
  const double d = std::sqrt(static_cast<double>(wx * wx + wz * wz));
  if (!(d < SeeAhead)) return 0;
  if (!(wz >= ViewAngle * wx)) return 0;
  if (!(wz >= -ViewAngle * wx)) return 0;
  return 1;
}

}  // namespace voskar
