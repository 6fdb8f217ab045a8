// CODE blocks: statement bytes, operand forms, references, the block reader
// and its messages.
#include <gtest/gtest.h>

#include "keldra/base/context.h"
#include "keldra/lex/literals.h"
#include "keldra/opcodes/opcode_table.h"
#include "tests/keldra/support/reading_fixture.h"

namespace keldra {
namespace {

using testing::ErrorText;
using testing::ReadProgramCaptured;
using testing::ReadProgramCapturedAfter;

// A block main holding body; header stands between the LAYOUT section and it.
std::string InMain(const std::string& body, const std::string& header = "") {
  return "LAYOUT $0801: main ENDL\n" + header + "CODE main\n" + body + "\nENDC\n";
}

// The dump without its last line, the fill level.
std::string BlockDump(const testing::Captured& run) {
  std::string out = run.out;
  size_t used = out.rfind("used: ");
  return used == std::string::npos ? out : out.substr(0, used);
}

struct BytesCase {
  const char* body;
  const char* dump;
};

void ExpectDumps(const BytesCase* cases, size_t count, const std::string& header) {
  for (size_t i = 0; i < count; ++i) {
    auto run = ReadProgramCaptured(InMain(cases[i].body, header));
    EXPECT_EQ(run.status, 0) << cases[i].body << "\n" << run.out;
    EXPECT_EQ(BlockDump(run), cases[i].dump) << cases[i].body;
  }
}

TEST(CodeStatement, BytesAndReferences) {
  const BytesCase cases[] = {
      {"LDA #$01", "main: A9 01\n"},
      {"LDA $D020", "main: AD 20 D0\n"},
      {"LDA $20", "main: A5 20\n"},
      {"LDA #<table", "main: A9 00\nmain: lo table @1 +0000 >main [T.ASM:3]\n"},
      {"STA table+1,X", "main: 9D 00 00\nmain: word table @1 +0001 >main [T.ASM:3]\n"},
      {"BNE loop", "main: D0 00\nmain: near loop @1 +0000 >main [T.ASM:3]\n"},
      {"NOP\nBNE $C000\nRTS", "main: EA D0 00 60\nnear: main @2 C000 [T.ASM:5]\n"},
      {"JEQ exit", "main: D0 03 4C 00 00\nmain: word exit @3 +0000 >main [T.ASM:3]\n"},
      {"ASL ACC", "main: 0A\n"},
      {"DAT >$1234", "main: 12\n"},
      {"DATW $1234", "main: 34 12\n"},
      {"lda #1 sta $d020", "main: A9 01 8D 20 D0\n"},
      {"LDA\n#1", "main: A9 01\n"},
      {"NOP ??? ???;x\n", "main: EA EA EA\n"},
      {"RTS", "main: 60\n"},
      {"ASL $20 ror $1234,x", "main: 06 20 7E 34 12\n"},
      {"LDA #>$1234", "main: A9 12\n"},
      {"LDA $00FF", "main: AD FF 00\n"},
      {"STA ($20),Y STA ($20,X)", "main: 91 20 81 20\n"},
      {"JMP ($FFFC)", "main: 6C FC FF\n"},
      {"STX $20,Y LDX $1234,y", "main: 96 20 BE 34 12\n"},
      {"DAT <label", "main: 00\nmain: lo label @0 +0000 >main [T.ASM:3]\n"},
      {"DAT #5 BYT 6", "main: 05 06\n"},
      {"DATW $12 DATW label", "main: 12 00 00\nmain: word label @1 +0000 >main [T.ASM:3]\n"},
      // The data pseudo-operations read an operand's form but never use it.
      {"DAT ($12),Y DAT $12,X BYT #<$1234 DATW ($1234) DATW $1234,Y DATW #5", "main: 12 12 34 34 12 34 12 05\n"},
      {"JNE a JCC a JCS a JPL a JMI a JVC a JVS a",
       "main: F0 03 4C 00 00 B0 03 4C 00 00 90 03 4C 00 00 30 03 4C 00 00 10 03 4C 00 00 70 03 4C 00 00 50 03 4C "
       "00 00\n"
       "main: word a @3 +0000 >main [T.ASM:3]\nmain: word a @8 +0000 >main [T.ASM:3]\n"
       "main: word a @13 +0000 >main [T.ASM:3]\nmain: word a @18 +0000 >main [T.ASM:3]\n"
       "main: word a @23 +0000 >main [T.ASM:3]\nmain: word a @28 +0000 >main [T.ASM:3]\n"
       "main: word a @33 +0000 >main [T.ASM:3]\n"},
      {"LDA table-2+$10,Y", "main: B9 00 00\nmain: word table @1 +000E >main [T.ASM:3]\n"},
      {"LDA #>table+255", "main: A9 00\nmain: hi table @1 +00FF >main [T.ASM:3]\n"},
      {"LDA ($FB),y LDA (<ptr),Y", "main: B1 FB B1 00\nmain: lo ptr @3 +0000 >main [T.ASM:3]\n"},
      {"JMP (vector)", "main: 6C 00 00\nmain: word vector @1 +0000 >main [T.ASM:3]\n"},
      {"LDA $FF+1 LDA $FF-$100", "main: A5 00 AD FF FF\n"},
      {"LDA #'a' LDA #\"a\"", "main: A9 01 A9 61\n"},
  };
  ExpectDumps(cases, std::size(cases), "");
}

// How each form is written, and the operand bytes that gives.
struct FormSyntax {
  uint16_t type;
  const char* operand;
  const char* bytes;
};

constexpr FormSyntax kFormSyntax[] = {
    {ParamNone, "", ""},           {ParamImmediate, " #$12", " 12"},    {ParamZeroPage, " $12", " 12"},
    {ParamZeroPageX, " $12,X", " 12"}, {ParamZeroPageY, " $12,y", " 12"}, {ParamAbsolute, " $1234", " 34 12"},
    {ParamAbsoluteX, " $1234,x", " 34 12"}, {ParamAbsoluteY, " $1234,Y", " 34 12"},
    {ParamIndirectX, " ($12,X)", " 12"}, {ParamIndirectY, " ($12),Y", " 12"},
    {ParamIndirect, " ($1234)", " 34 12"}, {ParamNear, " -", " 00"},
};

TEST(CodeStatement, EveryDocumentedOpcodeFromItsWrittenForm) {
  std::string body = "&\n", bytes;
  int statements = 0;
  for (int opcode = 0; opcode < 256; ++opcode) {
    const OpcodeEntry& entry = OpcodeTable[opcode];
    if (entry.mnemonic == kUndefined) continue;
    for (const FormSyntax& form : kFormSyntax) {
      if (form.type != entry.type) continue;
      std::string name = MnemonicTable[entry.mnemonic], operand = form.operand;
      bool shift = name == "asl" || name == "rol" || name == "lsr" || name == "ror";
      if (entry.type == ParamNone && shift) operand = " ACC";
      body += name + operand + "\n";
      ++statements;
      bytes += ' ';
      WriteHexByte(bytes, static_cast<uint16_t>(opcode));
      bytes += form.bytes;
    }
  }
  EXPECT_EQ(statements, 151);
  auto run = ReadProgramCaptured(InMain(body));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "main:" + bytes);
}

TEST(CodeStatement, AliasesAndConstantsInOperands) {
  const std::string header = "ALIASW screen = $0400\nALIASB zp = $FB\nCONSTB cols = 40\nCONSTW big = $1000\nALIASB width = 40\n";
  const BytesCase cases[] = {
      {"STA screen LDA zp", "main: 8D 00 04 A5 FB\n"},
      {"LDA #cols LDA #<big LDA #>big", "main: A9 28 A9 00 A9 10\n"},
      {"STA screen+width,X", "main: 9D 28 04\n"},
      {"LDA (zp),Y LDA zp+1,X", "main: B1 FB B5 FC\n"},
      {"ALIASB zp2 = zp + 1\nCONSTB two = 2\nLDA zp2 LDA #two", "main: A5 FC A9 02\n"},
      {"LDA table+width", "main: AD 00 00\nmain: word table @1 +0028 >main [T.ASM:8]\n"},
  };
  ExpectDumps(cases, std::size(cases), header);
}

TEST(CodeStatement, ConstantWithoutHashWarnsAndKeepsItsWidth) {
  auto run = ReadProgramCaptured(InMain("LDA cols\nLDA big", "CONSTB cols = 40\nCONSTW big = $1000\n"));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "\nWARNING: [T.ASM:5] Constant used without '#'\nWARNING: [T.ASM:6] Constant used without '#'"
            "main: A5 28 AD 00 10\nused: 0008\n");
}

