// Cycles per frame of the maze example on the kit's 6502 emulator: a full screen of walls,
// the start view, and the slowest and mean frame over every standing state at several cells.
//
//   maze_frame_cycles MAZE.PRG
#include <cstdio>
#include <memory>

#include "c64/system/run.h"

namespace {

using namespace c64;

constexpr uint16_t kState = 0x02;  // mapx, mapy, fsmlx, fsmly, frot in MAZE.ASM's zero page

struct State {
  int8_t mapx, mapy, fsmlx, fsmly, frot;
};

struct Frame {
  uint64_t cycles;
  int painted;  // cells holding a reversed space
};

// The frame after putting the player at `s` and pressing a key that changes nothing: from
// GETIN handing out the key to the next GETIN call, the key's handling included.
Frame Measure(const Machine& ready, const State& s) {
  auto m = std::make_unique<Machine>(ready);
  const int8_t bytes[] = {s.mapx, s.mapy, s.fsmlx, s.fsmly, s.frot};
  for (int i = 0; i < 5; ++i) m->cpu.memory[kState + i] = static_cast<uint8_t>(bytes[i]);
  m->keys = {' '};
  C64Limits limits;
  limits.stopWhenKeysExhausted = true;
  limits.cpu.maxCycles = m->cpu.cycles + 10'000'000;
  const uint64_t start = m->cpu.cycles;
  RunC64(*m, limits);
  int painted = 0;
  for (int i = 0; i < 1000; ++i) painted += m->cpu.memory[0x0400 + i] == 0xA0;
  return {m->cpu.cycles - start, painted};
}

void Report(const char* what, const State& s, const Frame& f) {
  std::printf("%-34s cell (%d,%d) sub-square (%d,%d) heading %2d: %6llu cycles, %4d cells painted\n", what,
              s.mapx, s.mapy, s.fsmlx, s.fsmly, s.frot, static_cast<unsigned long long>(f.cycles), f.painted);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: maze_frame_cycles MAZE.PRG\n");
    return 1;
  }
  auto ready = std::make_unique<Machine>();
  PrepareC64(*ready);
  const LoadResult load = LoadPrgFile(ready->cpu.memory, argv[1]);
  const SysResult sys = FindSysAddress(ready->cpu.memory);
  if (!load.ok || !sys.ok) {
    std::fprintf(stderr, "maze_frame_cycles: %s\n", load.ok ? sys.error.c_str() : load.error.c_str());
    return 1;
  }
  StartAt(*ready, sys.address);
  C64Limits limits;
  limits.stopWhenKeysExhausted = true;
  limits.cpu.maxCycles = 10'000'000;
  if (RunC64(*ready, limits).reason != C64StopReason::kKeysExhausted) {
    std::fprintf(stderr, "maze_frame_cycles: the game did not wait for a key\n");
    return 1;
  }
  const State wall{3, 1, 2, 1, 0}, start{2, 1, 2, 0, 6};
  Report("a full screen of walls:", wall, Measure(*ready, wall));
  Report("the start view:", start, Measure(*ready, start));
  const State places[] = {{2, 1, 0, 0, 0}, {-3, 3, 0, 0, 0}, {-1, -4, 0, 0, 0}, {-1, -7, 0, 0, 0},
                          {-2, -10, 0, 0, 0}, {0, -10, 0, 0, 0}, {-2, -7, 0, 0, 0}, {3, -4, 0, 0, 0}};
  State slowest{};
  Frame worst{0, 0};
  uint64_t total = 0;
  int frames = 0;
  for (const State& p : places) {
    for (int8_t q = 0; q < 9; ++q) {
      for (int8_t f = 0; f < 24; ++f) {
        const State s{p.mapx, p.mapy, static_cast<int8_t>(q % 3), static_cast<int8_t>(q / 3), f};
        const Frame frame = Measure(*ready, s);
        total += frame.cycles;
        ++frames;
        if (frame.cycles > worst.cycles) worst = frame, slowest = s;
      }
    }
  }
  Report("the slowest of every state:", slowest, worst);
  std::printf("mean over %d frames (216 states at %zu cells): %llu cycles\n", frames,
              sizeof places / sizeof places[0], static_cast<unsigned long long>(total / frames));
  return 0;
}
