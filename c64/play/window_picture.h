// The displayed frame in the window: at PAL proportions in whole steps of scale, as VOSKAR's C64
// panel draws the C64's screen. A character cell is 8 window pixels high per step and 7.5 wide
// (a PAL pixel is 15/16 as wide as tall), rounded to whole pixels so that every cell is as wide
// as every other: 8 x 8 at scale 1, 15 x 16 at scale 2 (the window's first size), 23 x 24 at 3.
#pragma once

#include <cstdint>

#include "c64/screen/picture.h"

namespace c64 {

/// Where the picture lies in the window, in window pixels.
struct PictureBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int scale = 1;
  int cellWidth = 8;  ///< window pixels a character cell (8 C64 pixels) is wide
};

/// The window's size at first: the picture of a frame (384 x 272) at scale 2.
inline constexpr int kWindowWidth = 720;
inline constexpr int kWindowHeight = 544;

/// The least the window may be made: the picture at scale 1.
inline constexpr int kLeastWindowWidth = kPictureWidth;
inline constexpr int kLeastWindowHeight = kPictureHeight;

/// The largest scale (never below 1) at which a frame's picture fits a window of the given size,
/// centred; at scale 1 a smaller window shows the middle of it.
PictureBox PlacePicture(int windowWidth, int windowHeight);

/// Draws the picture of a frame (DrawFrame's, 384 x 272) into `out`, windowWidth x windowHeight
/// C64 colour numbers, black (0) round it.
void DrawWindowPicture(const ScreenPicture& picture, int windowWidth, int windowHeight, uint8_t* out);

}  // namespace c64