TEST(CodeStatement, Errors) {
  struct Case {
    const char* body;
    const char* message;
  } cases[] = {
      {"LDA #$100", "[T.ASM:4] Cannot load a 16-bit value"},
      {"LDA #label", "[T.ASM:4] Cannot load a 16-bit value"},
      {"JMP $12", "[T.ASM:4] jmp can't take $00-type parameters"},
      {"STA #1", "[T.ASM:4] sta can't take #$00-type parameters"},
      {"JMP ($12)", "[T.ASM:3] \"),Y\" expected"},
      {"LDA ($12,Y)", "[T.ASM:3] \",X)\" expected"},
      {"LDA ($12", "[T.ASM:4] \"),Y\" expected"},
      {"LDA ($1234),Y", "[T.ASM:3] lda can't take ($0000)-type parameters"},
      {"JMP ($1234", "[T.ASM:4] ')' expected"},
      {"STA $20,Y", "[T.ASM:3] sta can't take $00,Y-type parameters"},
      {"LDA $20,Z", "[T.ASM:3] \",X\" or \",Y\" expected"},
      {"LDA $2000,Z", "[T.ASM:3] \",X\" or \",Y\" expected"},
      {"LDA table+table2", "[T.ASM:3] Unknown alias or misplaced line label: \"table2\""},
      {"LDA 5+-", "[T.ASM:3] Unknown alias or misplaced line label: \"-\""},
      {"LDA )", "[T.ASM:3] Syntax error: \")\""},
      {"LDA <#5", "[T.ASM:3] Syntax error: \"#\""},
      {"DAT $1234", "[T.ASM:4] DAT requires an 8-bit value"},
      {"BYT label", "[T.ASM:4] DAT requires an 8-bit value"},
      {"DAT ($1234)", "[T.ASM:3] DAT requires an 8-bit value"},
      {"DATW #$1234", "[T.ASM:4] Cannot load a 16-bit value"},
      {"BNE $12", "[T.ASM:4] bne can't take $00-type parameters"},
      {"NOP ACC", "[T.ASM:4] \"ACC\" may not be used here"},
      {"foo bar", "[T.ASM:3] Unknown symbol: bar"},
      {"foo ENDC", "[T.ASM:3] \"ENDC\" may not be used here"},
      {"ENDD", "[T.ASM:4] \"ENDD\" may not be used here"},
      {"? ??", "[T.ASM:3] Unknown symbol: ??"},
      {"?? ?", "[T.ASM:3] Unknown symbol: ?"},
      {"????", "[T.ASM:4] \"ENDC\" may not be used here"},
      {"?:", "[T.ASM:3] Invalid characters in identifier"},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(InMain(c.body));
    EXPECT_EQ(run.status, 1) << c.body;
    EXPECT_EQ(run.out, ErrorText(c.message)) << c.body;
  }
}

