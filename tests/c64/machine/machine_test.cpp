// The C64 harness: program files, the SYS line of a BASIC program, the KERNAL traps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "c64/machine/machine.h"

namespace c64 {
namespace {

// --- Program files --------------------------------------------------------------------

TEST(LoadPrg, PlacesTheBytesAtTheLoadAddress) {
  auto cpu = std::make_unique<Cpu>();
  const LoadResult r = LoadPrg(cpu->memory, {0x01, 0x08, 0xAA, 0xBB});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.loadAddress, 0x0801);
  EXPECT_EQ(r.size, 2u);
  EXPECT_EQ(cpu->memory[0x0801], 0xAA);
  EXPECT_EQ(cpu->memory[0x0802], 0xBB);
  EXPECT_EQ(cpu->memory[0x0803], 0x00);
}

struct LoadCase {
  const char* name;
  std::vector<uint8_t> image;
  bool ok;
};

const LoadCase kLoadCases[] = {
  {"empty file", {}, false},
  {"one byte", {0x01}, false},
  {"load address only", {0x00, 0xC0}, true},
  {"last byte at $FFFF", {0xFF, 0xFF, 0x01}, true},
  {"runs past $FFFF", {0xFF, 0xFF, 0x01, 0x02}, false},
};

TEST(LoadPrg, RejectsImagesWithoutLoadAddressOrPastTheTop) {
  for (const LoadCase& c : kLoadCases) {
    auto cpu = std::make_unique<Cpu>();
    const LoadResult r = LoadPrg(cpu->memory, c.image);
    EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error;
    EXPECT_EQ(r.error.empty(), c.ok) << c.name;
  }
}

TEST(LoadPrg, ReadsAFileAndNamesAMissingOne) {
  const std::string path = testing::TempDir() + "load_test.prg";
  std::ofstream(path, std::ios::binary) << std::string("\x00\x10\x60", 3);
  auto cpu = std::make_unique<Cpu>();
  const LoadResult r = LoadPrgFile(cpu->memory, path);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(cpu->memory[0x1000], 0x60);
  std::remove(path.c_str());
  EXPECT_EQ(LoadPrgFile(cpu->memory, path).error, "cannot open " + path);
}

// --- The SYS line ---------------------------------------------------------------------

struct SysCase {
  const char* name;
  std::vector<uint8_t> basic;  // placed at $0801
  bool ok;
  uint16_t address;
};

const SysCase kSysCases[] = {
  {"10 SYS2061", {0x0B, 0x08, 0x0A, 0x00, 0x9E, '2', '0', '6', '1', 0, 0, 0}, true, 2061},
  {"10 SYS 49152:REM", {0x10, 0x08, 0x0A, 0x00, 0x9E, ' ', '4', '9', '1', '5', '2', ':', 0x8F, 0, 0, 0},
   true, 49152},
  {"blank before SYS", {0x0B, 0x08, 0x0A, 0x00, ' ', 0x9E, '6', '4', 0, 0, 0}, true, 64},
  {"SYS on the second line", {0x08, 0x08, 0x0A, 0x00, 0x8F, 'X', 0, 0x10, 0x08, 0x14, 0x00, 0x9E, '4', '0', '9', '6', 0, 0, 0},
   true, 4096},
  {"no program", {0x00, 0x00}, false, 0},
  {"no SYS", {0x09, 0x08, 0x0A, 0x00, 0x99, '9', '9', 0, 0, 0}, false, 0},
  {"SYS without a number", {0x07, 0x08, 0x0A, 0x00, 0x9E, 0, 0, 0}, false, 0},
  {"SYS above 65535", {0x0D, 0x08, 0x0A, 0x00, 0x9E, '6', '5', '5', '3', '6', 0, 0, 0}, false, 0},
  {"line linking to itself", {0x01, 0x08, 0x0A, 0x00, 0x8F, 0}, false, 0},
};

TEST(FindSysAddress, ReadsTheNumberAfterTheFirstSysToken) {
  for (const SysCase& c : kSysCases) {
    auto cpu = std::make_unique<Cpu>();
    std::copy(c.basic.begin(), c.basic.end(), cpu->memory.begin() + kBasicStart);
    const SysResult r = FindSysAddress(cpu->memory);
    EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error;
    EXPECT_EQ(r.address, c.address) << c.name;
    EXPECT_EQ(r.error.empty(), c.ok) << c.name;
  }
}

// --- Traps and runs -------------------------------------------------------------------

// Echoes every key GETIN hands out through CHROUT, then returns to BASIC:
//   $C000 JSR $FFE4 / BEQ $C00A / JSR $FFD2 / BNE $C000 / $C00A RTS
const std::vector<uint8_t> kEcho = {0x00, 0xC0, 0x20, 0xE4, 0xFF, 0xF0, 0x05,
                                    0x20, 0xD2, 0xFF, 0xD0, 0xF6, 0x60};

class C64Test : public testing::Test {
 protected:
  void Start(const std::vector<uint8_t>& prg, std::vector<uint8_t> keys) {
    PrepareC64(*m);
    ASSERT_TRUE(LoadPrg(m->cpu.memory, prg).ok);
    m->keys = std::move(keys);
    StartAt(*m, static_cast<uint16_t>(prg[0] | prg[1] << 8));
  }
  std::string Output() const { return std::string(m->output.begin(), m->output.end()); }
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
};

TEST_F(C64Test, GetinFeedsTheKeysThenZeroAndChroutLogs) {
  Start(kEcho, {'A', 'B'});
  const C64Stop stop = RunC64(*m, C64Limits{});
  EXPECT_EQ(DescribeC64Stop(*m, stop), "returned to BASIC");
  EXPECT_EQ(Output(), "AB");
  // Per key: JSR 6 + GETIN 6 + BEQ 2 + JSR 6 + CHROUT 6 + BNE 3; then JSR, GETIN, BEQ taken, RTS.
  EXPECT_EQ(m->cpu.cycles, 2 * 29u + 21u);
  EXPECT_EQ(m->cpu.s, 0xFF) << "the return address was pulled";
}

TEST_F(C64Test, GetinSetsFlagsFromTheKey) {
  Start(kEcho, {0x91});
  m->cpu.p |= kCarry;
  RunC64(*m, C64Limits{{UINT64_MAX, 0xC005, true}, false});
  EXPECT_EQ(m->cpu.a, 0x91);
  EXPECT_EQ(m->cpu.p & (kNegative | kZero | kCarry), kNegative);
}

TEST_F(C64Test, StopsAtGetinOnceTheScriptIsUsedUp) {
  Start(kEcho, {'X'});
  C64Limits limits;
  limits.stopWhenKeysExhausted = true;
  const C64Stop stop = RunC64(*m, limits);
  EXPECT_EQ(DescribeC64Stop(*m, stop), "GETIN with no scripted key left");
  EXPECT_EQ(stop.cpu.pc, kGetin);
  EXPECT_EQ(Output(), "X");
}

struct C64StopCase {
  const char* name;
  std::vector<uint8_t> prg;
  const char* description;
};

const C64StopCase kC64StopCases[] = {
  {"CHRIN is not emulated", {0x00, 0xC0, 0x20, 0xCF, 0xFF}, "KERNAL routine at $FFCF is not emulated"},
  {"BRK", {0x00, 0xC0, 0xEA, 0x00}, "BRK at $C001"},
  {"zeroed ROM runs into BRK", {0x00, 0xC0, 0x20, 0x44, 0xE5}, "BRK at $E544"},
  {"undefined opcode", {0x00, 0xC0, 0xEA, 0x02}, "undefined opcode $02 at $C001"},
  {"JMP *", {0x00, 0xC0, 0x4C, 0x00, 0xC0}, "jump to itself at $C000"},
  {"JMP to READY", {0x00, 0xC0, 0x4C, 0x74, 0xA4}, "returned to BASIC"},
};

TEST_F(C64Test, EachStopHasItsOwnDescription) {
  for (const C64StopCase& c : kC64StopCases) {
    m = std::make_unique<Machine>();
    Start(c.prg, {});
    EXPECT_EQ(DescribeC64Stop(*m, RunC64(*m, C64Limits{})), c.description) << c.name;
  }
}

TEST_F(C64Test, BankedOutRomsAreRamAndDoNotTrap) {
  // LDA #$35 / STA $01 (KERNAL and BASIC out) / JSR $FFD2, where RAM holds LDA #$2A / RTS.
  Start({0x00, 0xC0, 0xA9, 0x35, 0x85, 0x01, 0x20, 0xD2, 0xFF, 0x4C, 0x74, 0xA4}, {});
  const uint8_t ram[] = {0xA9, 0x2A, 0x60};
  std::copy(std::begin(ram), std::end(ram), m->cpu.memory.begin() + kChrout);
  const C64Stop stop = RunC64(*m, C64Limits{});
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(m->cpu.a, 0x2A);
  EXPECT_EQ(DescribeC64Stop(*m, stop), "BRK at $A474") << "BASIC's READY is RAM now";
}

TEST_F(C64Test, CycleBudgetEndsAProgramPollingGetinForever) {
  // $C000 JSR $FFE4 / JMP $C000: GETIN keeps answering 0.
  Start({0x00, 0xC0, 0x20, 0xE4, 0xFF, 0x4C, 0x00, 0xC0}, {});
  const C64Stop stop = RunC64(*m, C64Limits{{10'000, std::nullopt, true}, false});
  EXPECT_EQ(stop.reason, C64StopReason::kCpu);
  EXPECT_EQ(stop.cpu.reason, StopReason::kCycleBudget);
}

TEST_F(C64Test, PrepareGivesACleanScreenAndTheVicDefaults) {
  PrepareC64(*m);
  EXPECT_EQ(m->cpu.memory[0x0400], 0x20);
  EXPECT_EQ(m->cpu.memory[0x07E7], 0x20);
  EXPECT_EQ(m->cpu.memory[0x07E8], 0x00);
  EXPECT_EQ(m->cpu.memory[0xDBE7], 0x0E);
  EXPECT_EQ(m->cpu.memory[0xD018], 0x15);
  EXPECT_EQ(m->cpu.memory[0xD011], 0x1B) << "text mode with the screen on";
}

}  // namespace
}  // namespace c64
