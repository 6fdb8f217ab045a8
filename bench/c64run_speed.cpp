// Headless speed of the C64 machine in C64-seconds per host second, on a game's long walk:
// without the displayed frames, with them made (what --png needs), handed out one by one (what
// --frames-text and a window need) and drawn as pictures (what --video needs).
//
//   c64run_speed GAME.PRG KEYS [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "c64/machine/text.h"
#include "c64/screen/picture.h"
#include "c64/system/run_frames.h"

namespace {

using namespace c64;

enum class Frames { kOff, kMade, kHandedOut, kDrawn };

struct Measure {
  double seconds;
  uint64_t cycles;
  uint64_t frames;
};

Measure RunOnce(const Machine& ready, Frames frames) {
  auto m = std::make_unique<Machine>(ready);
  C64Limits limits;
  limits.stopWhenKeysExhausted = true;
  limits.cpu.maxCycles = 1'000'000'000;
  uint64_t seen = 0, painted = 0;
  const auto start = std::chrono::steady_clock::now();
  if (frames == Frames::kOff) {
    RunC64(*m, limits);
  } else if (frames == Frames::kMade) {
    StartDisplay(m->io.display, m->cpu.memory, m->cpu.cycles);
    RunC64(*m, limits);
    seen = m->io.display.completed;
  } else {
    RunC64Frames(*m, limits, [&](const DisplayedFrame& frame) {
      ++seen;
      if (frames == Frames::kDrawn) painted += DrawFrame(frame).pixels[0];
    });
  }
  const auto end = std::chrono::steady_clock::now();
  if (painted == UINT64_MAX) std::puts("");  // keeps the pictures from being left undrawn
  return {std::chrono::duration<double>(end - start).count(), m->cpu.cycles, seen};
}

void Report(const char* what, const Machine& ready, Frames frames, int runs) {
  std::vector<Measure> all;
  for (int i = 0; i < runs; ++i) all.push_back(RunOnce(ready, frames));
  std::sort(all.begin(), all.end(), [](const Measure& a, const Measure& b) { return a.seconds < b.seconds; });
  const Measure& median = all[all.size() / 2];
  const double c64Seconds = static_cast<double>(median.cycles) / static_cast<double>(kCyclesPerSecond);
  std::printf("  %-34s %6.1f C64-seconds per second (%.3f s for %llu cycles, %llu frames)\n", what,
              c64Seconds / median.seconds, median.seconds, static_cast<unsigned long long>(median.cycles),
              static_cast<unsigned long long>(median.frames));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: c64run_speed GAME.PRG KEYS [RUNS]\n");
    return 1;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  auto ready = std::make_unique<Machine>();
  PrepareC64(*ready);
  const LoadResult load = LoadPrgFile(ready->cpu.memory, argv[1]);
  const SysResult sys = FindSysAddress(ready->cpu.memory);
  const KeyScript keys = ParseKeyScript(argv[2]);
  if (!load.ok || !sys.ok || !keys.ok) {
    std::fprintf(stderr, "c64run_speed: %s\n", !load.ok ? load.error.c_str() : !sys.ok ? sys.error.c_str() : keys.error.c_str());
    return 1;
  }
  ready->keys = keys.keys;
  StartAt(*ready, sys.address);
  std::printf("C64 machine, headless, the median of %d runs (a C64 runs 1 C64-second per second):\n", runs);
  Report("no displayed frames", *ready, Frames::kOff, runs);
  Report("frames made (--png)", *ready, Frames::kMade, runs);
  Report("frames handed out (--frames-text)", *ready, Frames::kHandedOut, runs);
  Report("frames drawn (--video)", *ready, Frames::kDrawn, runs);
  return 0;
}
