// DATA items: numbers, strings, bit patterns, names, and their messages.
#include <gtest/gtest.h>

#include "tests/keldra/support/reading_fixture.h"

namespace keldra {
namespace {

using testing::ErrorText;
using testing::ReadProgramCaptured;

// A DATA block tab holding items, after SCREEN (word alias of $0400), ROW
// (byte alias 5) and COLS (byte constant 40).
std::string InTab(const std::string& items) {
  return "LAYOUT $0801: tab ENDL\nALIASW SCREEN = $0400 ALIASB ROW = 5 CONSTB COLS = 40\nDATA tab\n" + items +
         "\nENDD\n";
}

std::string BlockDump(const testing::Captured& run) {
  std::string out = run.out;
  size_t used = out.rfind("used: ");
  return used == std::string::npos ? out : out.substr(0, used);
}

TEST(DataItem, Bytes) {
  struct Case {
    const char* items;
    const char* dump;
  } cases[] = {
      {"1 2 $0300", "tab: 01 02 00 03\n"},
      {"\"AB\" 'AB' 'ab'", "tab: 41 42 41 42 01 02\n"},
      {"[*......* X.X.X.X.]", "tab: 81 AA\n"},
      {"SCREEN <SCREEN >SCREEN COLS ROW", "tab: 00 04 00 04 28 05\n"},
      {"table <table >table ^table",
       "tab: 00 00 00 00 00\ntab: word table @0 +0000 >tab [T.ASM:4]\ntab: lo table @2 +0000 >tab [T.ASM:4]\n"
       "tab: hi table @3 +0000 >tab [T.ASM:4]\ntab: near table @4 +0000 >tab [T.ASM:4]\n"},
      {"start: 5", "tab: 05\ntab: label start 0000\n"},
      {"$01 $0001 0001 %00000000.00000001 255 256", "tab: 01 01 00 01 00 01 00 FF 00 01\n"},
      {"[] \"\" ''", "tab:\n"},
      {"[ **** ; comment\n**** ]", "tab: FF\n"},
      {"[ **** ;- block\ncomment -; ....]", "tab: F0\n"},
      {"\"A;B\"", "tab: 41 3B 42\n"},
      {"'@' '_' '[' 'z'", "tab: 00 64 1B 1A\n"},
      {"\"AB\n\"", "tab: 41 42\n"},
      {"\"AB\n  ; a comment before the closing quote\n  \"", "tab: 41 42\n"},
      {"$FF $00FF", "tab: FF FF 00\n"},
      {"& 1 2 -", "tab: 01 02 00 00\ntab: label ~aaaa 0000\ntab: word ~aaaa @2 +0000 >tab [T.ASM:4]\n"},
      {"table+1", "tab: 00 00 00 00 01\ntab: word table @0 +0000 >tab [T.ASM:4]\ntab: word ~aaaa @2 +0000 >tab [T.ASM:4]\n"},
      {"ACC VARS", "tab: 00 00 00 00\ntab: word ACC @0 +0000 >tab [T.ASM:4]\ntab: word VARS @2 +0000 >tab [T.ASM:4]\n"},
      {"tab|x ^tab|y", "tab: 00 00 00\ntab: word x @0 +0000 >tab [T.ASM:4]\ntab: near y @2 +0000 >tab [T.ASM:4]\n"},
      {"\"{|}~\x7f\"", "tab: 7B 7C 7D 7E 7F\n"},
      {"'{|}~'", "tab: 7B 5D 7D 63\n"},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(InTab(c.items));
    EXPECT_EQ(run.status, 0) << c.items << "\n" << run.out;
    EXPECT_EQ(BlockDump(run), c.dump) << c.items;
  }
}

TEST(DataItem, Errors) {
  struct Case {
    const char* items;
    const char* message;
  } cases[] = {
      {"12AB\n", "[T.ASM:5] 8-bit or 16-bit number expected"},
      {"12AB 1", "[T.ASM:4] 8-bit or 16-bit number expected"},
      // The reader has already looked past the token it took.
      {"\"AB", "[T.ASM:6] '\"' expected"},
      {"'AB\n x", "[T.ASM:6] \"'\" expected"},
      {"[*******]", "[T.ASM:4] Number of bits is not a multiple of 8"},
      {"[*********]", "[T.ASM:4] Number of bits is not a multiple of 8"},
      {"[**o*]", "[T.ASM:4] Unknown character: 'o'"},
      {"[**\x01]", "[T.ASM:4] Unknown character: '\\x1'"},
      {"SCREEN: 1", "[T.ASM:4] Label name is already being used by an ALIAS"},
      {"<COLS", "[T.ASM:4] 16-bit value needed for '<' and '>'"},
      {">ROW", "[T.ASM:4] 16-bit value needed for '<' and '>'"},
      {"<label:", "[T.ASM:4] Syntax error: '<' or '>' cannot precede a label definition"},
      {">&", "[T.ASM:4] Syntax error: '<' or '>' cannot precede a label definition"},
      {"^label:", "[T.ASM:4] Syntax error: :"},
      {"#5", "[T.ASM:4] Syntax error: #"},
      {"x: x:", "[T.ASM:4] The label \"x\" has already been defined"},
      {"LDA:", "[T.ASM:4] The identifier \"LDA\" is already in use"},
      {"tab:", "[T.ASM:4] The identifier \"tab\" is already in use"},
      {"nosuch|x", "[T.ASM:4] Unknown block \"nosuch\""},
      {"tab|5", "[T.ASM:4] Invalid label name: \"5\""},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(InTab(c.items));
    EXPECT_EQ(run.status, 1) << c.items;
    EXPECT_EQ(run.out, ErrorText(c.message)) << c.items;
  }
}

TEST(DataItem, EndOfInputInsideAPattern) {
  auto run = ReadProgramCaptured("LAYOUT $0801: tab ENDL\nDATA tab [********");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, ErrorText("Unexpected end of file in middle of DATA block"));
}

TEST(DataItem, DataModeInsideACodeBlock) {
  auto run = ReadProgramCaptured("LAYOUT $0801: main ENDL\nCODE main RTS DATA 1 \"A\" [*.......] CODE NOP ENDC");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(BlockDump(run), "main: 60 01 41 80 EA\n");
}

}  // namespace
}  // namespace keldra
