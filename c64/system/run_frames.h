// A C64 run that hands out each displayed frame as the beam completes it.
#pragma once

#include <functional>

#include "c64/chips/display.h"
#include "c64/system/run.h"

namespace c64 {

/// Called with each frame the run completes, in order, as soon as it has ended (the beam a few
/// cycles into the next); true to go on, false to end the run there.
using FrameHandler = std::function<bool(const DisplayedFrame&)>;

/// Runs as RunC64 does, with the display switched on (from the machine's present cycle, unless
/// it is on already), and calls `onFrame` with every frame completed before the run ends. The
/// run is made one frame at a time; it stops where, and for the reason that, RunC64 would, or
/// with C64StopReason::kEndedByRunner where `onFrame` says so. Between the calls the machine is
/// the handler's to change (the keys held, the sound taken): the run goes on from it.
C64Stop RunC64Frames(Machine& machine, const C64Limits& limits, const FrameHandler& onFrame);

}  // namespace c64
