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

/// Called with each frame the run completes, as soon as it has ended (the beam a few cycles into
/// the next); true to go on, false to end the run there.
using FrameRunner = std::function<bool(const DisplayedFrame&)>;

/// RunC64Frames for a runner that may end the run between frames (a window closed): then it
/// stops with C64StopReason::kEndedByRunner. Between the calls the machine is the runner's to
/// change as a player would (the keys held, the sound taken); the run goes on from it as it is.
C64Stop RunC64FramesWhile(Machine& machine, const C64Limits& limits, const FrameRunner& onFrame);

}  // namespace c64
