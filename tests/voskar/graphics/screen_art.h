// Readable pictures of screen regions for the graphics tests: "." for 0, a hex digit otherwise.
#pragma once

#include <string>

#include "voskar/graphics/framebuffer.h"

namespace voskar::graphics::screen_art {

/// The pixels of the box (x0, y0)..(x1, y1), one text line per pixel row.
inline std::string ScreenArt(int x0, int y0, int x1, int y1) {
  std::string art;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int c = GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
      art += c == 0 ? '.' : "0123456789ABCDEF"[c];
    }
    art += '\n';
  }
  return art;
}

/// How many pixels of the whole screen are not 0.
inline int PaintedPixels() {
  int count = 0;
  for (int i = 0; i < kScreenPixels; ++i) count += ScreenPixels()[i] != 0;
  return count;
}

}  // namespace voskar::graphics::screen_art
