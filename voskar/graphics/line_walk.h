// The points of a straight line, as Bresenham's walk finds them: the screen's lines, the map
// panel's marks and map mode's painted strokes all step alike.
#pragma once

#include <cstdlib>

namespace voskar::graphics {

/// Calls `visit(x, y)` for every point of the line from (x0, y0) to (x1, y1), in order from
/// (x0, y0), both ends included.
template <typename Visit>
void WalkLine(int x0, int y0, int x1, int y1, Visit&& visit) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  for (int error = dx + dy;;) {
    visit(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

}  // namespace voskar::graphics
