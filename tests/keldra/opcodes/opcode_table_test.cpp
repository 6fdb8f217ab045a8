// The instruction set tables and their look-ups.
#include <gtest/gtest.h>

#include "keldra/opcodes/opcode_table.h"
#include "tests/keldra/support/capture.h"

namespace keldra {
namespace {

TEST(Opcodes, FindMnemonic) {
  struct Case {
    const char* text;
    int index;
  } cases[] = {{"LDA", 35}, {"lda", 35}, {"LdA", 35}, {"brk", 0}, {"SED", 55},
               {"???", -1}, {"LD", -1},  {"LDAX", -1}, {"", -1}, {"xyz", -1}};
  for (const Case& c : cases) EXPECT_EQ(FindMnemonic(c.text), c.index) << c.text;
  for (int i = 0; i < kUndefined; ++i) {
    const char* name = MnemonicTable[i];
    char upper[4] = {static_cast<char>(name[0] - 32), static_cast<char>(name[1] - 32), static_cast<char>(name[2] - 32), 0};
    char mixed[4] = {upper[0], name[1], upper[2], 0};
    EXPECT_EQ(FindMnemonic(name), i) << name;
    EXPECT_EQ(FindMnemonic(upper), i) << upper;
    EXPECT_EQ(FindMnemonic(mixed), i) << mixed;
  }
  for (const char* near : {"ld@", "l[a", "`da", "{da", "ld\x80"}) EXPECT_EQ(FindMnemonic(near), -1) << near;
}

TEST(Opcodes, FindOpcode) {
  struct Case {
    const char* mnemonic;
    ParamType asked;
    int opcode;
    ParamType found;
  } cases[] = {
      {"lda", ParamZeroPage, 0xA5, ParamZeroPage},   {"lda", ParamAbsolute, 0xAD, ParamAbsolute},
      {"sta", ParamImmediate, -1, ParamImmediate},   {"bne", ParamAbsolute, 0xD0, ParamNear},
      {"bne", ParamZeroPage, -1, ParamZeroPage},     {"jmp", ParamAbsolute, 0x4C, ParamAbsolute},
      {"jmp", ParamIndirect, 0x6C, ParamIndirect},   {"stx", ParamZeroPageY, 0x96, ParamZeroPageY},
      {"ldx", ParamAbsoluteY, 0xBE, ParamAbsoluteY}, {"stx", ParamAbsoluteY, -1, ParamAbsoluteY},
      {"asl", ParamNone, 0x0A, ParamNone},           {"brk", ParamNone, 0x00, ParamNone},
      {"jsr", ParamNear, 0x20, ParamAbsolute},       {"lda", ParamIndirectY, 0xB1, ParamIndirectY},
  };
  for (const Case& c : cases) {
    ParamType type = c.asked;
    EXPECT_EQ(FindOpcode(FindMnemonic(c.mnemonic), type), c.opcode) << c.mnemonic << " " << c.asked;
    EXPECT_EQ(type, c.found) << c.mnemonic << " " << c.asked;
  }
}

// The look-up is indexed; the rule it must keep is a scan of the 256 entries
// in ascending order.
int ScanForOpcode(int mnemonic, ParamType& type) {
  auto address = [](uint16_t t) { return t == ParamNear || t == ParamAbsolute; };
  for (int op = 0; op < 256; ++op) {
    const OpcodeEntry& entry = OpcodeTable[op];
    if (entry.mnemonic != mnemonic) continue;
    if (entry.type == type) return op;
    if (address(entry.type) && address(type)) {
      type = static_cast<ParamType>(entry.type);
      return op;
    }
  }
  return -1;
}

TEST(Opcodes, FindOpcodeKeepsTheScanRuleForEveryMnemonicAndForm) {
  const ParamType forms[] = {ParamNone,      ParamIndirectX, ParamZeroPage,  ParamImmediate,
                             ParamIndirectY, ParamZeroPageX, ParamZeroPageY, ParamNear,
                             ParamAbsolute,  ParamAbsoluteY, ParamAbsoluteX, ParamIndirect};
  for (int mnemonic = -1; mnemonic <= kMnemonicCount; ++mnemonic) {
    for (ParamType form : forms) {
      ParamType indexed = form, scanned = form;
      int expected = ScanForOpcode(mnemonic, scanned);
      EXPECT_EQ(FindOpcode(mnemonic, indexed), expected) << "mnemonic " << mnemonic << " form " << form;
      EXPECT_EQ(indexed, scanned) << "mnemonic " << mnemonic << " form " << form;
    }
  }
}

TEST(Opcodes, TableHoldsTheDocumentedSetOnly) {
  int documented = 0;
  for (int op = 0; op < 256; ++op) {
    const OpcodeEntry& entry = OpcodeTable[op];
    if (entry.mnemonic == kUndefined) {
      EXPECT_EQ(entry.type, ParamNone) << op;
      continue;
    }
    ++documented;
    // Every documented pair is found again from its mnemonic and form.
    ParamType type = static_cast<ParamType>(entry.type);
    EXPECT_EQ(FindOpcode(entry.mnemonic, type), op) << op;
  }
  EXPECT_EQ(documented, 151);
  EXPECT_STREQ(MnemonicTable[OpcodeTable[0x02].mnemonic], "???");
  EXPECT_STREQ(MnemonicTable[OpcodeTable[0xEA].mnemonic], "nop");
  EXPECT_EQ(OperandBytes(ParamIndirect), 2);
  EXPECT_EQ(OperandBytes(ParamNear), 1);
}

// Entries written from the 6510's instruction set, not read back from the table:
// a few opcodes of every addressing mode, and gaps that hold no instruction.
TEST(Opcodes, LiteralEntriesInEveryMode) {
  struct Case {
    uint8_t opcode;
    const char* mnemonic;
    ParamType type;
  } cases[] = {
      {0x00, "brk", ParamNone},      {0xEA, "nop", ParamNone},      {0x60, "rts", ParamNone},
      {0x0A, "asl", ParamNone},      {0x6A, "ror", ParamNone},      {0x9A, "txs", ParamNone},
      {0xA9, "lda", ParamImmediate}, {0xA2, "ldx", ParamImmediate}, {0xC0, "cpy", ParamImmediate},
      {0x69, "adc", ParamImmediate}, {0xA5, "lda", ParamZeroPage},  {0x86, "stx", ParamZeroPage},
      {0x24, "bit", ParamZeroPage},  {0xE6, "inc", ParamZeroPage},  {0xB5, "lda", ParamZeroPageX},
      {0x94, "sty", ParamZeroPageX}, {0x16, "asl", ParamZeroPageX}, {0xF5, "sbc", ParamZeroPageX},
      {0xB6, "ldx", ParamZeroPageY}, {0x96, "stx", ParamZeroPageY}, {0xAD, "lda", ParamAbsolute},
      {0x4C, "jmp", ParamAbsolute},  {0x20, "jsr", ParamAbsolute},  {0x2C, "bit", ParamAbsolute},
      {0x8C, "sty", ParamAbsolute},  {0xBD, "lda", ParamAbsoluteX}, {0x9D, "sta", ParamAbsoluteX},
      {0xBC, "ldy", ParamAbsoluteX}, {0xDE, "dec", ParamAbsoluteX}, {0xB9, "lda", ParamAbsoluteY},
      {0xBE, "ldx", ParamAbsoluteY}, {0x99, "sta", ParamAbsoluteY}, {0xA1, "lda", ParamIndirectX},
      {0x81, "sta", ParamIndirectX}, {0xC1, "cmp", ParamIndirectX}, {0xB1, "lda", ParamIndirectY},
      {0x91, "sta", ParamIndirectY}, {0x51, "eor", ParamIndirectY}, {0x6C, "jmp", ParamIndirect},
      {0x10, "bpl", ParamNear},      {0x30, "bmi", ParamNear},      {0x50, "bvc", ParamNear},
      {0x70, "bvs", ParamNear},      {0x90, "bcc", ParamNear},      {0xB0, "bcs", ParamNear},
      {0xD0, "bne", ParamNear},      {0xF0, "beq", ParamNear},      {0x02, "???", ParamNone},
      {0x80, "???", ParamNone},      {0x89, "???", ParamNone},      {0x9E, "???", ParamNone},
      {0xFF, "???", ParamNone},
  };
  for (const Case& c : cases) {
    const OpcodeEntry& entry = OpcodeTable[c.opcode];
    EXPECT_STREQ(MnemonicTable[entry.mnemonic], c.mnemonic) << "opcode " << int(c.opcode);
    EXPECT_EQ(entry.type, c.type) << "opcode " << int(c.opcode);
  }
}

TEST(Opcodes, ParamTypeText) {
  EXPECT_STREQ(ParamTypeText(ParamImmediate), "#$00");
  EXPECT_STREQ(ParamTypeText(ParamNear), "$0000");
  EXPECT_STREQ(ParamTypeText(ParamIndirectY), "($00),Y");
  EXPECT_STREQ(ParamTypeText(ParamIndirect), "($0000)");
  auto run = testing::RunCaptured([] { ParamTypeText(ParamNone); });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("\n\nPROGRAM BUG: *** unknown param type ***\n", 0), 0u);
}

}  // namespace
}  // namespace keldra
