// The kit's own 8 x 8 character sets in place of the C64's character ROM: every screen code,
// for the VIC's pictures and for programs that read the ROM.
#pragma once

#include <cstdint>

namespace c64 {

/// The C64's two character sets: what $D018 picks where the VIC sees the character ROM.
enum class CharacterSet : uint8_t {
  kUpperCase,  ///< upper case and graphics, the set a C64 starts with
  kLowerCase,  ///< lower case and upper case, with fewer graphics
};

/// Pixels of one row of the character with screen code `code`, bit 7 the leftmost: codes
/// $00-$7F are the letters, digits, punctuation and graphics of the kit's own design, $80-$FF
/// the same drawn reversed. `row` is 0 (top) to 7.
uint8_t CharacterRow(uint8_t code, int row, CharacterSet set = CharacterSet::kUpperCase);

/// The byte at `offset` (0-$FFF, taken & $FFF) of the character ROM made of these sets, as the
/// CPU reads it at $D000-$DFFF: the upper case set's 256 characters of eight rows each, then
/// the lower case set's.
uint8_t CharacterRomByte(uint16_t offset);

}  // namespace c64
