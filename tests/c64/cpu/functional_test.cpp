// Klaus Dormann's 6502 functional test: every documented opcode, mode, flag and decimal case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "c64/cpu/cpu.h"

namespace c64 {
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
    // One of the few tests that sees a decimal-mode fault: its absence is a failure
    // unless whoever runs the tests says they go without it.
    const char* allow = std::getenv("KIT_ALLOW_MISSING_FUNCTIONAL_TEST");
    if (allow != nullptr && std::string(allow) == "1") {
      GTEST_SKIP() << "skipped (KIT_ALLOW_MISSING_FUNCTIONAL_TEST=1): no 64 KB functional test image at "
                   << KIT_6502_FUNCTIONAL_TEST;
    }
    FAIL() << "no 64 KB functional test image at " << KIT_6502_FUNCTIONAL_TEST
           << ": configure with -DKIT_6502_TEST_DIR=FOLDER, or set KIT_ALLOW_MISSING_FUNCTIONAL_TEST=1 to skip it";
  }
  cpu->pc = kEntry;
  cpu->p = kUnused | kInterruptDisable;
  const Stop stop = c64::Run(*cpu, RunLimits{kCycleLimit, std::nullopt, false});
  char where[64];
  std::snprintf(where, sizeof where, "stopped at $%04X after %llu cycles", stop.pc,
                static_cast<unsigned long long>(cpu->cycles));
  EXPECT_EQ(stop.reason, StopReason::kSelfLoop) << DescribeStop(stop.reason) << ", " << where;
  EXPECT_EQ(stop.pc, kSuccessLoop) << "the failing test is the one looping at the address: " << where;
  EXPECT_EQ(cpu->cycles, kCyclesToSuccess) << where;
}

}  // namespace
}  // namespace c64
