// The top level: declarations, blocks, "@" libraries, misplaced items.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "tests/keldra/support/reading_fixture.h"

namespace keldra {
namespace {

using testing::ErrorText;
using testing::Files;
using testing::ReadProgramCaptured;
using testing::ReadProgramCapturedAfter;

TEST(TopLevel, LibrariesAreReadInPlace) {
  Files files = {
      {"GRAPHICS.LIB", "CODE draw LDA #1 ENDC\nCODE unused JMP nowhere ENDC\n@sprites\nCODE after RTS ENDC ; last"},
      {"sprites.lib", "ALIASB SPR = 7\nDATA sprite 1 2 3 ENDD"},
  };
  auto run = ReadProgramCaptured("LAYOUT $0801: main draw sprite after ENDL\n@graphics\nCODE main LDA SPR ENDC\n",
                                 files);
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* expected : {"draw: A9 01\n", "sprite: 01 02 03\n", "after: 60\n", "main: A5 07\n"}) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
  }
}

TEST(TopLevel, ALibraryEndingInAWordEndsThatWord) {
  Files files = {{"LAST.LIB", "CODE lib RTS ENDC"}};
  auto run = ReadProgramCaptured("LAYOUT $0801: main lib ENDL\n@last\nCODE main NOP ENDC\n", files);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("main: EA\n"), std::string::npos) << run.out;
}

TEST(TopLevel, PositionsInAndAfterALibrary) {
  Files files = {{"INC.LIB", "; a library\nENDD\n"}, {"OK.LIB", "\n\n"}, {"MAP.LIB", "\nlayout $0801: x endl\n"}};
  auto inLibrary = ReadProgramCaptured("LAYOUT ENDL\n@inc\n", files);
  EXPECT_EQ(inLibrary.out, ErrorText("[INC.LIB:2] Unknown block type: \"ENDD\""));
  auto layoutInLibrary = ReadProgramCaptured("LAYOUT ENDL\n@map\n", files);
  EXPECT_EQ(layoutInLibrary.out, ErrorText("[MAP.LIB:2] Misplaced LAYOUT block"));
  auto after = ReadProgramCaptured("LAYOUT ENDL\n@ok\n\nENDD\n", files);
  EXPECT_EQ(after.out, ErrorText("[T.ASM:4] Unknown block type: \"ENDD\""));
}

TEST(TopLevel, LibraryNamesAreTheRestOfTheLine) {
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"@graphics.lib\n", "Unable to open \"GRAPHICS.LIB.LIB\""},
      {"@ graphics\n", "Unable to open \" GRAPHICS.LIB\""},
      {"@graphics ; sprites\n", "Unable to open \"GRAPHICS ; SPRITES.LIB\""},
      {"@\nCODE", "Unable to open \".LIB\""},
      {"@", "Unable to open \".LIB\""},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(std::string("LAYOUT ENDL\n") + c.source);
    EXPECT_EQ(run.status, 1) << c.source;
    EXPECT_EQ(run.out, ErrorText(c.message)) << c.source;
  }
}

// A library that is already being read further down the chain, under any name, is named at
// the "@" line that would open it again.
TEST(TopLevel, ALibraryThatIncludesItself) {
  Files files = {
      {"SELF.LIB", "; includes itself\n@self\n"},
      {"A.LIB", "CODE a RTS ENDC\n@b\n"},
      {"B.LIB", "\n\n@a\n"},
      {"LIB/LOOP.LIB", "@lib/../LIB/loop\n"},
      {"MAIN.LIB", "@t.asm\n"},
      {"T.ASM.LIB", "@main\n"},
  };
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"@self\n", "[SELF.LIB:2] The library \"SELF.LIB\" includes itself"},
      {"@a\n", "[B.LIB:3] The library \"A.LIB\" includes itself"},
      {"@lib/loop\n", "[LIB/LOOP.LIB:1] The library \"LIB/../LIB/LOOP.LIB\" includes itself"},
      {"@main\n", "[T.ASM.LIB:1] The library \"MAIN.LIB\" includes itself"},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(std::string("LAYOUT ENDL\n") + c.source, files);
    EXPECT_EQ(run.status, 1) << c.source;
    EXPECT_EQ(run.out, ErrorText(c.message)) << c.source;
  }
}

