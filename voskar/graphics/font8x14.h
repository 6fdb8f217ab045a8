// The 8 x 14 character set of VOSKAR's text, one glyph per 8 x 14 text cell.
#pragma once

#include <cstdint>

namespace voskar::graphics {

/// Size of a glyph and of a text cell, in pixels.
inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 14;

/// The 14 row bytes of the glyph for character code `c`, top row first, most significant bit
/// = leftmost pixel. Codes 32..126 have their ASCII shapes; every other code shows a hollow box.
const uint8_t* Glyph(unsigned char c);

}  // namespace voskar::graphics
