// Literals: forms, widths, errors; screen codes; hex output.
#include <gtest/gtest.h>

#include "keldra/lex/literals.h"
#include "keldra/lex/reader.h"
#include "tests/keldra/support/capture.h"
#include "tests/keldra/support/source_files.h"

namespace keldra {
namespace {

using testing::PushText;
using testing::RunCaptured;
using testing::ScratchDir;

const char* WidthName(NumberWidth width) {
  switch (width) {
    case NumberWidth::NotANumber: return "none";
    case NumberWidth::Width8: return "8";
    case NumberWidth::Width16: return "16";
  }
  return "?";
}

TEST(Literals, FormsAndWidths) {
  struct Case {
    const char* source;
    const char* width;
    uint16_t value;
    const char* next;  // the token after the literal, still to be read
  } cases[] = {
      {"$ff x", "8", 255, "x"},       {"$FF", "8", 255, ""},          {"$0FF", "16", 255, ""},
      {"$00FF", "16", 255, ""},       {"$100", "16", 256, ""},        {"$ 1F", "8", 31, ""},
      {"%10000000 x", "8", 128, "x"}, {"%00000001.00000000", "16", 256, ""},
      {"%11111111 . 00000001", "16", 0xFF01, ""},                   {"\"A\"", "8", 65, ""},
      {"\" \"", "8", 32, ""},         {"'A'", "8", 65, ""},           {"'a'", "8", 1, ""},
      {"'@'", "8", 0, ""},            {"'_'", "8", 100, ""},          {"'''", "8", 39, ""},
      {"255", "8", 255, ""},          {"256", "16", 256, ""},         {"0255", "16", 255, ""},
      {"000", "8", 0, ""},            {"0001", "16", 1, ""},          {"65535", "16", 65535, ""},
      {"123456", "none", 0, "123456"}, {"12AB", "none", 0, "12AB"},   {"name", "none", 0, "name"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    SourceState state;
    PushText(state, dir, "T.ASM", c.source);
    Number number = ReadNumber(state);
    EXPECT_STREQ(WidthName(number.width), c.width) << c.source;
    EXPECT_EQ(number.value, c.value) << c.source;
    EXPECT_STREQ(NextToken(state).text.c_str(), c.next) << c.source;
  }
}

TEST(Literals, Errors) {
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"$12345", "[T.ASM:1] Hex number expected"},
      {"$,", "[T.ASM:1] Hex number expected"},
      {"$", "[:0] Hex number expected"},
      {"$x1", "[T.ASM:1] Hex number expected"},
      {"%000000001", "[T.ASM:1] Use \"%00000000.11111111\" format for 16-bit binary"},
      {"%0000000", "[T.ASM:1] Invalid binary digit: ''"},
      {"%00000002", "[T.ASM:1] Invalid binary digit: '2'"},
      {"%00000000.\n0000000x", "[T.ASM:2] Invalid binary digit: 'x'"},
      {"\n\"AB\"", "[T.ASM:2] Only single characters are allowed in quotes in this context"},
      {"'ab'", "[T.ASM:1] Only single characters are allowed in quotes in this context"},
      {"70000", "[T.ASM:1] Decimal number exceeds 65535"},
  };
  for (const Case& c : cases) {
    auto run = RunCaptured([&] {
      ScratchDir dir;
      SourceState state;
      PushText(state, dir, "T.ASM", std::string(c.source) + "\n");
      ReadNumber(state);
    });
    EXPECT_EQ(run.status, 1) << c.source;
    EXPECT_EQ(run.out, std::string("\n\nERROR: ") + c.message + "\n") << c.source;
  }
}

TEST(Literals, ReadWordWantsSixteenBits) {
  struct Case {
    const char* source;
    int status;
    const char* out;
  } cases[] = {
      {"$1234", 0, "4660"},
      {"\n$12", 1, "\n\nERROR: [T.ASM:2] 16-bit (not 8-bit) number expected\n"},
      {"main\n", 1, "\n\nERROR: [T.ASM:1] 16-bit number expected\n"},
  };
  for (const Case& c : cases) {
    auto run = RunCaptured([&] {
      ScratchDir dir;
      SourceState state;
      PushText(state, dir, "T.ASM", c.source);
      printf("%u", ReadWord(state));
    });
    EXPECT_EQ(run.status, c.status) << c.source;
    EXPECT_EQ(run.out, c.out) << c.source;
  }
}

TEST(Literals, ScreenCodes) {
  std::string from = "AZaz09 !/:?@[\\]^`_|~{}";
  std::vector<int> expected = {65, 90, 1, 26, 48, 57, 32, 33, 47, 58, 63, 0, 27, 28, 29, 30, 31, 100, 93, 99, 123, 125};
  for (size_t i = 0; i < from.size(); ++i) EXPECT_EQ(ScreenCode(from[i]), expected[i]) << from[i];
  EXPECT_EQ(ScreenCode(0x01), 0x01);
  EXPECT_EQ(ScreenCode(0xE9), 0xE9);
}

TEST(Literals, HexOutput) {
  std::string out;
  WriteHexByte(out, 10);
  WriteHexByte(out, 0x1FF);
  WriteHexWord(out, 49152);
  WriteHexWord(out, 0x0A0B);
  EXPECT_EQ(out, "0AFFC0000A0B");
}

}  // namespace
}  // namespace keldra
