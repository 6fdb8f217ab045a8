// Weeding: polygons that cannot be drawn, or do not fit the tables, get A = 63.
#include "voskar/maze/weeding.h"

#include "voskar/maze/face_buffer.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"

namespace voskar {

namespace {

bool OnScreen(int16_t column) { return column >= 0 && column <= 39; }

// The two end columns of the run; 16-bit wrap as on the original.
bool AnEndOnScreen(const TC64Poly& p) {
  const int16_t first = p.Dir == 0 ? static_cast<int16_t>(p.X - p.W) : p.X;
  const int16_t last = p.Dir == 0 ? p.X : static_cast<int16_t>(p.X + p.W);
  return OnScreen(first) || OnScreen(last);
}

bool Within(int16_t v, int16_t low, int16_t high) { return v >= low && v <= high; }

}  // namespace

int16_t LargestVisibleColumn(const TC64Poly& Poly) {
  if (OnScreen(Poly.X)) return Poly.A;
  if (Poly.W == 0) return 0;
  // k is the offset of the screen edge the run crosses, column 0 or 39.
  const int16_t k = Poly.Dir == 1 ? static_cast<int16_t>(-Poly.X)
                                  : static_cast<int16_t>(Poly.X - 39);
  const int16_t shrink = static_cast<int16_t>(-Poly.C * k);
  return TruncToInt16(Poly.A + static_cast<wcoor>(shrink) / Poly.W + rounding / 2.0);
}

void WeedForDrawing(TC64Poly& Poly) {
  const bool tooTall = Poly.A >= 128;
  // Compared unsigned, so a negative height counts as too large.
  const bool badColumn = static_cast<uint16_t>(LargestVisibleColumn(Poly)) > 39;
  const bool negative = Poly.A < 0 || Poly.B < 0 || Poly.C < 0 || Poly.W < 0;
  if (tooTall || badColumn || !AnEndOnScreen(Poly) || Poly.W >= 80 || negative) {
    Poly.A = kWeeded;
  }
}

void WeedForTables(TC64Poly& Poly) {
  const bool mapOut = !Within(Poly.MapX, -127, 127) || !Within(Poly.MapY, -127, 127);
  const bool columnsOut = !Within(Poly.W, 0, 255) || Poly.X <= -80 || Poly.X >= 120;
  const bool heightsOut = !Within(Poly.C, 0, 63) || !Within(Poly.A, 0, 63);
  if (mapOut || columnsOut || heightsOut) Poly.A = kWeeded;
  Poly.Dir = static_cast<int16_t>(Poly.Dir & 1);
  Poly.MapSide = static_cast<int16_t>(Poly.MapSide & 3);
}

void WeedPolyBuf() {
  for (uint16_t i = 0; i < PolyBufSize; ++i) WeedForDrawing(PolyBuf[i]);
  for (uint16_t i = 0; i < PolyBufSize; ++i) WeedForTables(PolyBuf[i]);
}

}  // namespace voskar
