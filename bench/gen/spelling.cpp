// Literal spellings: each form keeps KELDRA's width rule (digits written, not magnitude).
#include "bench/gen/spelling.hpp"

#include <cctype>
#include <cstdio>

namespace gen {

namespace {

std::string Hex(unsigned v, int digits, bool upper) {
  char buf[8];
  std::snprintf(buf, sizeof buf, upper ? "%0*X" : "%0*x", digits, v);
  return buf;
}

std::string Binary(unsigned v, int bits) {
  std::string s;
  for (int b = bits - 1; b >= 0; --b) s += ((v >> b) & 1) ? '1' : '0';
  return s;
}

std::string Decimal(unsigned v, int minDigits) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%0*u", minDigits, v);
  return buf;
}

// Characters that may stand between quotes: any printable one but ';', which starts a
// comment even there. The character after the opening quote is taken unexamined, so a
// blank and either quote ('\'', "\"") are characters too.
constexpr const char kQuotable[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 !\"#$%&'()*+,-./:<=>?@[\\]^_`{|}~";

}  // namespace

std::string SpellByte(Rng& rng, uint8_t v) {
  bool upper = Chance(rng, 50);
  switch (Below(rng, 6)) {
    case 0: return "$" + Hex(v, v < 16 && Chance(rng, 50) ? 1 : 2, upper);
    case 1: return "$ " + Hex(v, 2, upper);  // "$" is a token of its own
    case 2: return Decimal(v, 1);
    case 3: return Decimal(v, 3);  // leading zeros: still 8-bit within three digits
    case 4: return "%" + Binary(v, 8);
    default: return "$" + Hex(v, 2, upper);
  }
}

std::string SpellWord(Rng& rng, uint16_t v) {
  bool upper = Chance(rng, 50);
  switch (Below(rng, 6)) {
    case 0: return "$" + Hex(v, v < 0x1000 && Chance(rng, 50) ? 3 : 4, upper);
    case 1: return Decimal(v, 4);  // four digits are 16-bit whatever the value
    case 2: return v > 255 ? Decimal(v, 1) : Decimal(v, 5);
    case 3: return "%" + Binary(v >> 8, 8) + "." + Binary(v & 0xFF, 8);
    default: return "$" + Hex(v, 4, upper);
  }
}

std::string SpellAddress(Rng& rng, uint16_t v) {
  if (Chance(rng, 25)) return Decimal(v, 4);
  return "$" + Hex(v, 4, Chance(rng, 70));
}

std::string SpellChar(Rng& rng, uint8_t& value) {
  uint8_t ch = static_cast<uint8_t>(kQuotable[Below(rng, sizeof kQuotable - 1)]);
  if (Chance(rng, 50)) {
    value = ch;
    return std::string("\"") + static_cast<char>(ch) + "\"";
  }
  value = ScreenCode(ch);
  return std::string("'") + static_cast<char>(ch) + "'";
}

uint8_t ScreenCode(uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<uint8_t>(ch - 'a' + 1);
  switch (ch) {
    case '@': return 0;
    case '[': return 27;
    case '\\': return 28;
    case ']': return 29;
    case '^': return 30;
    case '`': return 31;
    case '_': return 100;
    case '|': return 93;
    case '~': return 99;
    default: return ch;
  }
}

std::string MixCase(Rng& rng, const std::string& word) {
  std::string s = word;
  uint32_t style = Below(rng, 4);
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    bool up = style == 1 || (style == 2 && i == 0) || (style == 3 && Chance(rng, 50));
    s[i] = static_cast<char>(up ? std::toupper(c) : std::tolower(c));
  }
  return s;
}

std::string HexByte(uint8_t v) { return "$" + Hex(v, 2, false); }

std::string HexWord(uint16_t v) { return "$" + Hex(v, 4, false); }

}  // namespace gen
