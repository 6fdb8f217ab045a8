// A small picture of palette indexes drawn at scale 1, for the window's panels: text in the
// 8 x 14 font, boxes, frames and lines, everything clipped to the picture.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace voskar::graphics {

/// width x height palette indexes (0..15, kEgaPalette), row by row from the top; 0 is black.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  /// A black picture of the given size.
  IndexedPicture(int w, int h);

  /// The index at (x, y); 0 off the picture.
  uint8_t At(int x, int y) const;
  /// Sets (x, y) to `colour`; pixels off the picture are left alone.
  void Put(int x, int y, uint8_t colour);
  /// Fills the box of `w` x `h` pixels at (x, y).
  void Fill(int x, int y, int w, int h, uint8_t colour);
  /// A one-pixel outline just outside the box of `w` x `h` pixels at (x, y).
  void Frame(int x, int y, int w, int h, uint8_t colour);
  /// The characters of `text` from (x, y), at most `columns` of them, each glyph's set pixels
  /// in `colour` (the others are left alone).
  void Text(int x, int y, std::string_view text, uint8_t colour, int columns);
};

}  // namespace voskar::graphics
