// Wall polygons on the emulated screen: column sweeps with occlusion, outlines, floor marks.
//
// A polygon is a run of W + 1 wall columns, each centred on the horizon between rows 12 and
// 13, shrinking from the near edge at X. With clipping on, a sweep stops at the first column
// whose row 12 is already painted; the preview draws nearest first, so a farther wall ends
// where a nearer one begins. Which end a sweep starts from therefore decides what is hidden.
#include "voskar/screen/wall_drawing.h"

#include <algorithm>

#include "voskar/graphics/draw.h"
#include "voskar/maze/records.h"
#include "voskar/maze/settings.h"
#include "voskar/screen/c64_screen.h"

namespace voskar {

namespace {

namespace gfx = voskar::graphics;

// Cells of rows below -10 or above 28, or of columns below -26 or above 65, lie wholly off the
// 640 x 350 screen. Painting them would show nothing, so a column stops at this half-height
// and columns that far out are passed over: an absurd polygon costs no more than a big one.
constexpr int kVisibleHalfHeight = 23;
constexpr int kFirstVisibleColumn = -26;
constexpr int kLastVisibleColumn = 65;

int16_t Saturate16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

bool OnScreenColumn(int col) { return col >= 0 && col < kC64Columns; }

// Row 12 of a column, the cell the occlusion test looks at.
bool Painted(int col) { return OnScreenColumn(col) && C64GetPixel(int16_t(col), 12) != 0; }

// C * cc is a 16-bit product, as on the original; the division and rounding/2 are real.
int16_t Shrunk(int16_t a, int16_t product, int16_t w, int sign) {
  return TruncToInt16(a + sign * (static_cast<wcoor>(product) / w) + rounding / 2.0);
}

// h = A - C*cc/W + rounding/2; just A for a polygon one column wide.
int16_t ColumnHalfHeight(const TC64Poly& p, int cc) {
  return p.W == 0 ? p.A : Shrunk(p.A, static_cast<int16_t>(p.C * cc), p.W, -1);
}

// The floor mark's h = A + (-C*cc)/W + rounding/2, with the product negated before it wraps.
int16_t FloorHalfHeight(const TC64Poly& p, int cc) {
  return Shrunk(p.A, static_cast<int16_t>(-p.C * cc), p.W, 1);
}

// Paints column cc of the polygon at screen column col; false when clipping ends the sweep.
bool PaintColumn(const TC64Poly& p, int cc, int col, int16_t color) {
  if (clipping && Painted(col)) return false;
  if (col < kFirstVisibleColumn || col > kLastVisibleColumn) return true;
  const int rows = std::min<int>(ColumnHalfHeight(p, cc), kVisibleHalfHeight);
  for (int k = 0; k < rows; ++k) {
    C64PutPixel(int16_t(col), int16_t(12 - k), color);
    C64PutPixel(int16_t(col), int16_t(13 + k), color);
  }
  return true;
}

// Dir 0 runs leftwards from X; the rules pick a start that lies on the screen.
void DrawLeftwardRun(const TC64Poly& p, int16_t color) {
  const int far = p.X - p.W;
  if (far < 0) {
    DrawPolyAR(p, Saturate16(p.W - p.X), color);
  } else if (p.X >= kC64Columns) {
    DrawPolyAL(p, Saturate16(p.X - 39), color);
  } else if (Painted(p.X)) {
    if (!Painted(far)) DrawPolyAR(p, 0, color);
  } else {
    DrawPolyAL(p, 0, color);
  }
}

// Dir 1 runs rightwards from X; the mirror image of DrawLeftwardRun.
void DrawRightwardRun(const TC64Poly& p, int16_t color) {
  const int far = p.X + p.W;
  if (p.X < 0) {
    DrawPolyBR(p, Saturate16(-p.X), color);
  } else if (far >= kC64Columns) {
    DrawPolyBL(p, Saturate16(far - 39), color);
  } else if (Painted(p.X)) {
    if (!Painted(far)) DrawPolyBL(p, 0, color);
  } else {
    DrawPolyBR(p, 0, color);
  }
}

}  // namespace

void DrawPolyAL(TC64Poly Poly, int16_t Clip, int16_t Color) {
  for (int cc = Clip; cc <= Poly.W; ++cc) {
    if (!PaintColumn(Poly, cc, Poly.X - cc, Color)) return;
  }
}

void DrawPolyAR(TC64Poly Poly, int16_t Clip, int16_t Color) {
  for (int cc = Poly.W - Clip; cc >= 0; --cc) {
    if (!PaintColumn(Poly, cc, Poly.X - cc, Color)) return;
  }
}

void DrawPolyBL(TC64Poly Poly, int16_t Clip, int16_t Color) {
  for (int cc = Poly.W - Clip; cc >= 0; --cc) {
    if (!PaintColumn(Poly, cc, Poly.X + cc, Color)) return;
  }
}

void DrawPolyBR(TC64Poly Poly, int16_t Clip, int16_t Color) {
  for (int cc = Clip; cc <= Poly.W; ++cc) {
    if (!PaintColumn(Poly, cc, Poly.X + cc, Color)) return;
  }
}

void _DrawItNormal(TC64Poly Poly, int16_t Color) {
  if (!clipping) {
    if (Poly.Dir == 0) {
      DrawPolyAR(Poly, 0, Color);
    } else {
      DrawPolyBR(Poly, 0, Color);
    }
  } else if (Poly.Dir == 0) {
    DrawLeftwardRun(Poly, Color);
  } else {
    DrawRightwardRun(Poly, Color);
  }
}

void DrawItNormal(TC64Poly Poly, int16_t Color) {
  _DrawItNormal(Poly, Color);
  if (WireFrame) DrawCorners(Poly, int16_t(Color + 8));
}

void DrawCorners(TC64Poly Poly, int16_t Color) {
  gfx::SetColor((Color + 16) % 16);  // the drawing colour keeps the low four bits
  const bool leftward = Poly.Dir == 0;
  if (leftward) gfx::SetLineStyle(gfx::LineStyle::kDotted);
  const int16_t x = Poly.X;
  const int16_t e = Saturate16(leftward ? Poly.X - Poly.W : Poly.X + Poly.W);
  const int16_t nearTop = Saturate16(13 - Poly.A), nearBottom = Saturate16(12 + Poly.A);
  const int farHalf = Poly.A - Poly.C;
  C64MoveTo(x, nearTop);
  C64LineTo(x, nearBottom);
  C64LineTo(e, Saturate16(12 + farHalf));
  C64LineTo(e, Saturate16(13 - farHalf));
  C64LineTo(x, nearTop);
  if (leftward) gfx::SetLineStyle(gfx::LineStyle::kSolid);
}

void DrawFloorGrid(TC64Poly Poly, int16_t Color) {
  if (Poly.W == 0) return;
  for (int cc = 0; cc <= Poly.W; ++cc) {
    const int h = FloorHalfHeight(Poly, cc);
    const int col = Poly.Dir == 1 ? Poly.X + cc : Poly.X - cc;
    if (OnScreenColumn(col) && h + 12 < kC64Rows) C64PutPixel(int16_t(col), int16_t(12 + h), Color);
  }
}

}  // namespace voskar
