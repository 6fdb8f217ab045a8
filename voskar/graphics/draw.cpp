// Fills, lines and the drawing state of the 640 x 350 screen.
#include "voskar/graphics/draw.h"

#include <algorithm>
#include <array>

#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/line_walk.h"
#include "voskar/graphics/text.h"

namespace voskar::graphics {
namespace {

struct DrawState {
  uint8_t color = 15;
  FillStyle fillStyle = FillStyle::kSolid;
  uint8_t fillColor = 15;
  std::array<uint8_t, 8> pattern = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  LineStyle lineStyle = LineStyle::kSolid;
  int16_t x = 0;
  int16_t y = 0;
};

DrawState gState;

uint8_t Masked(int color) { return static_cast<uint8_t>(color & 15); }

// The user pattern is anchored to absolute screen coordinates, not to the bar's corner.
uint8_t PatternPixel(int x, int y) {
  const bool on = gState.pattern[y & 7] >> (7 - (x & 7)) & 1;
  return on ? gState.fillColor : 0;
}

void FillRow(int y, int x0, int x1) {
  switch (gState.fillStyle) {
    case FillStyle::kEmpty: FillScreenSpan(y, x0, x1, 0); break;
    case FillStyle::kSolid: FillScreenSpan(y, x0, x1, gState.fillColor); break;
    case FillStyle::kUser:
      for (int x = x0; x <= x1; ++x) PutPixel(int16_t(x), int16_t(y), PatternPixel(x, y));
      break;
  }
}

// `step` counts pixels from the start point so the dotted pattern restarts with every line.
void StyledLine(int x1, int y1, int x2, int y2) {
  const uint16_t pattern = gState.lineStyle == LineStyle::kDotted ? kDottedPattern : 0xFFFF;
  int step = 0;
  WalkLine(x1, y1, x2, y2, [&](int x, int y) {
    if (pattern >> (15 - step % 16) & 1) PutPixel(int16_t(x), int16_t(y), gState.color);
    ++step;
  });
}

}  // namespace

void ResetGraphics() {
  gState = DrawState{};
  ClearViewport();
}

void SetColor(int color) { gState.color = Masked(color); }

int GetColor() { return gState.color; }

void SetFillStyle(FillStyle style, int color) {
  gState.fillStyle = style;
  gState.fillColor = Masked(color);
}

void SetFillPattern(std::span<const uint8_t, 8> pattern, int color) {
  std::copy(pattern.begin(), pattern.end(), gState.pattern.begin());
  SetFillStyle(FillStyle::kUser, color);
}

void SetLineStyle(LineStyle style) { gState.lineStyle = style; }

LineStyle GetLineStyle() { return gState.lineStyle; }

void Bar(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  const int x0 = std::max<int>(std::min(left, right), 0);
  const int x1 = std::min<int>(std::max(left, right), kScreenWidth - 1);
  const int y0 = std::max<int>(std::min(top, bottom), 0);
  const int y1 = std::min<int>(std::max(top, bottom), kScreenHeight - 1);
  if (x0 > x1) return;
  for (int y = y0; y <= y1; ++y) FillRow(y, x0, x1);
}

void Rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  Line(left, top, right, top);
  Line(right, top, right, bottom);
  Line(right, bottom, left, bottom);
  Line(left, bottom, left, top);
}

// A solid line along a row or a column sets every pixel between its ends, as the walk
// would; the emulated screen's frame and grid are all such lines.
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (gState.lineStyle != LineStyle::kSolid || (x1 != x2 && y1 != y2)) return StyledLine(x1, y1, x2, y2);
  if (y1 == y2) {
    const int x0 = std::max<int>(std::min(x1, x2), 0), x3 = std::min<int>(std::max(x1, x2), kScreenWidth - 1);
    if (y1 >= 0 && y1 < kScreenHeight && x0 <= x3) FillScreenSpan(y1, x0, x3, gState.color);
    return;
  }
  const int top = std::max<int>(std::min(y1, y2), 0), bottom = std::min<int>(std::max(y1, y2), kScreenHeight - 1);
  if (x1 < 0 || x1 >= kScreenWidth) return;
  for (int y = top; y <= bottom; ++y) PutPixel(x1, int16_t(y), gState.color);
}

void MoveTo(int16_t x, int16_t y) {
  gState.x = x;
  gState.y = y;
}

void LineTo(int16_t x, int16_t y) {
  Line(gState.x, gState.y, x, y);
  MoveTo(x, y);
}

int16_t GetX() { return gState.x; }

int16_t GetY() { return gState.y; }

void ClearViewport() {
  FillScreen(0);
  MoveTo(0, 0);
  HomeTextCursor();
}

}  // namespace voskar::graphics
