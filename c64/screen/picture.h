// The C64's screen as a picture: border, background and the 40 x 25 characters.
#pragma once

#include <cstdint>
#include <vector>

#include "c64/cpu/cpu.h"

namespace c64 {

/// Pixels of the picture, row by row, each a C64 colour number (0-15).
struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

/// The border around the 320 x 200 text area, in pixels: about what a PAL television shows.
inline constexpr int kPictureBorderX = 32;
inline constexpr int kPictureBorderY = 36;

/// Draws the screen the VIC shows (bank from $DD00, screen and characters from $D018) in
/// standard text mode: the border colour ($D020) round a $D021 background, each cell in its
/// colour RAM colour. Characters come from RAM when $D018 points there, and from the kit's own
/// character set where the C64 sees its character ROM ($1000-$1FFF of banks 0 and 2). With
/// the screen switched off (bit 4 of $D011 clear) the whole picture is border.
ScreenPicture DrawScreen(const Memory& memory);

}  // namespace c64
