// The maze game in the benchmarks: start-up, idling and the walks, through tests/maze/harness.
#include "bench/maze_game.h"

#include <cstdio>

#include "tests/maze/harness/game.h"
#include "tests/maze/harness/walks.h"

namespace maze_bench {

using namespace c64;

std::unique_ptr<Machine> Started(const std::string& prg, const std::string& keys, bool interrupt) {
  auto m = std::make_unique<Machine>();
  const std::string error = maze_harness::StartGame(*m, prg, interrupt);
  if (!error.empty()) {
    std::fprintf(stderr, "maze bench: %s\n", error.c_str());
    return nullptr;
  }
  if (!UntilIdle(*m)) return nullptr;
  for (const char key : keys) {
    if (interrupt) {
      maze_harness::PutKeyInBuffer(*m, static_cast<uint8_t>(key));
    } else {
      maze_harness::HandOutKey(*m, static_cast<uint8_t>(key));
    }
    if (!UntilIdle(*m)) return nullptr;
  }
  return m;
}

bool UntilIdle(Machine& m, uint64_t budget) {
  const C64Stop stop = maze_harness::RunUntilIdle(m, budget);
  if (stop.reason == C64StopReason::kKeysExhausted) return true;
  std::fprintf(stderr, "maze bench: the game did not wait for a key: %s\n", DescribeC64Stop(m, stop).c_str());
  return false;
}

std::string WalkKeys(const std::string& name) {
  if (name == "room") return maze_harness::kRoomLap + maze_harness::kRoomLap;
  if (name == "corridors") return maze_harness::kCorridorsToExit;
  return "";
}

}  // namespace maze_bench
