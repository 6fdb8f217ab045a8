// The PAL VIC-II's beam: 63 cycles a raster line, 312 lines a frame.
#pragma once

#include <cstdint>

namespace c64 {

/// PAL timing: cycles of a raster line, lines of a frame, cycles of a frame.
inline constexpr uint64_t kCyclesPerLine = 63;
inline constexpr uint64_t kLinesPerFrame = 312;
inline constexpr uint64_t kCyclesPerFrame = kCyclesPerLine * kLinesPerFrame;  // 19,656

/// The PAL C64's clock: cycles a second.
inline constexpr uint64_t kCyclesPerSecond = 985'248;

}  // namespace c64
