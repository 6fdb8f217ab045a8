// How the 640 x 350 screen looks on a 4:3 display: the EGA mode's tall pixels, scaled into a window.
//
// The 640 x 350 mode filled a 4:3 monitor, so a pixel was 480/350 times as tall as wide. The
// frame is shown as a 4:3 picture, centred on black: by default an integer multiple of
// 640 x 480 (the largest that fits), otherwise the largest 4:3 box that fits. Rows are picked
// by nearest neighbour, so each screen row shows as one or two display rows at 640 x 480.
#pragma once

#include <cstdint>
#include <vector>

namespace voskar::graphics {

/// A picture of 0xRRGGBB pixels, row by row from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

/// A box inside a window, in window pixels.
struct DisplayBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// The 4:3 size of the frame at scale 1.
inline constexpr int kDisplayWidth = 640;
inline constexpr int kDisplayHeight = 480;

/// Where the frame appears in a window of the given size; the box is empty for an empty window.
DisplayBox FitDisplay(int windowWidth, int windowHeight, bool integerScale);

/// Scales a 640 x 350 frame of palette indexes to width x height 0xRRGGBB pixels.
void ScaleFrame(const uint8_t* frame, int width, int height, uint32_t* out);

/// The whole window picture: black, with the frame scaled into FitDisplay's box.
RgbImage RenderWindow(const uint8_t* frame, int windowWidth, int windowHeight, bool integerScale);

}  // namespace voskar::graphics
