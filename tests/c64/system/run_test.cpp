// The C64 run with the kit's system: the KERNAL traps, the stops and their descriptions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "c64/chips/charset.h"
#include "c64/system/run.h"

namespace c64 {
namespace {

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

TEST_F(C64Test, TheCharacterRomIsReadWhereTheProcessorPortShowsIt) {
  // $C000: for each of $33 (character ROM), $37 (I/O) and $30 (all RAM) in $01, LDA $D80C /
  // STA $C100,X (X counting up); then $37 again and RTS.
  const std::vector<uint8_t> code = {
      0x00, 0xC0, 0xA2, 0x00,                    // LDX #0
      0xA9, 0x33, 0x20, 0x16, 0xC0,              // LDA #$33 / JSR read
      0xA9, 0x37, 0x20, 0x16, 0xC0,              // LDA #$37 / JSR read
      0xA9, 0x30, 0x20, 0x16, 0xC0,              // LDA #$30 / JSR read
      0xA9, 0x37, 0x85, 0x01, 0x60,              // LDA #$37 / STA $01 / RTS
      0x85, 0x01, 0xAD, 0x0C, 0xD8, 0x9D, 0x00, 0xC1, 0xE8, 0x60,  // read: STA $01 / LDA $D80C / STA $C100,X / INX / RTS
  };
  Start(code, {});
  m->cpu.memory[0xD80C] = 0x5A;  // colour RAM, or RAM under the ROM
  EXPECT_EQ(RunC64(*m, C64Limits{}).reason, C64StopReason::kReturned);
  EXPECT_EQ(m->cpu.memory[0xC100], CharacterRomByte(0x080C)) << "the lower case set's A, row 4";
  EXPECT_NE(m->cpu.memory[0xC100], 0x5A);
  EXPECT_EQ(m->cpu.memory[0xC101], 0x5A) << "with I/O shown: colour RAM";
  EXPECT_EQ(m->cpu.memory[0xC102], 0x5A) << "all RAM";
  EXPECT_EQ(CharacterRomByte(0x080C), CharacterRow(0x01, 4, CharacterSet::kLowerCase));
  EXPECT_EQ(CharacterRomByte(0x0A0F), CharacterRow(0x41, 7, CharacterSet::kLowerCase));
  EXPECT_EQ(CharacterRomByte(0x0400), CharacterRow(0x80, 0)) << "a reversed character";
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
