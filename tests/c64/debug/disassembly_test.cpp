// The disassembler: every addressing mode's notation, names from labels and the KERNAL.
#include <gtest/gtest.h>

#include <string>

#include "c64/debug/disassembly.h"
#include "c64/debug/system_names.h"

namespace c64 {
namespace {

struct DisassemblyCase {
  InstructionBytes bytes;
  uint16_t pc;
  const char* text;
  const char* named;  // with the labels below
};

// Labels: loop at $0810, data at $0900, zp at $00FB.
const DisassemblyCase kCases[] = {
  {{0x60, 0, 0}, 0x0810, "RTS", "RTS"},
  {{0x0A, 0, 0}, 0x0810, "ASL A", "ASL A"},
  {{0xA9, 0x10, 0}, 0x0810, "LDA #$10", "LDA #$10"},
  {{0xA5, 0xFB, 0}, 0x0810, "LDA $FB", "LDA zp"},
  {{0xB5, 0xFC, 0}, 0x0810, "LDA $FC,X", "LDA zp+1,X"},
  {{0xB6, 0x02, 0}, 0x0810, "LDX $02,Y", "LDX $02,Y"},
  {{0x8D, 0x20, 0xD0}, 0x0810, "STA $D020", "STA $D020"},
  {{0xBD, 0x03, 0x09}, 0x0810, "LDA $0903,X", "LDA data+3,X"},
  {{0xB9, 0x00, 0x09}, 0x0810, "LDA $0900,Y", "LDA data,Y"},
  {{0x6C, 0x14, 0x03}, 0x0810, "JMP ($0314)", "JMP ($0314)"},
  {{0xA1, 0xFB, 0}, 0x0810, "LDA ($FB,X)", "LDA (zp,X)"},
  {{0xB1, 0xFB, 0}, 0x0810, "LDA ($FB),Y", "LDA (zp),Y"},
  {{0xD0, 0xFC, 0}, 0x0812, "BNE $0810", "BNE loop"},
  {{0x10, 0x7F, 0}, 0x0810, "BPL $0891", "BPL loop+129"},
  {{0xF0, 0x00, 0}, 0xFFFE, "BEQ $0000", "BEQ $0000"},
  {{0x20, 0xD2, 0xFF}, 0x0810, "JSR CHROUT", "JSR CHROUT"},
  {{0x20, 0xD3, 0xFF}, 0x0810, "JSR $FFD3", "JSR $FFD3"},
  {{0x02, 0, 0}, 0x0810, "???", "???"},
};

TEST(Disassemble, WritesEachModeAndNamesItsAddresses) {
  const LabelsResult read = ReadLabels("al 000810 .loop\nal 000900 .data\nal 0000FB .zp\n");
  ASSERT_TRUE(read.ok);
  for (const DisassemblyCase& c : kCases) {
    EXPECT_EQ(Disassemble(c.bytes, c.pc, Labels{}), c.text) << c.text;
    EXPECT_EQ(Disassemble(c.bytes, c.pc, read.labels), c.named) << c.text;
  }
}

TEST(BytesText, ShowsTheInstructionsBytesInAFixedWidth) {
  EXPECT_EQ(BytesText({0x20, 0x1A, 0x0A}), "20 1A 0A");
  EXPECT_EQ(BytesText({0xA9, 0x05, 0xEE}), "A9 05   ");
  EXPECT_EQ(BytesText({0x60, 0x05, 0xEE}), "60      ");
  EXPECT_EQ(BytesText({0x02, 0x05, 0xEE}), "02      ") << "an undefined opcode is one byte";
}

TEST(BytesAt, WrapsAtTheTopOfMemory) {
  Memory memory{};
  memory[0xFFFF] = 0x20;
  memory[0x0000] = 0xD2;
  memory[0x0001] = 0xFF;
  EXPECT_EQ(BytesAt(memory, 0xFFFF), (InstructionBytes{0x20, 0xD2, 0xFF}));
}

TEST(SystemRoutineName, NamesTheJumpTableAndTheInterruptCode) {
  EXPECT_STREQ(KernalEntryName(0xFF81), "CINT");
  EXPECT_STREQ(KernalEntryName(0xFFE4), "GETIN");
  EXPECT_STREQ(KernalEntryName(0xFFF3), "IOBASE");
  EXPECT_EQ(KernalEntryName(0xFFE5), nullptr);
  EXPECT_EQ(KernalEntryName(0xFFF6), nullptr);
  EXPECT_EQ(KernalEntryName(0xEA31), nullptr);
  EXPECT_STREQ(SystemRoutineName(0xEA31), "IRQ service");
  EXPECT_STREQ(SystemRoutineName(0xFFD2), "CHROUT");
  EXPECT_EQ(SystemRoutineName(0x0801), nullptr);
}

}  // namespace
}  // namespace c64
