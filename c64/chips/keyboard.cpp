// The C64's keyboard matrix, from the machine's published key layout: eight columns that
// $DC00 selects, eight rows that $DC01 reads.
#include "c64/chips/keyboard.h"

#include <array>

namespace c64 {
namespace {

struct Entry {
  uint8_t petscii;
  uint8_t column, row;
  bool shift;
};

constexpr Entry kKeys[] = {
  // Column 0: DEL, RETURN, CRSR right, F7, F1, F3, F5, CRSR down.
  {20, 0, 0, false}, {148, 0, 0, true}, {13, 0, 1, false}, {29, 0, 2, false}, {157, 0, 2, true},
  {136, 0, 3, false}, {140, 0, 3, true}, {133, 0, 4, false}, {137, 0, 4, true}, {134, 0, 5, false},
  {138, 0, 5, true}, {135, 0, 6, false}, {139, 0, 6, true}, {17, 0, 7, false}, {145, 0, 7, true},
  // Column 1: 3, W, A, 4, Z, S, E, left SHIFT.
  {'3', 1, 0, false}, {'#', 1, 0, true}, {'W', 1, 1, false}, {'A', 1, 2, false}, {'4', 1, 3, false},
  {'$', 1, 3, true}, {'Z', 1, 4, false}, {'S', 1, 5, false}, {'E', 1, 6, false},
  // Column 2: 5, R, D, 6, C, F, T, X.
  {'5', 2, 0, false}, {'%', 2, 0, true}, {'R', 2, 1, false}, {'D', 2, 2, false}, {'6', 2, 3, false},
  {'&', 2, 3, true}, {'C', 2, 4, false}, {'F', 2, 5, false}, {'T', 2, 6, false}, {'X', 2, 7, false},
  // Column 3: 7, Y, G, 8, B, H, U, V.
  {'7', 3, 0, false}, {'\'', 3, 0, true}, {'Y', 3, 1, false}, {'G', 3, 2, false}, {'8', 3, 3, false},
  {'(', 3, 3, true}, {'B', 3, 4, false}, {'H', 3, 5, false}, {'U', 3, 6, false}, {'V', 3, 7, false},
  // Column 4: 9, I, J, 0, M, K, O, N.
  {'9', 4, 0, false}, {')', 4, 0, true}, {'I', 4, 1, false}, {'J', 4, 2, false}, {'0', 4, 3, false},
  {'M', 4, 4, false}, {'K', 4, 5, false}, {'O', 4, 6, false}, {'N', 4, 7, false},
  // Column 5: +, P, L, -, ., :, @, ,.
  {'+', 5, 0, false}, {'P', 5, 1, false}, {'L', 5, 2, false}, {'-', 5, 3, false}, {'.', 5, 4, false},
  {'>', 5, 4, true}, {':', 5, 5, false}, {'[', 5, 5, true}, {'@', 5, 6, false}, {',', 5, 7, false},
  {'<', 5, 7, true},
  // Column 6: pound, *, ;, HOME, right SHIFT, =, up arrow, /.
  {'\\', 6, 0, false}, {'*', 6, 1, false}, {';', 6, 2, false}, {']', 6, 2, true}, {19, 6, 3, false},
  {147, 6, 3, true}, {'=', 6, 5, false}, {'^', 6, 6, false}, {'/', 6, 7, false}, {'?', 6, 7, true},
  // Column 7: 1, left arrow, CTRL, 2, SPACE, C=, Q, RUN/STOP.
  {'1', 7, 0, false}, {'!', 7, 0, true}, {'_', 7, 1, false}, {'2', 7, 3, false}, {'"', 7, 3, true},
  {' ', 7, 4, false}, {'Q', 7, 6, false}, {3, 7, 7, false},
};

constexpr uint8_t kRun = 131;           // SHIFT and RUN/STOP
constexpr uint8_t kShiftedSpace = 160;
constexpr uint8_t kShiftedReturn = 141;
constexpr uint8_t kLetterGraphics = 0x80;  // a shifted letter is the letter's code + $80

// The colours the digit keys type with CTRL (1-8), then reverse on and off (9, 0), and with
// C= (1-8), by the digit's value.
constexpr std::array<uint8_t, 10> kControlDigits = {146, 144, 5, 28, 159, 156, 30, 31, 158, 18};
constexpr std::array<uint8_t, 10> kCommodoreDigits = {0, 129, 149, 150, 151, 152, 153, 154, 155, 0};

// What each matrix code types alone and with SHIFT, from the key table; the letters, SPACE,
// RETURN and RUN/STOP shifted follow the PET's rule of the code + $80.
struct KeyCodes {
  std::array<uint8_t, 64> plain{};
  std::array<uint8_t, 64> shifted{};
};

constexpr KeyCodes MakeKeyCodes() {
  KeyCodes codes;
  for (const Entry& e : kKeys) {
    const int code = e.column * 8 + e.row;
    (e.shift ? codes.shifted : codes.plain)[code] = e.petscii;
  }
  for (int code = 0; code < 64; ++code) {
    const uint8_t plain = codes.plain[code];
    if (plain >= 'A' && plain <= 'Z') codes.shifted[code] = static_cast<uint8_t>(plain + kLetterGraphics);
  }
  codes.shifted[kSpaceKey] = kShiftedSpace;
  codes.shifted[kReturnKey] = kShiftedReturn;
  codes.shifted[kRunStopKey] = kRun;
  return codes;
}

constexpr KeyCodes kKeyCodes = MakeKeyCodes();

bool IsLetter(uint8_t petscii) { return petscii >= 'A' && petscii <= 'Z'; }
bool IsDigit(uint8_t petscii) { return petscii >= '0' && petscii <= '9'; }

}  // namespace

std::optional<MatrixKey> MatrixKeyOf(uint8_t petscii) {
  for (const Entry& e : kKeys) {
    if (e.petscii == petscii) return MatrixKey{static_cast<uint8_t>(e.column * 8 + e.row), e.shift};
  }
  return std::nullopt;
}

bool IsModifierKey(uint8_t code) {
  return code == kLeftShift || code == kRightShift || code == kControlKey || code == kCommodoreKey;
}

// CTRL goes before C= and C= before SHIFT, as on a C64; both change only what the letters and
// digits type, the other keys type what they type without them.
uint8_t PetsciiOfKey(uint8_t code, uint8_t modifiers) {
  if (code >= 64 || IsModifierKey(code)) return 0;
  const uint8_t plain = kKeyCodes.plain[code];
  const bool changed = IsLetter(plain) || IsDigit(plain);
  if ((modifiers & kControlHeld) && changed) {
    return IsLetter(plain) ? static_cast<uint8_t>(plain - 'A' + 1) : kControlDigits[plain - '0'];
  }
  if ((modifiers & kCommodoreHeld) && changed) return IsDigit(plain) ? kCommodoreDigits[plain - '0'] : 0;
  return (modifiers & kShiftHeld) ? kKeyCodes.shifted[code] : plain;
}

}  // namespace c64
