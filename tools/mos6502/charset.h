// The kit's own 8 x 8 character set for pictures of the C64 screen: every screen code.
#pragma once

#include <cstdint>

namespace mos6502 {

/// Pixels of one row of the character with screen code `code` in the upper case / graphics
/// set, bit 7 the leftmost: codes $00-$7F are the letters, digits, punctuation and graphics
/// of the kit's own design, $80-$FF the same drawn reversed. `row` is 0 (top) to 7.
uint8_t CharacterRow(uint8_t code, int row);

}  // namespace mos6502
