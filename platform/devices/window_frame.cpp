// The frame's copy, its place and its pixels in the client area, for every window half.
#include "platform/devices/window_frame.h"

#include <algorithm>

namespace platform {
namespace {

// Rounds towards minus infinity, as a pixel index must.
int FloorDivide(int value, int divisor) {
  const int quotient = value / divisor;
  // Built-in division truncates towards zero, so a remainder with differing signs leaves the
  // quotient one too high: -1 / 3 gives 0 and becomes -1, while -6 / 3 stays -2.
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

void StoreFrame(const Frame& frame, StoredFrame& stored) {
  // Emptied before the checks, so a rejected frame also drops the previous one; PlaceFrame and
  // ComposeFrame take a zero size as no frame.
  stored.width = stored.height = 0;
  stored.pixels.clear();
  if (frame.width <= 0 || frame.height <= 0 || (frame.rgb == nullptr && frame.indexes == nullptr)) return;
  const size_t count = static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height);
  stored.width = frame.width;
  stored.height = frame.height;
  // Direct colours win when both pointers are set.
  if (frame.rgb != nullptr) {
    stored.pixels.assign(frame.rgb, frame.rgb + count);
    return;
  }
  stored.pixels.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t index = frame.indexes[i];
    // An index past the palette's end becomes black.
    stored.pixels[i] = index < frame.palette.size() ? frame.palette[index] : 0;
  }
}

FramePlacement PlaceFrame(int frameWidth, int frameHeight, int clientWidth, int clientHeight) {
  if (frameWidth <= 0 || frameHeight <= 0) return {};
  // A 320x200 frame in 1000x700 gets min(3, 3) = 3 and lands at (20, 50). In a client 300 wide the
  // quotient 0 is raised to 1 and x becomes -10, cutting both sides equally.
  const int scale = std::max(1, std::min(clientWidth / frameWidth, clientHeight / frameHeight));
  return {(clientWidth - frameWidth * scale) / 2, (clientHeight - frameHeight * scale) / 2, scale};
}

void ComposeFrame(const StoredFrame& frame, const FramePlacement& at, int clientWidth, int clientHeight,
                  uint32_t* out) {
  clientWidth = std::max(clientWidth, 0);
  clientHeight = std::max(clientHeight, 0);
  std::fill_n(out, static_cast<size_t>(clientWidth) * static_cast<size_t>(clientHeight), 0u);
  if (frame.width <= 0 || frame.height <= 0) return;
  // Clipping keeps both the writes to out and the reads from the frame in range: with x at -10,
  // client column 0 reads frame column 10.
  const int left = std::max(at.x, 0), right = std::min(at.x + frame.width * at.scale, clientWidth);
  const int top = std::max(at.y, 0), bottom = std::min(at.y + frame.height * at.scale, clientHeight);
  for (int y = top; y < bottom; ++y) {
    const uint32_t* source = frame.pixels.data() + static_cast<size_t>((y - at.y) / at.scale) * frame.width;
    uint32_t* row = out + static_cast<size_t>(y) * clientWidth;
    if (at.scale == 1) {
      std::copy(source + (left - at.x), source + (right - at.x), row + left);
      continue;
    }
    for (int x = left; x < right; ++x) row[x] = source[(x - at.x) / at.scale];
  }
}

void FramePoint(const FramePlacement& at, int x, int y, int& frameX, int& frameY) {
  // Not clamped: points beyond the right or bottom edge give values at or above the frame's size.
  // The scale must not be 0.
  frameX = FloorDivide(x - at.x, at.scale);
  frameY = FloorDivide(y - at.y, at.scale);
}

}  // namespace platform
