// The 6502 core where the functional test would not pinpoint a fault: decimal flags, exact
// cycle counts at page boundaries, the NMOS quirks, and the ways a run stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "c64/cpu/cpu.h"

namespace c64 {
namespace {

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "$%02X", value);
  return text;
}

std::string Flags(uint8_t p) {
  std::string text;
  text += p & kNegative ? 'N' : '-';
  text += p & kOverflow ? 'V' : '-';
  text += p & kZero ? 'Z' : '-';
  text += p & kCarry ? 'C' : '-';
  return text;
}

class CpuTest : public testing::Test {
 protected:
  void Put(uint16_t address, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) cpu->memory[address++] = b;
  }
  std::unique_ptr<Cpu> cpu = std::make_unique<Cpu>();
};

// --- Decimal mode ---------------------------------------------------------------------

struct DecimalCase {
  const char* name;
  uint8_t opcode;  // ADC #imm ($69) or SBC #imm ($E9)
  uint8_t a, operand;
  bool carryIn;
  uint8_t result;
  const char* flags;  // N V Z C as the NMOS part leaves them
};

// N and V of ADC come from the sum before the high digit is corrected, Z from the binary
// sum; SBC sets all four as the binary subtraction does.
const DecimalCase kDecimalCases[] = {
  {"12+34", 0x69, 0x12, 0x34, false, 0x46, "----"},
  {"15+26, low digit carries", 0x69, 0x15, 0x26, false, 0x41, "----"},
  {"58+46+1, N and V from the uncorrected sum", 0x69, 0x58, 0x46, true, 0x05, "NV-C"},
  {"99+01 is 00 with Z clear", 0x69, 0x99, 0x01, false, 0x00, "N--C"},
  {"79+00+1 sets V", 0x69, 0x79, 0x00, true, 0x80, "NV--"},
  {"81+92, V from the sign change", 0x69, 0x81, 0x92, false, 0x73, "-V-C"},
  {"80+80 is 60 with Z set by the binary sum", 0x69, 0x80, 0x80, false, 0x60, "-VZC"},
  {"99+67 is 66 with Z set: binary 00, uncorrected 06", 0x69, 0x99, 0x67, false, 0x66, "--ZC"},
  {"46-12", 0xE9, 0x46, 0x12, true, 0x34, "---C"},
  {"40-13, low digit borrows", 0xE9, 0x40, 0x13, true, 0x27, "---C"},
  {"32-02 with borrow in", 0xE9, 0x32, 0x02, false, 0x29, "---C"},
  {"12-21 borrows out", 0xE9, 0x12, 0x21, true, 0x91, "N---"},
  {"00-01 is 99", 0xE9, 0x00, 0x01, true, 0x99, "N---"},
  {"80-01, V of the binary subtraction", 0xE9, 0x80, 0x01, true, 0x79, "-V-C"},
  {"00-21 is 79 with N set: binary DF", 0xE9, 0x00, 0x21, true, 0x79, "N---"},
  {"00-FF-1 (not BCD) is AA with Z set, N clear: binary 00", 0xE9, 0x00, 0xFF, false, 0xAA, "--Z-"},
};

TEST_F(CpuTest, DecimalModeAddAndSubtract) {
  for (const DecimalCase& c : kDecimalCases) {
    cpu->pc = 0x0200;
    cpu->a = c.a;
    cpu->p = kUnused | kDecimal | (c.carryIn ? kCarry : 0);
    Put(0x0200, {c.opcode, c.operand});
    Step(*cpu);
    EXPECT_EQ(Hex(cpu->a), Hex(c.result)) << c.name;
    EXPECT_EQ(Flags(cpu->p), c.flags) << c.name;
    EXPECT_TRUE(cpu->p & kDecimal) << c.name;
  }
}

// --- Cycle counts ---------------------------------------------------------------------

struct CycleCase {
  const char* name;
  uint16_t at;  // where the instruction is placed
  std::initializer_list<uint8_t> code;
  uint8_t x, y;
  uint8_t flags;  // status register before the step
  unsigned cycles;
};

