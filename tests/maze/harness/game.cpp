// The maze game started, run until it waits for a key, and given keys.
#include "tests/maze/harness/game.h"

namespace maze_harness {

using namespace c64;

std::string StartGame(Machine& m, const std::string& prg, bool interrupt) {
  PrepareC64(m);
  const LoadResult load = LoadPrgFile(m.cpu.memory, prg);
  if (!load.ok) return load.error;
  const SysResult sys = FindSysAddress(m.cpu.memory);
  if (!sys.ok) return sys.error;
  StartAt(m, sys.address);
  if (interrupt) StartSystemInterrupt(m);
  return "";
}

C64Limits IdleLimits(const Machine& m, uint64_t budget) {
  C64Limits limits;
  limits.stopWhenKeysExhausted = true;
  limits.cpu.maxCycles = m.cpu.cycles + budget;
  return limits;
}

C64Stop RunUntilIdle(Machine& m, uint64_t budget) { return RunC64(m, IdleLimits(m, budget)); }

void HandOutKey(Machine& m, uint8_t key) {
  m.keys.assign(1, key);
  m.nextKey = 0;
}

void PutKeyInBuffer(Machine& m, uint8_t key) {
  m.cpu.memory[kKeyBuffer] = key;
  m.cpu.memory[kKeyCount] = 1;
}

}  // namespace maze_harness
