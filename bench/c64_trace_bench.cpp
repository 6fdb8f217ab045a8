// Speed of a C64 run with its trace ring: the narrow ring every run keeps and the wide one of
// c64run's --trace, in C64 seconds per host second, on a screen-filling loop with the system
// interrupt running.
#include <benchmark/benchmark.h>

#include <memory>

#include "c64/chips/timing.h"
#include "c64/system/run.h"

namespace {

using namespace c64;

// $0200: CLI / LDX #0 / loop: TXA / STA $0400,X / STA $D800,X / INX / BNE loop / JMP $0201
constexpr uint8_t kFillLoop[] = {0x58, 0xA2, 0x00, 0x8A, 0x9D, 0x00, 0x04, 0x9D,
                                 0x00, 0xD8, 0xE8, 0xD0, 0xF6, 0x4C, 0x01, 0x02};

void RunFillLoop(benchmark::State& state, size_t traced) {
  auto machine = std::make_unique<Machine>();
  PrepareC64(*machine);
  std::copy(std::begin(kFillLoop), std::end(kFillLoop), machine->cpu.memory.begin() + 0x0200);
  StartAt(*machine, 0x0200);
  StartSystemInterrupt(*machine);
  KeepSteps(machine->trace, traced);
  const uint64_t chunk = 1'000'000;
  C64Limits limits;
  for (auto _ : state) {
    limits.cpu.maxCycles = machine->cpu.cycles + chunk;
    RunC64(*machine, limits);
  }
  state.counters["C64 s/s"] =
      benchmark::Counter(double(chunk) * double(state.iterations()) / double(kCyclesPerSecond), benchmark::Counter::kIsRate);
}

void BM_RunNarrowTrace(benchmark::State& state) { RunFillLoop(state, 0); }
void BM_RunWideTrace(benchmark::State& state) { RunFillLoop(state, 16); }
BENCHMARK(BM_RunNarrowTrace);
BENCHMARK(BM_RunWideTrace);

}  // namespace
