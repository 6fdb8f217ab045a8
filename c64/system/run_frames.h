// A C64 run that hands out each displayed frame as the beam completes it.
#pragma once

#include <functional>

#include "c64/chips/display.h"
#include "c64/system/run.h"

namespace c64 {

/// Called with each frame the run completes, in order.
using FrameHandler = std::function<void(const DisplayedFrame&)>;

/// Runs as RunC64 does, with the display switched on (from the machine's present cycle, unless
/// it is on already), and calls `onFrame` with every frame completed before the run ends. The
/// run is made one frame at a time; it stops where, and for the reason that, RunC64 would.
C64Stop RunC64Frames(Machine& machine, const C64Limits& limits, const FrameHandler& onFrame);

}  // namespace c64
