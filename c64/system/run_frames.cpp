// The run in pieces that end with the frames: a run stopped at a cycle goes on from there as if
// it had never stopped (the limits are looked at before each instruction, and an interrupt or a
// trap due at the stop comes first when the run goes on), so the pieces make the same run.
#include "c64/system/run_frames.h"

#include <algorithm>

namespace c64 {

C64Stop RunC64Frames(Machine& machine, const C64Limits& limits, const FrameHandler& onFrame) {
  return RunC64FramesWhile(machine, limits, [&onFrame](const DisplayedFrame& frame) {
    onFrame(frame);
    return true;
  });
}

C64Stop RunC64FramesWhile(Machine& machine, const C64Limits& limits, const FrameRunner& onFrame) {
  Display& display = machine.io.display;
  if (!display.on) StartDisplay(display, machine.cpu.memory, machine.cpu.cycles);
  C64Limits piece = limits;
  for (;;) {
    const uint64_t frameEnd = display.building.startCycle + kCyclesPerFrame;
    piece.cpu.maxCycles = std::min(limits.cpu.maxCycles, frameEnd);
    const uint64_t completed = display.completed;
    const C64Stop stop = RunC64(machine, piece);
    if (display.completed != completed && !onFrame(display.last)) {
      return {C64StopReason::kEndedByRunner, Stop{StopReason::kAddress, machine.cpu.pc}};
    }
    const bool pieceEnded = stop.reason == C64StopReason::kCpu && stop.cpu.reason == StopReason::kCycleBudget;
    if (!pieceEnded || machine.cpu.cycles >= limits.cpu.maxCycles) return stop;
  }
}

}  // namespace c64
