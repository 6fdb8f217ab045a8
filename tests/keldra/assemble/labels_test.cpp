// Labels, temporary labels and references.
#include <gtest/gtest.h>

#include "keldra/assemble/labels.h"
#include "tests/keldra/support/reading_fixture.h"

namespace keldra {
namespace {

using testing::ErrorText;
using testing::ReadProgramCaptured;

TEST(TempLabelName, FourLettersLowestDigitFirst) {
  struct Case {
    uint16_t n;
    const char* name;
  } cases[] = {{0, "~aaaa"}, {1, "~baaa"}, {15, "~paaa"}, {16, "~abaa"}, {0x1234, "~edcb"}, {65535, "~pppp"}};
  for (const Case& c : cases) EXPECT_STREQ(TempLabelName(c.n).c_str(), c.name) << c.n;
}

TEST(Labels, OffsetsAndTemporaryReferences) {
  auto run = ReadProgramCaptured(
      "LAYOUT $0801: main ENDL\nCODE main\n"
      "loop: BNE + & LDA #1 & BNE - BNE -- BNE ++\n"
      "done: ENDC\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out,
            "main: D0 00 A9 01 D0 00 D0 00 D0 00\n"
            "main: label loop 0000\nmain: label ~aaaa 0002\nmain: label ~baaa 0004\nmain: label done 000A\n"
            "main: near ~aaaa @1 +0000 >main [T.ASM:3]\nmain: near ~baaa @5 +0000 >main [T.ASM:3]\n"
            "main: near ~aaaa @7 +0000 >main [T.ASM:3]\nmain: near ~daaa @9 +0000 >main [T.ASM:3]\n"
            "used: 000D\n");
}

TEST(Labels, CounterStartsAgainInEveryBlock) {
  auto run = ReadProgramCaptured(
      "LAYOUT $0801: a b ENDL\nCODE a & NOP & ENDC\nCODE b BNE - & ENDC\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("a: label ~aaaa 0000\na: label ~baaa 0001\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("b: label ~aaaa 0002\nb: near ~pppp @1"), std::string::npos) << run.out;
}

TEST(Labels, BlockQualifiedReferences) {
  auto run = ReadProgramCaptured(
      "LAYOUT $0801: main sound ENDL\nCODE main JSR sound|play JSR sound\nJMP SOUND|\nstop ENDC\n"
      "CODE sound play: RTS ENDC\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("main: word play @1 +0000 >sound [T.ASM:2]\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("main: word sound @4 +0000 >main [T.ASM:2]\n"), std::string::npos) << run.out;
  // The position of a qualified reference is that of its label name.
  EXPECT_NE(run.out.find("main: word stop @7 +0000 >sound [T.ASM:4]\n"), std::string::npos) << run.out;
}

TEST(Labels, Errors) {
  struct Case {
    const char* body;
    const char* message;
  } cases[] = {
      {"DATA LDA: 1", "[T.ASM:3] The identifier \"LDA\" is already in use"},
      {"LDA: NOP", "[T.ASM:3] The identifier \"LDA\" is already in use"},
      {"NOP\nrts :", "[T.ASM:4] The identifier \"rts\" is already in use"},
      {"JEQ: NOP", "[T.ASM:3] Syntax error: \":\""},
      {"main: NOP", "[T.ASM:3] The identifier \"main\" is already in use"},
      {"g: NOP", "[T.ASM:3] The identifier \"g\" is already in use"},
      {"endd: NOP", "[T.ASM:3] The identifier \"endd\" is already in use"},
      {"vars NOP", "[T.ASM:3] \"VARS\" may not be used here"},
      {"x: NOP\nX: NOP", "[T.ASM:4] The label \"X\" has already been defined"},
      {"1st: NOP", "[T.ASM:3] Invalid characters in identifier"},
      {"JSR nosuch|play", "[T.ASM:3] Unknown block \"nosuch\""},
      {"JSR -|play", "[T.ASM:3] Unknown block \"~pppp\""},
      {"JSR main|\n+", "[T.ASM:4] Invalid label name: \"+\""},
      {"foo\nbar", "[T.ASM:4] Unknown symbol: bar"},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(std::string("LAYOUT $0801: main ENDL ALIASB g = 1\nCODE main\n") + c.body +
                                   "\nENDC\n");
    EXPECT_EQ(run.status, 1) << c.body;
    EXPECT_EQ(run.out, ErrorText(c.message)) << c.body;
  }
}

TEST(Labels, SameNameInTwoBlocksAndBesideALocalAlias) {
  auto run = ReadProgramCaptured(
      "LAYOUT $0801: a b ENDL\nCODE a x: NOP ENDC\nCODE b ALIASB x = 2 x: LDA x ENDC\n");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("a: label x 0000\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("b: A5 02\nb: label x 0000\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace keldra
