// A stretch of a run with its displayed frames, for the pauses between a walk's keys.
#include "tests/maze/harness/drift.h"

namespace maze_harness {

c64::C64Stop RunFramesFor(c64::Machine& m, uint64_t cycles, const c64::FrameHandler& onFrame) {
  c64::C64Limits limits;
  limits.cpu.maxCycles = m.cpu.cycles + cycles;
  return c64::RunC64Frames(m, limits, onFrame);
}

}  // namespace maze_harness
