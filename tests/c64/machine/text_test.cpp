// C64 text: key scripts, the CHROUT log as text, the visible screen and the screen dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "c64/machine/text.h"

namespace c64 {
namespace {

std::string Codes(const std::vector<uint8_t>& codes) {
  std::string text;
  for (uint8_t c : codes) {
    if (!text.empty()) text += ' ';
    text += std::to_string(c);
  }
  return text;
}

struct KeyCase {
  const char* script;
  bool ok;
  std::vector<uint8_t> keys;
};

const KeyCase kKeyCases[] = {
  {"wasd", true, {0x57, 0x41, 0x53, 0x44}},
  {"WASD", true, {0x57, 0x41, 0x53, 0x44}},
  {" 1?@", true, {0x20, 0x31, 0x3F, 0x40}},
  {"{RETURN}{up}{Left}{F1}{CLR}", true, {13, 145, 157, 133, 147}},
  {"{13}{$0d}{255}", true, {13, 13, 255}},
  {"", true, {}},
  {"{FOO}", false, {}},
  {"{256}", false, {}},
  {"{}", false, {}},
  {"A{RETURN", false, {}},
  {"}", false, {}},
  {"~", false, {}},
};

TEST(ParseKeyScript, TypesCharactersAndNamedKeys) {
  for (const KeyCase& c : kKeyCases) {
    const KeyScript r = ParseKeyScript(c.script);
    EXPECT_EQ(r.ok, c.ok) << c.script << ": " << r.error;
    EXPECT_EQ(Codes(r.keys), Codes(c.keys)) << c.script;
    EXPECT_EQ(r.error.empty(), c.ok) << c.script;
  }
}

TEST(PetsciiToText, ShowsPrintablesAndBracesTheRest) {
  EXPECT_EQ(PetsciiToText({'H', 'I', ' ', '1', 13, 147, 193, 0x5C, 5}), "HI 1\n{CLR}{193}\\{5}");
}

TEST(DumpScreen, ShowsCharactersAndColoursCellByCell) {
  auto memory = std::make_unique<Memory>();
  std::fill(memory->begin() + 0x0800, memory->begin() + 0x0800 + 1000, 0x20);
  const uint8_t firstRow[] = {0x08, 0x09, 0x21, 0xA0, 0x81, 0x40, 0x1C, 0xFF};
  std::copy(std::begin(firstRow), std::end(firstRow), memory->begin() + 0x0800);
  (*memory)[0x0800 + 999] = 0x1A;
  (*memory)[0xD800] = 0xF1;  // only the low nybble exists on the C64
  (*memory)[0xD800 + 39] = 0x0A;
  std::istringstream dump(DumpScreen(*memory, 0x0800));
  std::vector<std::string> lines;
  for (std::string line; std::getline(dump, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "screen $0800 (~ reversed space, a-z reversed letters, ` other codes)");
  EXPECT_EQ(lines[1], "|HI!~a`\\`                                |");
  EXPECT_EQ(lines[25], "|                                       Z|");
  EXPECT_EQ(lines[26], "colour $D800 (low nybble)");
  EXPECT_EQ(lines[27], "|100000000000000000000000000000000000000A|");
  EXPECT_EQ(lines[51], "|0000000000000000000000000000000000000000|");
}

}  // namespace
}  // namespace c64
