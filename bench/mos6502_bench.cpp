// Speed of the 6502 emulator: a screen-filling loop run for a fixed number of cycles.
#include <benchmark/benchmark.h>

#include <memory>

#include "c64/cpu/cpu.h"

namespace {

// $0200: LDX #0 / loop: TXA / STA $0400,X / STA $D800,X / INX / BNE loop / JMP $0200
constexpr uint8_t kFillLoop[] = {0xA2, 0x00, 0x8A, 0x9D, 0x00, 0x04, 0x9D, 0x00,
                                 0xD8, 0xE8, 0xD0, 0xF6, 0x4C, 0x00, 0x02};

void BM_FillLoop(benchmark::State& state) {
  auto cpu = std::make_unique<c64::Cpu>();
  std::copy(std::begin(kFillLoop), std::end(kFillLoop), cpu->memory.begin() + 0x0200);
  cpu->pc = 0x0200;
  const uint64_t chunk = 1'000'000;
  for (auto _ : state) {
    c64::Run(*cpu, c64::RunLimits{cpu->cycles + chunk, std::nullopt, false});
  }
  state.counters["cycles/s"] = benchmark::Counter(double(chunk) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FillLoop);

}  // namespace
