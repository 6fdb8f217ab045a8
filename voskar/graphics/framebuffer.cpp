// Storage and pixel access for the 640 x 350 screen.
#include "voskar/graphics/framebuffer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace voskar::graphics {
namespace {

std::array<uint8_t, kScreenPixels> gScreen{};

uint8_t* Row(int y) { return gScreen.data() + y * kScreenWidth; }

}  // namespace

const uint8_t* ScreenPixels() { return gScreen.data(); }

bool OnScreen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

void PutPixel(int16_t x, int16_t y, int color) {
  if (OnScreen(x, y)) Row(y)[x] = static_cast<uint8_t>(color & 15);
}

int GetPixel(int16_t x, int16_t y) { return OnScreen(x, y) ? Row(y)[x] : 0; }

void CopyToScreenRow(int y, int x, const uint8_t* pixels, int count) {
  std::copy(pixels, pixels + count, Row(y) + x);
}

void CopyToScreenBox(int x, int y, int width, int height, const uint8_t* pixels) {
  for (int row = 0; row < height; ++row, pixels += width) std::copy(pixels, pixels + width, Row(y + row) + x);
}

void FillScreenSpan(int y, int x0, int x1, uint8_t color) {
  std::fill(Row(y) + x0, Row(y) + x1 + 1, color);
}

void FillScreen(int color) { std::memset(gScreen.data(), color & 15, gScreen.size()); }

void ScrollScreenUp(int rows) {
  rows = std::clamp(rows, 0, kScreenHeight);
  const int kept = (kScreenHeight - rows) * kScreenWidth;
  std::memmove(gScreen.data(), Row(rows), kept);
  std::fill(gScreen.begin() + kept, gScreen.end(), uint8_t{0});
}

void LoadScreen(const uint8_t* pixels) {
  for (int i = 0; i < kScreenPixels; ++i) gScreen[i] = pixels[i] & 15;
}

}  // namespace voskar::graphics