TEST(TopLevel, OneLibraryReadTwiceInARowIsNoLoop) {
  Files files = {{"NOTE.LIB", "; nothing but a comment\n"}};
  auto run = ReadProgramCaptured("LAYOUT $0801: main ENDL\n@note\n@note\nCODE main RTS ENDC\n", files);
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "main: 60\nused: 0004\n");
}

// Libraries nest as deep as the system lets files be open: a chain of 150 is read whole, and a
// chain longer than the open files allowed stops at the library the system refuses.
TEST(TopLevel, LibrariesNestWithoutALimitOfTheirOwn) {
  Files chain;
  for (int i = 0; i < 150; ++i) chain["L" + std::to_string(i) + ".LIB"] = "@l" + std::to_string(i + 1) + "\n";
  chain["L150.LIB"] = "CODE main RTS ENDC\n";
  auto deep = ReadProgramCaptured("LAYOUT $0801: main ENDL\n@l0\n", chain);
  EXPECT_EQ(deep.status, 0) << deep.out;
  EXPECT_EQ(deep.out, "main: 60\nused: 0004\n");

  auto refused = ReadProgramCapturedAfter(
      [&] {
        for (const auto& [name, text] : chain) {
          FILE* file = std::fopen(name.c_str(), "wb");
          std::fputs(text.c_str(), file);
          std::fclose(file);
        }
        struct rlimit limit = {40, 40};
        setrlimit(RLIMIT_NOFILE, &limit);
      },
      "LAYOUT $0801: main ENDL\n@l0\n");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out.rfind("\n\nERROR: Unable to open \"L", 0), 0u) << refused.out;
}

TEST(TopLevel, LibraryNameOfTheLongestRawLineIsTriedAndOneMoreIsTooLong) {
  std::string longest(65000, 'x');
  auto tried = ReadProgramCaptured("LAYOUT ENDL\n@" + longest + "\n");
  EXPECT_EQ(tried.out, ErrorText("Unable to open \"" + std::string(65000, 'X') + ".LIB\"")) << tried.out.substr(0, 80);
  auto tooLong = ReadProgramCaptured("LAYOUT ENDL\n@" + longest + "x\n");
  EXPECT_EQ(tooLong.out, ErrorText("[T.ASM:2] Line too long")) << tooLong.out.substr(0, 80);
}

TEST(TopLevel, MisplacedItems) {
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"ENDC\n", "[T.ASM:2] Unknown block type: \"ENDC\""},
      {"$1000\n", "[T.ASM:2] Unknown symbol: \"$\""},
      {"1000\n", "[T.ASM:2] Unknown symbol: \"1000\""},
      {"LAYOUT $0801: x ENDL\n", "[T.ASM:2] Misplaced LAYOUT block"},
      {"ALIASB q = 1\nVARS $FB ENDV\n", "[T.ASM:3] Unknown block type: \"VARS\""},
      {"ACC\n", "[T.ASM:2] Unknown block type: \"ACC\""},
      {"loop: RTS\n", "[T.ASM:2] Unknown block type: \"loop\""},
      {"LDA #1\n", "[T.ASM:2] Unknown block type: \"LDA\""},
      {"CODE main RTS ENDC x", "[T.ASM:2] Unknown block type: \"x\""},
  };
  for (const Case& c : cases) {
    auto run = ReadProgramCaptured(std::string("LAYOUT ENDL\n") + c.source);
    EXPECT_EQ(run.status, 1) << c.source;
    EXPECT_EQ(run.out, ErrorText(c.message)) << c.source;
  }
}

TEST(TopLevel, KeywordsInAnyCaseAndTheEndAfterABlock) {
  for (const char* end : {"", "\n", " ; done"}) {
    auto run = ReadProgramCaptured(
        std::string("LAYOUT $0801: main ENDL vars $fb endv\nconstb c = 1 vb v Aliasw w = $0400\nCode main lda #c sta w "
                    "enDC") +
        end);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "main: A9 01 8D 00 04\nused: 0008\n") << end;
  }
}

}  // namespace
}  // namespace keldra
