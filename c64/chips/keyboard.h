// The C64's keyboard matrix: where each typed key sits, as programs that scan it see it.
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

/// The left SHIFT key's matrix code.
inline constexpr uint8_t kLeftShift = 15;

/// Where the key typing PETSCII `petscii` sits; nothing for a code no single key (with or
/// without SHIFT) types, such as a shifted letter or a raw code of a key script.
std::optional<MatrixKey> MatrixKeyOf(uint8_t petscii);

}  // namespace c64
