// What both halves of the window share: the program's frame kept as 0xRRGGBB, where it lands
// in the client area, the client area's pixels with it, and the frame pixel under the pointer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/devices/window.h"

namespace platform {

/// The last frame shown, in the window's own copy.
struct StoredFrame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  ///< 0xRRGGBB, row by row
};

/// Where a frame stands in the client area: its upper-left corner (negative when it is cut) and
/// the whole-number scale of its pixels.
struct FramePlacement {
  int x = 0;
  int y = 0;
  int scale = 1;
};

/// Copies `frame` as 0xRRGGBB values; an empty or malformed frame is kept as no frame.
void StoreFrame(const Frame& frame, StoredFrame& stored);

/// The largest whole scale (at least 1) at which the frame fits, centred.
FramePlacement PlaceFrame(int frameWidth, int frameHeight, int clientWidth, int clientHeight);

/// The client area's clientWidth x clientHeight pixels: black, the frame at its placement.
void ComposeFrame(const StoredFrame& frame, const FramePlacement& at, int clientWidth, int clientHeight,
                  uint32_t* out);

/// The frame pixel under client pixel (x, y), rounded down (so left of the frame is negative).
void FramePoint(const FramePlacement& at, int x, int y, int& frameX, int& frameY);

}  // namespace platform