// Page zero holds a pointer to $12FF at $10 for the (zp),Y cases.
const CycleCase kCycleCases[] = {
  {"LDA abs,X same page", 0x0200, {0xBD, 0x00, 0x12}, 0xFF, 0, kUnused, 4},
  {"LDA abs,X crossing", 0x0200, {0xBD, 0xFF, 0x12}, 0x01, 0, kUnused, 5},
  {"LDX abs,Y crossing", 0x0200, {0xBE, 0x80, 0x12}, 0, 0x80, kUnused, 5},
  {"LDY abs,X crossing", 0x0200, {0xBC, 0xFF, 0x12}, 0x01, 0, kUnused, 5},
  {"CMP abs,Y crossing", 0x0200, {0xD9, 0xFF, 0x12}, 0, 0x01, kUnused, 5},
  {"LDA (zp),Y same page", 0x0200, {0xB1, 0x10}, 0, 0x00, kUnused, 5},
  {"LDA (zp),Y crossing", 0x0200, {0xB1, 0x10}, 0, 0x01, kUnused, 6},
  {"LDA (zp,X) wraps the pointer", 0x0200, {0xA1, 0xFF}, 0x11, 0, kUnused, 6},
  {"STA abs,X pays always", 0x0200, {0x9D, 0x00, 0x12}, 0x00, 0, kUnused, 5},
  {"STA abs,X crossing pays no more", 0x0200, {0x9D, 0xFF, 0x12}, 0x01, 0, kUnused, 5},
  {"STA (zp),Y", 0x0200, {0x91, 0x10}, 0, 0x00, kUnused, 6},
  {"INC abs,X", 0x0200, {0xFE, 0xFF, 0x12}, 0x01, 0, kUnused, 7},
  {"ASL abs,X", 0x0200, {0x1E, 0x00, 0x12}, 0x00, 0, kUnused, 7},
  {"LDA zp,X", 0x0200, {0xB5, 0xFF}, 0x02, 0, kUnused, 4},
  {"JMP (ind)", 0x0200, {0x6C, 0x00, 0x03}, 0, 0, kUnused, 5},
  {"JSR", 0x0200, {0x20, 0x00, 0x30}, 0, 0, kUnused, 6},
  {"BNE not taken", 0x0200, {0xD0, 0x10}, 0, 0, kUnused | kZero, 2},
  {"BNE taken, same page", 0x0200, {0xD0, 0x10}, 0, 0, kUnused, 3},
  {"BNE taken forward into the next page", 0x02FD, {0xD0, 0x01}, 0, 0, kUnused, 4},
  {"BNE taken backward into the last page", 0x0300, {0xD0, 0xFC}, 0, 0, kUnused, 4},
  {"branch in one page, next instruction in the next", 0x02FE, {0xD0, 0x00}, 0, 0, kUnused, 3},
  {"branch back to its own page from the next", 0x02FE, {0xD0, 0xFD}, 0, 0, kUnused, 4},
  {"BRK", 0x0200, {0x00}, 0, 0, kUnused, 7},
  {"PLA", 0x0200, {0x68}, 0, 0, kUnused, 4},
};

TEST_F(CpuTest, CycleCountsOfPageCrossingsAndBranches) {
  for (const CycleCase& c : kCycleCases) {
    cpu = std::make_unique<Cpu>();
    Put(0x0010, {0xFF, 0x12});
    std::copy(c.code.begin(), c.code.end(), cpu->memory.begin() + c.at);
    cpu->pc = c.at;
    cpu->x = c.x;
    cpu->y = c.y;
    cpu->p = c.flags;
    EXPECT_EQ(Step(*cpu), StepResult::kExecuted) << c.name;
    EXPECT_EQ(cpu->cycles, c.cycles) << c.name;
  }
}

// --- NMOS quirks ----------------------------------------------------------------------

TEST_F(CpuTest, IndirectJumpDoesNotCarryIntoThePointersHighByte) {
  Put(0x0200, {0x6C, 0xFF, 0x02});  // JMP ($02FF): high byte from $0200, which holds $6C
  Put(0x02FF, {0x34});
  Put(0x0300, {0x12});  // where a carrying part would take the high byte from
  cpu->pc = 0x0200;
  Step(*cpu);
  EXPECT_EQ(cpu->pc, 0x6C34);
}

TEST_F(CpuTest, ZeroPageIndexingWrapsInPageZero) {
  Put(0x0200, {0xB5, 0xFF});  // LDA $FF,X
  Put(0x0000, {0x11});
  Put(0x0100, {0x22});
  cpu->pc = 0x0200;
  cpu->x = 0x01;
  Step(*cpu);
  EXPECT_EQ(Hex(cpu->a), Hex(0x11));
}

