// The set-up the system's tests share: a machine as BASIC leaves it, with a routine of the
// test's own at $C000, started there as a SYS would start it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "c64/machine/machine.h"

namespace c64 {

/// Where the tests' routines are put and started.
inline constexpr uint16_t kCode = 0xC000;

/// Prepares `machine` as BASIC leaves it, puts `code` at kCode and starts there.
inline void StartCode(Machine& machine, const std::vector<uint8_t>& code) {
  PrepareC64(machine);
  std::copy(code.begin(), code.end(), machine.cpu.memory.begin() + kCode);
  StartAt(machine, kCode);
}

}  // namespace c64
