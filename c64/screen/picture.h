// The C64's screen as a picture: border, background and the 40 x 25 characters.
#pragma once

#include <cstdint>
#include <vector>

#include "c64/chips/display.h"
#include "c64/cpu/cpu.h"

namespace c64 {

/// Pixels of the picture, row by row, each a C64 colour number (0-15).
struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

/// The border around the 320 x 200 text area, in pixels: about what a PAL television shows.
/// The picture's top row is raster line kFirstShownLine.
inline constexpr int kPictureBorderX = 32;
inline constexpr int kPictureBorderY = kFirstTextLine - kFirstShownLine;

/// The text area and the whole picture of a frame, in pixels: 320 x 200 and 384 x 272.
inline constexpr int kTextWidth = kTextColumns * 8;
inline constexpr int kTextHeight = kTextRows * 8;
inline constexpr int kPictureWidth = kTextWidth + 2 * kPictureBorderX;
inline constexpr int kPictureHeight = kTextHeight + 2 * kPictureBorderY;

/// Draws a displayed frame, 384 x 272: each pixel row is one of the kShownLines raster lines, in that line's border colour round the text area; in it each row's characters in their
/// colour RAM colours on the line's background. A row read with the screen off is border.
/// Characters come from the row's own copy of them when it read them from RAM, and from the
/// kit's own character set where the VIC saw its character ROM ($1000-$1FFF of banks 0 and 2).
/// Standard text mode only: bitmap, multicolour and extended colour modes are drawn as text.
ScreenPicture DrawFrame(const DisplayedFrame& frame);

/// Draws the screen the VIC shows from memory as it is (bank from $DD00, screen and characters
/// from $D018), as DrawFrame draws a frame whose every row and line were read now: the border
/// colour ($D020) round a $D021 background; with the screen switched off (bit 4 of $D011
/// clear) the whole picture is border.
ScreenPicture DrawScreen(const Memory& memory);

}  // namespace c64
