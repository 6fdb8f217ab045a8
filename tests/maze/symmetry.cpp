// The square's symmetries, worked in whole numbers: every angle is a multiple of 90 degrees.
#include "tests/maze/symmetry.h"

namespace maze_test {

namespace {

// cos and sin of a multiple of 6 heading steps (90 degrees).
int Cos(int16_t angle) { return std::array<int, 4>{1, 0, -1, 0}[(angle / 6) & 3]; }
int Sin(int16_t angle) { return std::array<int, 4>{0, 1, 0, -1}[(angle / 6) & 3]; }

int16_t Wrap24(int v) { return static_cast<int16_t>(((v % 24) + 24) % 24); }

}  // namespace

const std::array<Symmetry, 8>& Symmetries() {
  static const std::array<Symmetry, 8> all = {{
      {false, 0}, {false, 6}, {false, 12}, {false, 18},
      {true, 12}, {true, 0}, {true, 6}, {true, 18},
  }};
  return all;
}

const std::array<Standing, 30>& StoredViews() {
  static const std::array<Standing, 30> views = [] {
    std::array<Standing, 30> v{};
    int n = 0;
    for (int16_t f = 3; f <= 6; ++f) v[n++] = {1, 1, f};
    for (int f : {18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6}) v[n++] = {1, 2, static_cast<int16_t>(f)};
    for (int16_t f = 3; f <= 15; ++f) v[n++] = {2, 2, f};
    return v;
  }();
  return views;
}

// A turn is (cos -sin; sin cos); a mirror across the line at angle/2 is (cos sin; sin -cos).
void ApplyToOffset(const Symmetry& s, int16_t& x, int16_t& y) {
  const int c = Cos(s.angle), n = Sin(s.angle);
  const int nx = s.mirror ? c * x + n * y : c * x - n * y;
  const int ny = s.mirror ? n * x - c * y : n * x + c * y;
  x = static_cast<int16_t>(nx);
  y = static_cast<int16_t>(ny);
}

Standing ApplyToStanding(const Symmetry& s, const Standing& from) {
  int16_t u = static_cast<int16_t>(from.fsmlx - 1), v = static_cast<int16_t>(from.fsmly - 1);
  ApplyToOffset(s, u, v);
  const int16_t heading = s.mirror ? Wrap24(s.angle - from.frot) : Wrap24(s.angle + from.frot);
  return {static_cast<int16_t>(u + 1), static_cast<int16_t>(v + 1), heading};
}

Source SourceOf(const Standing& standing) {
  for (int s = 0; s < 8; ++s) {
    for (int v = 0; v < 30; ++v) {
      if (ApplyToStanding(Symmetries()[s], StoredViews()[v]) == standing) return {v, s};
    }
  }
  return {-1, -1};
}

std::string Describe(const StandingState& state) {
  return "cell (" + std::to_string(state.mapx) + "," + std::to_string(state.mapy) + ") sub-square (" +
         std::to_string(state.fsmlx) + "," + std::to_string(state.fsmly) + ") heading " +
         std::to_string(state.frot);
}

}  // namespace maze_test
