// The maze game in the benchmarks: start-up, idling, views and the walks.
#include "bench/maze_game.h"

#include <cstdio>

#include "c64/chips/io.h"

namespace maze_bench {

using namespace c64;

std::unique_ptr<Machine> Started(const std::string& prg, const std::string& keys, bool interrupt) {
  auto m = std::make_unique<Machine>();
  PrepareC64(*m);
  const LoadResult load = LoadPrgFile(m->cpu.memory, prg);
  const SysResult sys = load.ok ? FindSysAddress(m->cpu.memory) : SysResult{};
  if (!load.ok || !sys.ok) {
    std::fprintf(stderr, "maze bench: %s\n", load.ok ? sys.error.c_str() : load.error.c_str());
    return nullptr;
  }
  StartAt(*m, sys.address);
  if (interrupt) StartSystemInterrupt(*m);
  if (!UntilIdle(*m)) return nullptr;
  for (const char key : keys) {
    if (interrupt) {
      m->cpu.memory[kKeyBuffer] = static_cast<uint8_t>(key);
      m->cpu.memory[kKeyCount] = 1;
    } else {
      m->keys.assign(1, static_cast<uint8_t>(key));
      m->nextKey = 0;
    }
    if (!UntilIdle(*m)) return nullptr;
  }
  return m;
}

bool UntilIdle(Machine& m, uint64_t budget) {
  C64Limits limits;
  limits.stopWhenKeysExhausted = true;
  limits.cpu.maxCycles = m.cpu.cycles + budget;
  const C64Stop stop = RunC64(m, limits);
  if (stop.reason == C64StopReason::kKeysExhausted) return true;
  std::fprintf(stderr, "maze bench: the game did not wait for a key: %s\n", DescribeC64Stop(m, stop).c_str());
  return false;
}

std::string ViewOf(const Memory& m) {
  const uint16_t screen = VisibleScreen(m);
  std::string view(m.begin() + screen, m.begin() + screen + 1000);
  for (int i = 0; i < 1000; ++i) view += static_cast<char>(m[0xD800 + i] & 0x0F);
  return view;
}

std::string WalkKeys(const std::string& name) {
  auto keys = [](char key, int n) { return std::string(static_cast<size_t>(n), key); };
  if (name == "room") {
    const std::string turn6 = "JJJ\x9D\x9DJ", run15 = "IIIIIIIIII\x91\x91\x91II";
    const std::string lap = turn6 + run15 + turn6 + run15 + turn6 + run15 + "III" + turn6 + run15 + "III";
    return lap + lap;
  }
  if (name == "corridors") {
    return keys('I', 20) + keys('L', 6) + keys('I', 24) + keys('J', 6) + keys('I', 24) + keys('J', 6) +
           keys('I', 18) + keys('L', 6) + keys('I', 18) + keys('L', 6) + keys('I', 47);
  }
  return "";
}

}  // namespace maze_bench
