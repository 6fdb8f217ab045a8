// The maze game on the kit's C64 machine: started from its BASIC line, run until it waits for
// a key, and given keys as GETIN or the keyboard buffer takes them.
#pragma once

#include <cstdint>
#include <string>

#include "c64/system/run.h"

namespace maze_harness {

/// Zero-page addresses of the game's standing state (MAZE.ASM): mapx, mapy, fsmlx, fsmly, frot.
inline constexpr uint16_t kStateAddress = 0x02;

/// Prepares `m`, loads the program file at `prg` and starts it at its SYS line, with the system
/// interrupt running when `interrupt`; nothing is run yet. Empty when it started; else the
/// loader's or the SYS line's message.
std::string StartGame(c64::Machine& m, const std::string& prg, bool interrupt);

/// Limits that stop a run when the game asks GETIN for a key that is not there, or after
/// `budget` cycles from now.
c64::C64Limits IdleLimits(const c64::Machine& m, uint64_t budget);

/// Runs until the game asks GETIN for a key that is not there, at most `budget` cycles: the
/// stop, whose reason is C64StopReason::kKeysExhausted when it got there.
c64::C64Stop RunUntilIdle(c64::Machine& m, uint64_t budget);

/// Makes `key` the one key GETIN hands out next, without the system interrupt.
void HandOutKey(c64::Machine& m, uint8_t key);

/// Puts `key` into the KERNAL's keyboard buffer, alone, as the system's scan leaves it.
void PutKeyInBuffer(c64::Machine& m, uint8_t key);

}  // namespace maze_harness
