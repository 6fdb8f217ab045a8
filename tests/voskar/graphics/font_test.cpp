// The 8 x 14 font: no two printable characters may look nearly alike at 1x.
#include "voskar/graphics/font8x14.h"

#include <gtest/gtest.h>

#include <bitset>
#include <set>
#include <string>
#include <utility>

namespace {

using voskar::graphics::Glyph;
using voskar::graphics::kGlyphHeight;

int DifferingPixels(char a, char b) {
  int pixels = 0;
  for (int row = 0; row < kGlyphHeight; ++row) {
    pixels += static_cast<int>(std::bitset<8>(Glyph(a)[row] ^ Glyph(b)[row]).count());
  }
  return pixels;
}

// Pairs that every font tells apart by one small mark: a comma's tail, the bar that makes E of
// F, the tail of Q, the stroke that closes o from c, the middle of M and N, a bracket's foot.
const std::set<std::pair<char, char>> kOneMarkApart = {
    {',', '.'}, {':', ';'}, {',', ';'}, {'.', ':'}, {'E', 'F'},
    {'O', 'Q'}, {'c', 'o'}, {'M', 'N'}, {']', '|'},
};

constexpr int kFewestPixelsApart = 5;

TEST(Font, PrintableCharactersDifferInAtLeastFivePixels) {
  for (char a = 33; a < 127; ++a) {
    for (char b = static_cast<char>(a + 1); b < 127; ++b) {
      const int apart = DifferingPixels(a, b);
      if (kOneMarkApart.count({a, b})) {
        EXPECT_GE(apart, 2) << "'" << a << "' and '" << b << "'";
      } else {
        EXPECT_GE(apart, kFewestPixelsApart) << "'" << a << "' and '" << b << "' differ in " << apart << " pixels";
      }
    }
  }
}

// Pairs that VOSKAR's own texts put side by side with different meanings: "Eye[Z]Loc" beside
// the load key 2, the keys I and l, 1 and l, 0 and O.
TEST(Font, KeyNamesThatWereConfusedAreFarApart) {
  const std::pair<char, char> pairs[] = {{'Z', '2'}, {'I', 'l'}, {'1', 'l'}, {'0', 'O'}};
  for (const auto& [a, b] : pairs) {
    EXPECT_GE(DifferingPixels(a, b), 8) << "'" << a << "' and '" << b << "'";
  }
}

}  // namespace
