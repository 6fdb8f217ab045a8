// Character classes of the source text, as one constant table of 256 entries.
#pragma once
#include <array>
#include <cstdint>

namespace keldra {

/// Class bits of a source byte.
enum CharClass : uint8_t {
  kClassBlank = 1,        ///< white space: 0x09..0x0D and 0x20
  kClassPunctuation = 2,  ///< a one-character token: ! to /, : to @, [ to ^, { to ~
  kClassWord = 4,         ///< any other printable byte: letters, digits, '_' and '`'
};

namespace detail {

constexpr uint8_t ClassOf(int ch) {
  if (ch == ' ' || (ch >= 9 && ch <= 13)) return kClassBlank;
  if ((ch >= 0x21 && ch <= 0x2F) || (ch >= 0x3A && ch <= 0x40) || (ch >= 0x5B && ch <= 0x5E) ||
      (ch >= 0x7B && ch <= 0x7E)) {
    return kClassPunctuation;
  }
  return ch >= 0x21 && ch <= 0x7E ? kClassWord : 0;
}

constexpr std::array<uint8_t, 256> MakeClassTable() {
  std::array<uint8_t, 256> table{};
  for (int ch = 0; ch < 256; ++ch) table[ch] = ClassOf(ch);
  return table;
}

}  // namespace detail

/// The class of every byte value.
inline constexpr std::array<uint8_t, 256> kCharClasses = detail::MakeClassTable();

static_assert(kCharClasses['A'] == kClassWord && kCharClasses['_'] == kClassWord && kCharClasses['`'] == kClassWord);
static_assert(kCharClasses[';'] == kClassPunctuation && kCharClasses['~'] == kClassPunctuation);
static_assert(kCharClasses['\n'] == kClassBlank && kCharClasses[0x7F] == 0 && kCharClasses[0x80] == 0);

/// True for the class bits `bits` of ch, a byte value or -1 (the end of input, no class).
inline bool HasClass(int ch, uint8_t bits) { return ch >= 0 && (kCharClasses[ch & 0xFF] & bits) != 0; }

/// HasClass for a byte of the text, which is never the end of input.
inline bool ByteHasClass(uint8_t byte, uint8_t bits) { return (kCharClasses[byte] & bits) != 0; }

}  // namespace keldra
