// The maze game in the benchmarks: started, led to its first view, and its walks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "c64/system/run.h"

namespace maze_bench {

/// The game loaded and started from its BASIC line, run until it waits for a key, then given
/// `keys` one by one (a space at the title and one at the level's name lead to the first view);
/// null after a message on standard error. With `interrupt`, the system interrupt runs and the
/// keys go through the keyboard buffer, as on a C64.
std::unique_ptr<c64::Machine> Started(const std::string& prg, const std::string& keys, bool interrupt);

/// Runs until the game asks GETIN for a key that is not there; false, after a message on
/// standard error, when it does not within `budget` cycles.
bool UntilIdle(c64::Machine& m, uint64_t budget = 20'000'000);

/// The walks of the benchmark: "room" (twice round the room of the built-in maze, 132 steps with
/// the turns) and "corridors" (corridors.map from its start to its exit, 150 steps, a bump and
/// the turns); empty for another name.
std::string WalkKeys(const std::string& name);

}  // namespace maze_bench
