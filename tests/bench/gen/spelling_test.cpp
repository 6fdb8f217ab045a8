// The generator writes literals whose KELDRA width is the one it means, and screen codes
// by KELDRA's table.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "bench/gen/spelling.hpp"

namespace gen {
namespace {

// KELDRA's reading of one literal: its width (8 or 16, 0 if not a literal) and value.
int Width(const std::string& text, unsigned& value) {
  value = 0;
  std::string t;
  for (char c : text) {
    if (c != ' ') t += c;
  }
  if (t.empty()) return 0;
  if (t[0] == '$') {
    for (size_t i = 1; i < t.size(); ++i) value = value * 16 + std::stoi(t.substr(i, 1), nullptr, 16);
    return t.size() - 1 > 2 ? 16 : 8;
  }
  if (t[0] == '%') {
    for (size_t i = 1; i < t.size(); ++i) {
      if (t[i] != '.') value = value * 2 + (t[i] - '0');
    }
    return t.find('.') != std::string::npos ? 16 : 8;
  }
  if (t[0] == '"' || t[0] == '\'') return t.size() == 3 ? 8 : 0;
  for (char c : t) value = value * 10 + (c - '0');
  return t.size() > 3 || value > 255 ? 16 : 8;
}

TEST(Spelling, LiteralWidthFollowsTheDigitsWritten) {
  Rng rng = MakeRng(42);
  for (unsigned v = 0; v < 65536; v += 97) {
    unsigned got = 0;
    std::string word = SpellWord(rng, static_cast<uint16_t>(v));
    EXPECT_EQ(Width(word, got), 16) << word;
    EXPECT_EQ(got, v) << word;
    std::string byte = SpellByte(rng, static_cast<uint8_t>(v));
    EXPECT_EQ(Width(byte, got), 8) << byte;
    EXPECT_EQ(got, v & 0xFF) << byte;
  }
}

TEST(Spelling, LayoutAddressesAreSixteenBit) {
  Rng rng = MakeRng(7);
  for (unsigned v : {0x0801u, 0x00FFu, 0x0100u, 0xC000u, 0xFFFEu, 801u}) {
    unsigned got = 0;
    std::string text = SpellAddress(rng, static_cast<uint16_t>(v));
    EXPECT_EQ(Width(text, got), 16) << text;
    EXPECT_EQ(got, v) << text;
  }
}

TEST(Spelling, ScreenCodesFollowKeldrasTable) {
  struct { char ch; int code; } cases[] = {
      {'A', 65}, {'Z', 90}, {'a', 1}, {'z', 26}, {'@', 0}, {'[', 27}, {'\\', 28}, {']', 29},
      {'^', 30}, {'`', 31}, {'_', 100}, {'|', 93}, {'~', 99}, {'{', '{'}, {'0', '0'}, {' ', 32},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenCode(static_cast<uint8_t>(c.ch)), c.code) << "'" << c.ch << "'";
}

TEST(Spelling, QuotedCharactersCarryTheirValue) {
  Rng rng = MakeRng(3);
  for (int i = 0; i < 500; ++i) {
    uint8_t value = 0;
    std::string text = SpellChar(rng, value);
    ASSERT_EQ(text.size(), 3u);
    uint8_t ch = static_cast<uint8_t>(text[1]);
    EXPECT_EQ(value, text[0] == '"' ? ch : ScreenCode(ch)) << text;
    EXPECT_NE(text[1], ';') << "a ';' would start a comment";
  }
}

}  // namespace
}  // namespace gen
