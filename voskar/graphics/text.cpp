// The text cursor, glyph painting and scrolling of the 80 x 25 text grid.
#include "voskar/graphics/text.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "voskar/graphics/font8x14.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

struct TextCursor {
  int column = 0;  // 0-based inside; the interface counts from 1
  int row = 0;
};

TextCursor gCursor;

// A glyph row's byte as its eight pixels, bit 7 the leftmost.
struct GlyphRowPixels {
  std::array<std::array<uint8_t, kGlyphWidth>, 256> pixels{};
  constexpr GlyphRowPixels() {
    for (int bits = 0; bits < 256; ++bits) {
      for (int x = 0; x < kGlyphWidth; ++x) pixels[bits][x] = bits >> (kGlyphWidth - 1 - x) & 1 ? kLightGrey : kBlack;
    }
  }
};

constexpr GlyphRowPixels kGlyphRowPixels;

void PaintGlyph(unsigned char c, int column, int row) {
  const uint8_t* rows = Glyph(c);
  // The 80 x 25 cells tile the screen exactly, so a cell is written as one box.
  static_assert(kTextColumns * kGlyphWidth == kScreenWidth && kTextRows * kGlyphHeight == kScreenHeight);
  uint8_t cell[kGlyphHeight][kGlyphWidth];
  for (int y = 0; y < kGlyphHeight; ++y) std::memcpy(cell[y], kGlyphRowPixels.pixels[rows[y]].data(), kGlyphWidth);
  CopyToScreenBox(column * kGlyphWidth, row * kGlyphHeight, kGlyphWidth, kGlyphHeight, &cell[0][0]);
}

// Past the last row the screen moves up, as the BIOS teletype output does.
void LineFeed() {
  if (gCursor.row + 1 < kTextRows) {
    ++gCursor.row;
  } else {
    ScrollScreenUp(kGlyphHeight);
  }
}

// Writing into the last column wraps at once, so the cursor never rests beyond column 80.
void Advance() {
  if (++gCursor.column < kTextColumns) return;
  gCursor.column = 0;
  LineFeed();
}

void Tab() {
  do {
    PutChar(' ');
  } while (gCursor.column % 8 != 0);
}

// The cell as a glyph: one byte per pixel row, or false when a pixel is neither 0 nor 7.
bool CellAsGlyph(int column, int row, uint8_t (&bits)[kGlyphHeight]) {
  for (int y = 0; y < kGlyphHeight; ++y) {
    bits[y] = 0;
    for (int x = 0; x < kGlyphWidth; ++x) {
      const int pixel = GetPixel(int16_t(column * kGlyphWidth + x), int16_t(row * kGlyphHeight + y));
      if (pixel != kBlack && pixel != kLightGrey) return false;
      bits[y] = static_cast<uint8_t>(bits[y] << 1 | (pixel == kLightGrey));
    }
  }
  return true;
}

}  // namespace

void GotoXY(int column, int row) {
  if (column < 1 || column > kTextColumns || row < 1 || row > kTextRows) return;
  gCursor = {column - 1, row - 1};
}

int WhereX() { return gCursor.column + 1; }

int WhereY() { return gCursor.row + 1; }

void HomeTextCursor() { gCursor = {}; }

void PutChar(char c) {
  switch (c) {
    case '\n': gCursor.column = 0; LineFeed(); return;
    case '\r': gCursor.column = 0; return;
    case '\b': if (gCursor.column > 0) --gCursor.column; return;
    case '\t': Tab(); return;
    case '\a': return;
    default:
      PaintGlyph(static_cast<unsigned char>(c), gCursor.column, gCursor.row);
      Advance();
  }
}

void PutText(std::string_view text) {
  for (char c : text) PutChar(c);
}

void PrintF(const char* format, ...) {
  va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length > 0) {
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    PutText(std::string_view(text.data(), static_cast<size_t>(length)));
  }
  va_end(again);
}

char ReadTextCell(int column, int row) {
  constexpr char kUnreadable = 127;
  uint8_t bits[kGlyphHeight];
  if (column < 1 || column > kTextColumns || row < 1 || row > kTextRows) return kUnreadable;
  if (!CellAsGlyph(column - 1, row - 1, bits)) return kUnreadable;
  for (int c = ' '; c < kUnreadable; ++c) {
    if (std::memcmp(Glyph(static_cast<unsigned char>(c)), bits, kGlyphHeight) == 0) return char(c);
  }
  return kUnreadable;
}

std::string ReadTextRow(int row) {
  std::string text;
  for (int column = 1; column <= kTextColumns; ++column) text += ReadTextCell(column, row);
  return text;
}

}  // namespace voskar::graphics
