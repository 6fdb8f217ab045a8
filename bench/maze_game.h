// The maze game in the benchmarks: started, led to its first view, its walks and its views.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "c64/system/run.h"

namespace maze_bench {

/// Zero-page addresses of the game's standing state (MAZE.ASM): mapx, mapy, fsmlx, fsmly, frot.
inline constexpr uint16_t kState = 0x02;

/// The game loaded and started from its BASIC line, run until it waits for a key, then given
/// `keys` one by one (a space at the title and one at the level's name lead to the first view);
/// null after a message on standard error. With `interrupt`, the system interrupt runs and the
/// keys go through the keyboard buffer, as on a C64.
std::unique_ptr<c64::Machine> Started(const std::string& prg, const std::string& keys, bool interrupt);

/// Runs until the game asks GETIN for a key that is not there; false when it does not within
/// `budget` cycles.
bool UntilIdle(c64::Machine& m, uint64_t budget = 20'000'000);

/// The screen the VIC shows and its colours: 1000 screen codes, then 1000 colours (low nybble).
std::string ViewOf(const c64::Memory& m);

/// The walks of the benchmark: "room" (twice round the room of the built-in maze, 132 steps with
/// the turns) and "corridors" (corridors.map from its start to its exit, 150 steps, a bump and
/// the turns); empty for another name.
std::string WalkKeys(const std::string& name);

}  // namespace maze_bench