TEST_F(CpuTest, BrkPushesBreakFlagAndRtiReturnsPastItsPaddingByte) {
  Put(0x0200, {0x00, 0xEA});   // BRK and its padding byte
  Put(0xFFFE, {0x00, 0x30});   // IRQ/BRK vector
  Put(0x3000, {0x40});         // RTI
  cpu->pc = 0x0200;
  cpu->s = 0xFF;
  cpu->p = kUnused | kCarry;
  Step(*cpu);
  EXPECT_EQ(cpu->pc, 0x3000);
  EXPECT_EQ(Hex(cpu->memory[0x01FD]), Hex(kUnused | kBreak | kCarry)) << "pushed status";
  EXPECT_TRUE(cpu->p & kInterruptDisable);
  EXPECT_FALSE(cpu->p & kBreak) << "B exists only on the stack";
  Step(*cpu);
  EXPECT_EQ(cpu->pc, 0x0202);
  EXPECT_EQ(Flags(cpu->p), "---C");
  EXPECT_EQ(cpu->cycles, 13u);
}

// --- Stops ----------------------------------------------------------------------------

struct StopCase {
  const char* name;
  std::initializer_list<uint8_t> code;  // placed at $0200
  RunLimits limits;
  StopReason reason;
  uint16_t pc;
};

const StopCase kStopCases[] = {
  {"JMP *", {0xEA, 0x4C, 0x01, 0x02}, {}, StopReason::kSelfLoop, 0x0201},
  {"BNE * taken", {0xA2, 0x01, 0xD0, 0xFE}, {}, StopReason::kSelfLoop, 0x0202},
  {"BEQ * not taken runs on", {0xA2, 0x01, 0xF0, 0xFE, 0x02}, {}, StopReason::kUndefinedOpcode, 0x0204},
  {"undefined opcode", {0xEA, 0xFF}, {}, StopReason::kUndefinedOpcode, 0x0201},
  {"BRK stops when asked", {0xEA, 0x00}, {UINT64_MAX, std::nullopt, true}, StopReason::kBrk, 0x0201},
  {"stop address", {0xEA, 0xEA, 0xEA}, {UINT64_MAX, 0x0202, false}, StopReason::kAddress, 0x0202},
  {"cycle budget", {0xEA, 0x4C, 0x00, 0x02}, {100, std::nullopt, false}, StopReason::kCycleBudget, 0x0200},
};

TEST_F(CpuTest, RunStopsForEachReason) {
  for (const StopCase& c : kStopCases) {
    cpu = std::make_unique<Cpu>();
    std::copy(c.code.begin(), c.code.end(), cpu->memory.begin() + 0x0200);
    cpu->pc = 0x0200;
    const Stop stop = c64::Run(*cpu, c.limits);
    EXPECT_EQ(DescribeStop(stop.reason), std::string(DescribeStop(c.reason))) << c.name;
    EXPECT_EQ(stop.pc, c.pc) << c.name;
  }
}

TEST_F(CpuTest, UndefinedOpcodeChangesNothing) {
  Put(0x0200, {0x02});
  cpu->pc = 0x0200;
  cpu->a = 0x55;
  EXPECT_EQ(Step(*cpu), StepResult::kUndefinedOpcode);
  EXPECT_EQ(cpu->pc, 0x0200);
  EXPECT_EQ(cpu->a, 0x55);
  EXPECT_EQ(cpu->cycles, 0u);
  EXPECT_FALSE(DescribeOpcode(0x02).defined);
  EXPECT_EQ(std::string(DescribeOpcode(0x9D).mnemonic), "STA");
  EXPECT_EQ(DescribeOpcode(0x9D).length, 3);
}

TEST_F(CpuTest, CycleBudgetStopsWithinOneInstruction) {
  Put(0x0200, {0xEA, 0x4C, 0x00, 0x02});  // NOP, JMP back: 5 cycles a round
  cpu->pc = 0x0200;
  c64::Run(*cpu, RunLimits{1001, std::nullopt, false});
  EXPECT_GE(cpu->cycles, 1001u);
  EXPECT_LT(cpu->cycles, 1001u + 7);
}

}  // namespace
}  // namespace c64
