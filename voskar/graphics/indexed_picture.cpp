// Drawing on the panels' pictures at scale 1.
#include "voskar/graphics/indexed_picture.h"

#include <algorithm>

#include "voskar/graphics/font8x14.h"

namespace voskar::graphics {

IndexedPicture::IndexedPicture(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(static_cast<size_t>(width) * height, 0) {}

uint8_t IndexedPicture::At(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height) return 0;
  return pixels[static_cast<size_t>(y) * width + x];
}

void IndexedPicture::Put(int x, int y, uint8_t colour) {
  if (x < 0 || x >= width || y < 0 || y >= height) return;
  pixels[static_cast<size_t>(y) * width + x] = colour & 15;
}

void IndexedPicture::Fill(int x, int y, int w, int h, uint8_t colour) {
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) Put(column, row, colour);
  }
}

void IndexedPicture::Frame(int x, int y, int w, int h, uint8_t colour) {
  for (int column = x - 1; column <= x + w; ++column) {
    Put(column, y - 1, colour);
    Put(column, y + h, colour);
  }
  for (int row = y; row < y + h; ++row) {
    Put(x - 1, row, colour);
    Put(x + w, row, colour);
  }
}

void IndexedPicture::Text(int x, int y, std::string_view text, uint8_t colour, int columns) {
  const size_t shown = std::min(text.size(), static_cast<size_t>(std::max(columns, 0)));
  for (size_t i = 0; i < shown; ++i) {
    const uint8_t* rows = Glyph(static_cast<unsigned char>(text[i]));
    const int left = x + static_cast<int>(i) * kGlyphWidth;
    for (int r = 0; r < kGlyphHeight; ++r) {
      for (int b = 0; b < kGlyphWidth; ++b) {
        if (rows[r] & (0x80 >> b)) Put(left + b, y + r, colour);
      }
    }
  }
}

}  // namespace voskar::graphics
