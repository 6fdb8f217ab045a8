// The moments a walk's keys come with the system interrupt running: each up to three frames
// after the game is ready for it, at a moment that drifts against the frames, the same from run
// to run; and the frames run on for a while after the last.
#pragma once

#include <cstdint>

#include "c64/system/run_frames.h"

namespace maze_harness {

/// The pauses before a walk's keys, from a fixed pseudo-random sequence.
class KeyDrift {
 public:
  /// The next pause, in cycles: below three frames.
  uint64_t NextPause() {
    seed_ = seed_ * 1103515245 + 12345;
    return (seed_ >> 8) % (3 * c64::kCyclesPerFrame);
  }

 private:
  uint32_t seed_ = 12345;
};

/// How long the frames run on after a walk's last key, its last view on the screen a while.
inline constexpr uint64_t kSettleCycles = 4 * c64::kCyclesPerFrame;

/// Runs `cycles` cycles from now with the displayed frames handed to `onFrame`.
c64::C64Stop RunFramesFor(c64::Machine& m, uint64_t cycles, const c64::FrameHandler& onFrame);

}  // namespace maze_harness
