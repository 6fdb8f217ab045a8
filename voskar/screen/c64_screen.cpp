// The emulated C64 screen: its frame and grid, one cell painted or read back, the pen.
#include "voskar/screen/c64_screen.h"

#include <algorithm>
#include <array>

#include "voskar/graphics/draw.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/maze/settings.h"

namespace voskar {

namespace {

namespace gfx = voskar::graphics;

// The emulated screen's upper-left pixel; a cell is 7 pixels wide and 9 tall.
constexpr int kLeft = 180;
constexpr int kTop = 89;
constexpr int kCellWidth = 7;
constexpr int kCellHeight = 9;

// The colour each cell was last painted in. Unlike the pixels, it is untouched by outlines
// and text drawn over the screen: it is what the C64 would show.
std::array<uint8_t, kC64Columns * kC64Rows> gPainted{};

bool OnC64Screen(int16_t x, int16_t y) { return x >= 0 && x < kC64Columns && y >= 0 && y < kC64Rows; }

// Pixel positions are worked out in full int and brought back into the 16-bit range by
// saturation, so a cell far off the screen never wraps round onto it.
int16_t Saturate16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

int BarLeft(int16_t x) { return kLeft + 1 + kCellWidth * x; }
int BarTop(int16_t y) { return kTop + 1 + kCellHeight * y; }

// A bar 6 x 8 pixels wholly off the 640 x 350 screen shows nothing.
bool BarVisible(int left, int top) {
  return left + 5 >= 0 && left < gfx::kScreenWidth && top + 7 >= 0 && top < gfx::kScreenHeight;
}

void DrawFrame() {
  gfx::SetColor(15);
  for (int16_t i = 0; i <= 4; ++i) {
    gfx::Rectangle(int16_t(180 - i), int16_t(89 - i), int16_t(461 + i), int16_t(315 + i));
  }
}

void BlackenCells() {
  for (int16_t x = 0; x < kC64Columns; ++x) {
    for (int16_t y = 0; y < kC64Rows; ++y) C64PutPixel(x, y, 0);
  }
}

// The light grey lines mark the screen's middle column and the horizon.
void DrawGrid() {
  for (int i = 0; i <= kC64Columns; ++i) {
    gfx::SetColor(i == 21 ? 7 : 8);
    const int16_t x = int16_t(kLeft + kCellWidth * i);
    gfx::Line(x, 89, x, 314);
  }
  for (int j = 0; j <= kC64Rows; ++j) {
    gfx::SetColor(j == 13 ? 7 : 8);
    const int16_t y = int16_t(kTop + kCellHeight * j);
    gfx::Line(180, y, 460, y);
  }
  gfx::SetColor(8);
}

// The frame's outer box, (176, 85) to (465, 319). With solid lines the frame, the cells
// and the grid paint every pixel of it, so the cleared screen is always the same pixels.
constexpr int kBoxLeft = 176, kBoxTop = 85, kBoxWidth = 465 - 176 + 1, kBoxHeight = 319 - 85 + 1;

struct ClearedScreen {
  bool saved = false;
  std::array<uint8_t, kBoxWidth * kBoxHeight> pixels;
};

ClearedScreen gCleared;

void SaveClearedScreen() {
  const uint8_t* screen = gfx::ScreenPixels();
  for (int y = 0; y < kBoxHeight; ++y) {
    const uint8_t* row = screen + (kBoxTop + y) * gfx::kScreenWidth + kBoxLeft;
    std::copy(row, row + kBoxWidth, gCleared.pixels.begin() + y * kBoxWidth);
  }
  gCleared.saved = true;
}

// Copies the saved pixels back and leaves the drawing state as drawing them does: the
// colour 8 of the grid, a solid fill in the colour 0 of the last cell.
void RestoreClearedScreen() {
  for (int y = 0; y < kBoxHeight; ++y) {
    gfx::CopyToScreenRow(kBoxTop + y, kBoxLeft, gCleared.pixels.data() + y * kBoxWidth, kBoxWidth);
  }
  gfx::SetFillStyle(gfx::FillStyle::kSolid, 0);
  gfx::SetColor(8);
}

}  // namespace

// Drawn once, then copied: a thousand cells painted one by one were a fifth of a frame.
void C64ClearScr() {
  gPainted.fill(0);
  const bool solid = gfx::GetLineStyle() == gfx::LineStyle::kSolid;
  if (solid && gCleared.saved) {
    RestoreClearedScreen();
    return;
  }
  DrawFrame();
  BlackenCells();
  DrawGrid();
  if (solid) SaveClearedScreen();
}

void C64PutPixel(int16_t x, int16_t y, int16_t color) {
  if (OnC64Screen(x, y)) {
    gPainted[static_cast<size_t>(y) * kC64Columns + x] = static_cast<uint8_t>(color & 15);
    gfx::SetFillStyle(gfx::FillStyle::kSolid, color);
  } else {
    gfx::SetFillPattern(checkerboard, color);
  }
  const int left = BarLeft(x), top = BarTop(y);
  if (!BarVisible(left, top)) return;
  gfx::Bar(int16_t(left), int16_t(top), int16_t(left + 5), int16_t(top + 7));
}

int16_t C64GetPixel(int16_t x, int16_t y) {
  if (!OnC64Screen(x, y)) return 0;
  return static_cast<int16_t>(gfx::GetPixel(int16_t(BarLeft(x)), int16_t(BarTop(y))));
}

uint8_t C64PaintedColour(int16_t x, int16_t y) {
  return OnC64Screen(x, y) ? gPainted[static_cast<size_t>(y) * kC64Columns + x] : 0;
}

void C64MoveTo(int16_t x, int16_t y) {
  gfx::MoveTo(Saturate16(BarLeft(x) + 2), Saturate16(BarTop(y) + 3));
}

void C64LineTo(int16_t x, int16_t y) {
  gfx::LineTo(Saturate16(BarLeft(x) + 2), Saturate16(BarTop(y) + 3));
}

}  // namespace voskar
