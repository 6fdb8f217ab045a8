// Klaus Dormann's 6502 functional test: every documented opcode, mode, flag and decimal case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "tools/mos6502/cpu.h"

namespace mos6502 {
namespace {

constexpr uint16_t kEntry = 0x0400;
constexpr uint16_t kSuccessLoop = 0x3469;  // the image's final `JMP *`
constexpr uint64_t kCycleLimit = 200'000'000;
// Cycle-exact NMOS emulators agree on this count for the whole run of this image; a wrong
// page-crossing or branch penalty anywhere changes it.
constexpr uint64_t kCyclesToSuccess = 96'241'367;

bool ReadImage(const char* path, Memory& memory) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() != memory.size()) return false;
  std::copy(bytes.begin(), bytes.end(), memory.begin());
  return true;
}

TEST(FunctionalTest, EndsInTheSuccessLoop) {
  auto cpu = std::make_unique<Cpu>();
  if (!ReadImage(KIT_6502_FUNCTIONAL_TEST, cpu->memory)) {
    GTEST_SKIP() << "skipped: the 64 KB functional test image was not found at " << KIT_6502_FUNCTIONAL_TEST;
  }
  cpu->pc = kEntry;
  cpu->p = kUnused | kInterruptDisable;
  const Stop stop = mos6502::Run(*cpu, RunLimits{kCycleLimit, std::nullopt, false});
  char where[64];
  std::snprintf(where, sizeof where, "stopped at $%04X after %llu cycles", stop.pc,
                static_cast<unsigned long long>(cpu->cycles));
  EXPECT_EQ(stop.reason, StopReason::kSelfLoop) << DescribeStop(stop.reason) << ", " << where;
  EXPECT_EQ(stop.pc, kSuccessLoop) << "the failing test is the one looping at the address: " << where;
  EXPECT_EQ(cpu->cycles, kCyclesToSuccess) << where;
}

}  // namespace
}  // namespace mos6502
