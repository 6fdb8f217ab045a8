// The maze game as on a real C64: its scripted walks with the system's 60 Hz interrupt
// running and the guard watching the KERNAL's RAM. Each key's screen must be the one the
// game shows without the interrupt, and the guard must find nothing.
//
// Built from tests/c64/CMakeLists.txt, beside the machine it tests, so that this
// folder's own build stays as it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "c64/chips/io.h"
#include "c64/system/run.h"
#include "tests/maze/harness/game.h"
#include "tests/maze/harness/walks.h"

namespace {

using namespace c64;
using namespace maze_harness;

constexpr uint64_t kFrameBudget = 10'000'000;  // a frame that takes longer is stuck

// The walks of the game's own tests, from the title and the level's name: round the room of
// the built-in maze, and along the example corridors to the exit, its message, the title
// again and the walking keys, which do not go on there, and the way back in.
struct Walk {
  const char* name;
  const char* prg;
  std::string keys;
};

Walk RoundTheRoom() {
  return {"round the room of the built-in maze", MAZE_PRG, "  " + kRoundTheRoom + "JJJ" + "II" + "K" + "L" + " Q\x85"};
}

Walk ToTheExit() {
  return {"to the exit of the corridors", MAZE_CORRIDORS_PRG, "  " + kCorridorsToExit + "Q" + "IKKK  "};
}

// What a key leaves behind: the screen shown, its colours, the border and the game's state.
std::string Snapshot(const Memory& m) {
  const uint16_t screen = VisibleScreen(m);
  std::string s(m.begin() + screen, m.begin() + screen + 1000);
  s.append(m.begin() + 0xD800, m.begin() + 0xDBE8);
  s += static_cast<char>(m[0xD020] & 0x0F);
  s.append(m.begin() + 0x02, m.begin() + 0x07);
  return s;
}

// The game started from its BASIC line and run until its first frame waits for a key.
std::unique_ptr<Machine> Started(const char* prg, bool interrupt) {
  auto m = std::make_unique<Machine>();
  if (!StartGame(*m, prg, interrupt).empty()) return nullptr;
  if (interrupt) m->guard = GuardMode::kKernal;
  return m;
}

// Runs until GETIN finds no key; the cycles it took, or 0 when the game did something else.
uint64_t UntilNextKey(Machine& m) {
  const uint64_t start = m.cpu.cycles;
  const C64Stop stop = RunUntilIdle(m, kFrameBudget);
  if (stop.reason != C64StopReason::kKeysExhausted) {
    ADD_FAILURE() << "the game did not wait for a key: " << DescribeC64Stop(m, stop);
    return 0;
  }
  return m.cpu.cycles - start;
}

class InterruptWalk : public testing::TestWithParam<Walk> {};

// Key by key: without the interrupt the key comes straight from GETIN; with it, the key is
// in the keyboard buffer as a scan leaves it, and the frame is drawn while the interrupt
// comes 60 times a second.
TEST_P(InterruptWalk, EveryKeyShowsWhatItShowsWithoutTheInterrupt) {
  const Walk& walk = GetParam();
  auto plain = Started(walk.prg, false);
  auto live = Started(walk.prg, true);
  ASSERT_TRUE(plain && live) << walk.prg;
  UntilNextKey(*plain);
  UntilNextKey(*live);
  ASSERT_EQ(Snapshot(live->cpu.memory), Snapshot(plain->cpu.memory)) << "the first frame";
  uint64_t mostPlain = 0, mostLive = 0;
  for (size_t i = 0; i < walk.keys.size(); ++i) {
    const auto key = static_cast<uint8_t>(walk.keys[i]);
    HandOutKey(*plain, key);
    mostPlain = std::max(mostPlain, UntilNextKey(*plain));
    PutKeyInBuffer(*live, key);
    mostLive = std::max(mostLive, UntilNextKey(*live));
    if (Snapshot(live->cpu.memory) != Snapshot(plain->cpu.memory)) {
      ADD_FAILURE() << walk.name << ": key " << i << " ($" << std::hex << int{key} << ") shows otherwise";
      break;
    }
  }
  EXPECT_LE(mostLive, 100'000u) << "the longest frame with the interrupt";
  EXPECT_GT(live->cpu.memory[kJiffyClock + 2] | live->cpu.memory[kJiffyClock + 1], 0) << "the clock ran";
  EXPECT_EQ(DescribeGuardHits(live->guardHits), "") << walk.name;
  std::printf("%s: longest frame %llu cycles, %llu with the interrupt\n", walk.name,
              static_cast<unsigned long long>(mostPlain), static_cast<unsigned long long>(mostLive));
}

// The whole walk typed at once: the scan types a key every other jiffy, the buffer takes up
// to ten, and the game reads them as fast as it draws.
TEST_P(InterruptWalk, TheWholeWalkTypedEndsWhereItEndsWithoutTheInterrupt) {
  const Walk& walk = GetParam();
  auto plain = Started(walk.prg, false);
  auto live = Started(walk.prg, true);
  ASSERT_TRUE(plain && live) << walk.prg;
  plain->keys.assign(walk.keys.begin(), walk.keys.end());
  live->keys = plain->keys;
  C64Limits limits;
  limits.stopWhenKeysExhausted = true;
  limits.cpu.maxCycles = kFrameBudget * 100;
  ASSERT_EQ(RunC64(*plain, limits).reason, C64StopReason::kKeysExhausted);
  const C64Stop stop = RunC64(*live, limits);
  ASSERT_EQ(stop.reason, C64StopReason::kKeysExhausted) << DescribeC64Stop(*live, stop);
  EXPECT_EQ(Snapshot(live->cpu.memory), Snapshot(plain->cpu.memory)) << walk.name;
  EXPECT_EQ(DescribeGuardHits(live->guardHits), "") << walk.name;
}

INSTANTIATE_TEST_SUITE_P(Walks, InterruptWalk, testing::Values(RoundTheRoom(), ToTheExit()));

}  // namespace
