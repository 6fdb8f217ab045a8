// AsmString's storage rule, NameString's limit, EqualNoCase.
#include <gtest/gtest.h>

#include <string>

#include "keldra/base/asm_string.h"
#include "keldra/base/name_string.h"
#include "tests/keldra/support/capture.h"

namespace keldra {
namespace {

using testing::RunCaptured;

TEST(AsmString, BlockGrowsAndShrinksInStepsOfTen) {
  AsmString text;
  EXPECT_EQ(text.capacity(), 12);
  text = "0123456789";
  EXPECT_EQ(text.capacity(), 22);
  text.Truncate(9);
  EXPECT_EQ(text.capacity(), 12);
  EXPECT_STREQ(text.c_str(), "012345678");
  text += "abcdefghijk";
  EXPECT_EQ(text.length(), 20);
  EXPECT_EQ(text.capacity(), 32);
}

TEST(AsmString, LongestTextIsTheLargestBlockSixteenBitsCanSize) {
  AsmString text(std::string(65525, 'a').c_str());
  text += ".LIB";
  EXPECT_EQ(text.length(), 65529);
  EXPECT_EQ(text.capacity(), 65532);
  auto run = RunCaptured([&] { text += 'x'; });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("\n\nPROGRAM BUG: String length exceeded\n", 0), 0u) << run.out.substr(0, 80);
}

TEST(AsmString, TruncateIgnoresIndexesOutsideTheText) {
  AsmString text("GAME");
  text.Truncate(-1);
  text.Truncate(4);
  text.Truncate(99);
  EXPECT_STREQ(text.c_str(), "GAME");
}

TEST(AsmString, StripExtensionCutsAtTheLastDotAfterPositionZero) {
  struct Case {
    const char* name;
    const char* stripped;
  } cases[] = {
      {"GAME.ASM", "GAME"}, {"GAME", "GAME"}, {".ASM", ".ASM"}, {"A.B.C", "A.B"}, {"..\\GAME", "."},
  };
  for (const Case& c : cases) {
    AsmString text(c.name);
    text.StripExtension();
    EXPECT_STREQ(text.c_str(), c.stripped) << c.name;
  }
}

TEST(AsmString, InsertAndDeleteCheckTheirIndex) {
  AsmString text("AB");
  text.Insert('C', 2);
  EXPECT_STREQ(text.c_str(), "ABC");
  text.Delete(0);
  EXPECT_STREQ(text.c_str(), "BC");
  for (auto bad : {+[](AsmString& t) { t.Insert('x', 3); }, +[](AsmString& t) { t.Delete(2); }}) {
    auto run = RunCaptured([&] { bad(text); });
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\n\nPROGRAM BUG: Invalid string index\n"), std::string::npos) << run.out;
  }
}

TEST(AsmString, AppendingItselfIsSafe) {
  AsmString text("0123456789");
  text += text.c_str();
  EXPECT_STREQ(text.c_str(), "01234567890123456789");
  EXPECT_EQ((text + '!').length(), 21);
  EXPECT_EQ(AsmString("A").CountLines(), 1u);
  EXPECT_EQ(AsmString("A\nB\n").CountLines(), 3u);
}

TEST(NameString, HoldsThirtyNineCharactersAndNoMore) {
  std::string longest(39, 'x');
  NameString name(longest.c_str());
  EXPECT_EQ(name.length(), 39);
  auto fromText = RunCaptured([] { NameString too(std::string(40, 'y').c_str()); });
  auto fromAsm = RunCaptured([] { NameString too(AsmString(std::string(40, 'y').c_str())); });
  auto appended = RunCaptured([&] { name += 'z'; });
  auto inserted = RunCaptured([&] { name.Insert('z', 0); });
  auto joined = RunCaptured([] { NameString(std::string(20, 'a').c_str()) + std::string(20, 'b').c_str(); });
  for (const auto& run : {fromText, fromAsm, appended, inserted, joined}) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.rfind("\n\nPROGRAM BUG: String length exceeded\n", 0), 0u) << run.out;
  }
}

TEST(NameString, EditsLikeAsmString) {
  NameString name("GAME.ASM");
  name.StripExtension();
  EXPECT_STREQ(name.c_str(), "GAME");
  name.Insert('S', 4);
  name.Delete(0);
  EXPECT_STREQ(name.c_str(), "AMES");
  name.Truncate(2);
  EXPECT_STREQ((name + "X").c_str(), "AMX");
  for (auto bad : {+[](NameString& n) { n.Delete(2); }, +[](NameString& n) { n.Insert('x', 3); }}) {
    auto run = RunCaptured([&] { bad(name); });
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\n\nPROGRAM BUG: Invalid string index\n"), std::string::npos) << run.out;
  }
}

TEST(EqualNoCase, FoldsOnlyLetters) {
  EXPECT_TRUE(EqualNoCase("endc", "ENDC"));
  EXPECT_FALSE(EqualNoCase("ENDC ", "ENDC"));
  EXPECT_FALSE(EqualNoCase("[", "{"));  // 0x5B and 0x7B are not a case pair
  EXPECT_TRUE(EqualNoCase("", ""));
}

}  // namespace
}  // namespace keldra