TEST(CodeBlock, ReaderMessages) {
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"LAYOUT $0801: main ENDL CODE 1main ENDC", "[T.ASM:1] Invalid block name"},
      {"LAYOUT ENDL\nCODE other LDA ENDD", "File ended in middle of CODE block"},
      {"LAYOUT ENDL\nDATA other 1 2 ENDC", "File ended in middle of DATA block"},
      {"LAYOUT $0801: main ENDL\nCODE main LDA #1\n", "Unexpected end of file in middle of CODE block"},
      {"LAYOUT $0801: main ENDL\nCODE main DATA 1 2\n", "Unexpected end of file in middle of CODE block"},
      {"LAYOUT $0801: main ENDL\nDATA main 1 CODE RTS\n", "Unexpected end of file in middle of DATA block"},
      {"LAYOUT $0801: main ENDL\nDATA main 1 CODE RTS ENDC\n", "[:0] \"ENDC\" may not be used here"},
      {"LAYOUT $0801: main ENDL\nCODE main RTS ENDC\nCODE Main NOP ENDC\n",
       "[T.ASM:3] The block \"Main\" has already been defined"},
      {"LAYOUT $0801: main ENDL\nDATA main 1 ENDD\nCODE main NOP ENDC\n",
       "[T.ASM:3] The block \"main\" has already been defined"},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(c.source);
    EXPECT_EQ(run.status, 1) << c.source;
    EXPECT_EQ(run.out, ErrorText(c.message)) << c.source;
  }
}

