// The C64's keyboard matrix: where each typed key sits, as programs that scan it see it, and
// what the system's scan makes of the keys held down there.
#pragma once

#include <array>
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

/// The matrix codes of the keys that type no character of their own: column 0, HOME, SPACE.
inline constexpr uint8_t kDelKey = 0;          ///< INST with SHIFT
inline constexpr uint8_t kReturnKey = 1;
inline constexpr uint8_t kCursorRightKey = 2;  ///< CRSR left with SHIFT
inline constexpr uint8_t kF7Key = 3;           ///< F8 with SHIFT, and so on
inline constexpr uint8_t kF1Key = 4;
inline constexpr uint8_t kF3Key = 5;
inline constexpr uint8_t kF5Key = 6;
inline constexpr uint8_t kCursorDownKey = 7;   ///< CRSR up with SHIFT
inline constexpr uint8_t kHomeKey = 51;        ///< CLR with SHIFT
inline constexpr uint8_t kSpaceKey = 60;

/// The matrix as $DC00 and $DC01 show it: for each column, a bit for each row held down.
using KeyMatrix = std::array<uint8_t, 8>;

/// Holds the key at matrix code `code` (0-63) down in `matrix`.
inline void HoldMatrixKey(KeyMatrix& matrix, uint8_t code) { matrix[code / 8] |= static_cast<uint8_t>(1 << code % 8); }

/// Lets the key at matrix code `code` (0-63) go in `matrix`.
inline void ReleaseMatrixKey(KeyMatrix& matrix, uint8_t code) {
  matrix[code / 8] &= static_cast<uint8_t>(~(1 << code % 8));
}

/// Whether the key at matrix code `code` (0-63) is held down in `matrix`.
inline bool MatrixKeyHeld(const KeyMatrix& matrix, uint8_t code) { return (matrix[code / 8] & (1 << code % 8)) != 0; }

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
