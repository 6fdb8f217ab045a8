// The C64's keyboard matrix: where each typed key sits, as programs that scan it see it, and
// what the system's scan makes of the keys held down there.
#pragma once

#include <cstdint>
#include <optional>

namespace c64 {

/// A key's place in the matrix: column (the bit of $DC00 that selects it, 0-7) times 8 plus
/// row (the bit of $DC01 that reads it), the code the KERNAL keeps at $CB; and whether SHIFT
/// is held with it.
struct MatrixKey {
  uint8_t code;
  bool shift;
};

/// The matrix code the KERNAL keeps at $CB when no key is down.
inline constexpr uint8_t kNoKey = 64;

/// The matrix codes of the keys that change what another key types, and of a few others.
inline constexpr uint8_t kLeftShift = 15;
inline constexpr uint8_t kRightShift = 52;
inline constexpr uint8_t kControlKey = 58;
inline constexpr uint8_t kCommodoreKey = 61;
inline constexpr uint8_t kRunStopKey = 63;

/// The modifier keys held, as the KERNAL keeps them at $028D.
enum KeyModifiers : uint8_t {
  kShiftHeld = 1,
  kCommodoreHeld = 2,
  kControlHeld = 4,
};

/// Where the key typing PETSCII `petscii` sits; nothing for a code no single key (with or
/// without SHIFT) types, such as a shifted letter or a raw code of a key script.
std::optional<MatrixKey> MatrixKeyOf(uint8_t petscii);

/// Whether the matrix code is one of the SHIFT, C= and CTRL keys.
bool IsModifierKey(uint8_t code);

/// What the system's scan types for the key at matrix code `code` (0-63, not a modifier) with
/// the modifiers held: the key's own code; with SHIFT its shifted code (letters their graphic
/// characters $C1-$DA, the cursor keys up and left, F2 ... F8); with CTRL a letter's control
/// code and the digits' colours and reverse on/off; with C= the digits' second eight colours
/// (CTRL and C= change only the letters and digits). 0 when that combination types nothing
/// here: SHIFT with 0 + - @ * = and the pound, up and left arrows, and C= with the letters,
/// which type graphic characters on a C64.
uint8_t PetsciiOfKey(uint8_t code, uint8_t modifiers);

}  // namespace c64