TEST(CodeBlock, UnlistedBlocksAreSkippedUnread) {
  auto run = ReadProgramCaptured(
      "LAYOUT $0801: main ENDL\n"
      "CODE other this is ; ENDC in a comment does not end it\n no code at all ENDD xENDC\n"
      "DATA more [[[ \"ENDC ENDD\n"
      "CODE main RTS ENDC\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "main: 60\nused: 0004\n");
}

TEST(CodeBlock, ModesSwitchAndFillLevelGrowsBySizePlusThree) {
  auto run = ReadProgramCaptured(
      "LAYOUT $0801: main empty tab ENDL\n"
      "CODE main LDA #1 DATA 2 3 CODE RTS ENDC\n"
      "CODE empty ENDC\n"
      "DATA tab 9 ENDC 8 CODE NOP DATA ENDD\n");
  EXPECT_EQ(run.status, 0) << run.out;
  // main: 5 bytes at 0 (+3 = 8); empty at 8 (+3 = 11); tab at 11.
  EXPECT_NE(run.out.find("main: A9 01 02 03 60\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("empty:\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("tab: 09 00 00 08 EA\ntab: word ENDC @1"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("used: 0013\n"), std::string::npos) << run.out;
}

TEST(CodeBlock, HeadDeclarationsAreLocalToTheBlock) {
  auto run = ReadProgramCaptured(
      "LAYOUT $0801: main other ENDL\nALIASB g = 1\n"
      "CODE main ALIASB t = g + 1 CONSTW w = t LDA t LDA #<w ENDC\n"
      "CODE other LDA t ENDC\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("main: A5 02 A9 02\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("other: AD 00 00\nother: word t @1"), std::string::npos) << run.out;
}

TEST(BlockBuffer, BytesNeverPassItsEnd) {
  // 40,000 + 25,281 bytes fill the buffer to its last byte; one more is refused.
  std::string fill = "\"" + std::string(40000, 'A') + "\"\n\"" + std::string(25281 - 3, 'B') + "\"\n";
  auto exact = ReadProgramCaptured("LAYOUT $0801: big ENDL\nDATA big\n" + fill + "1 2 3\nENDD\n");
  EXPECT_EQ(exact.status, 0) << exact.out.substr(0, 200);
  EXPECT_EQ(exact.out.substr(exact.out.size() - 11), "used: FF04\n");

  for (const char* more : {"4", "$1234", "label", "\"C\""}) {
    auto over = ReadProgramCaptured("LAYOUT $0801: big ENDL\nDATA big\n" + fill + "1 2 3\n" + more + "\nENDD\n");
    EXPECT_EQ(over.status, 1) << more;
    EXPECT_EQ(over.out, ErrorText("[T.ASM:6] The block \"big\" overflows the block buffer")) << more;
  }
}

TEST(BlockBuffer, TheFillLevelNeverWraps) {
  auto run = ReadProgramCapturedAfter([] { Context().blockBytesUsed = 0xFFFC; },
                                      "LAYOUT $0801: a b ENDL\nCODE a ENDC\nCODE b\nENDC\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, ErrorText("[T.ASM:4] The block \"b\" overflows the block buffer"));
}

TEST(BlockBuffer, AStatementStraddlingTheEndIsRefused) {
  auto run = ReadProgramCapturedAfter([] { Context().blockBytesUsed = 0xFEFF; },
                                      "LAYOUT $0801: a ENDL\nCODE a\nNOP\nLDA $1234\nENDC\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, ErrorText("[T.ASM:4] The block \"a\" overflows the block buffer"));
}

}  // namespace
}  // namespace keldra
