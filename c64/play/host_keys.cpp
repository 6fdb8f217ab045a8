// The host's keys on the C64's keyboard. Keys that stand for themselves on every layout go by
// the key; the digits and punctuation go by the character the host's layout types with them,
// so that a player types '"' or ':' where the keyboard has them and the C64 gets the keys that
// type those, with SHIFT or without.
#include "c64/play/host_keys.h"

#include <algorithm>

#include "c64/chips/keyboard.h"

namespace c64 {
namespace {

using platform::WindowEvent;
using platform::WindowEventType;

struct NamedKey {
  int key;
  uint8_t code;
  ShiftAs shift;
};

constexpr NamedKey kNamedKeys[] = {
  {platform::kKeySpace, kSpaceKey, ShiftAs::kHeld},
  {platform::kKeyEnter, kReturnKey, ShiftAs::kHeld},
  {platform::kKeyBackspace, kDelKey, ShiftAs::kHeld},      // DEL, INST with SHIFT
  {platform::kKeyDelete, kDelKey, ShiftAs::kTakenAway},    // DEL
  {platform::kKeyInsert, kDelKey, ShiftAs::kAdded},        // INST
  {platform::kKeyEscape, kRunStopKey, ShiftAs::kHeld},
  {platform::kKeyHome, kHomeKey, ShiftAs::kHeld},          // HOME, CLR with SHIFT
  {platform::kKeyDown, kCursorDownKey, ShiftAs::kTakenAway},
  {platform::kKeyUp, kCursorDownKey, ShiftAs::kAdded},
  {platform::kKeyRight, kCursorRightKey, ShiftAs::kTakenAway},
  {platform::kKeyLeft, kCursorRightKey, ShiftAs::kAdded},
  {platform::kKeyF1, kF1Key, ShiftAs::kTakenAway},
  {platform::kKeyF1 + 1, kF1Key, ShiftAs::kAdded},
  {platform::kKeyF1 + 2, kF3Key, ShiftAs::kTakenAway},
  {platform::kKeyF1 + 3, kF3Key, ShiftAs::kAdded},
  {platform::kKeyF1 + 4, kF5Key, ShiftAs::kTakenAway},
  {platform::kKeyF1 + 5, kF5Key, ShiftAs::kAdded},
  {platform::kKeyF1 + 6, kF7Key, ShiftAs::kTakenAway},
  {platform::kKeyF1 + 7, kF7Key, ShiftAs::kAdded},
  {platform::kKeyLeftShift, kLeftShift, ShiftAs::kHeld},
  {platform::kKeyRightShift, kRightShift, ShiftAs::kHeld},
  {platform::kKeyLeftCtrl, kControlKey, ShiftAs::kHeld},
  {platform::kKeyRightCtrl, kControlKey, ShiftAs::kHeld},
  {platform::kKeyLeftAlt, kCommodoreKey, ShiftAs::kHeld},  // the right Alt types characters
};

constexpr uint32_t kPound = 0xA3;

bool IsLetterKey(int key) { return key >= 'a' && key <= 'z'; }

// A key that types a character of its own: its press waits for the character.
bool TypesItsCharacter(int key) { return key > ' ' && key < platform::kKeyUp && !IsLetterKey(key); }

void Queue(HostKeyboard& keyboard, bool down, int hostKey, const C64Press& press = {}) {
  keyboard.queue.push_back({down, hostKey, press});
}

// The key that waited for its character, by the character on the key itself.
void ResolveAwaiting(HostKeyboard& keyboard) {
  if (!keyboard.awaiting) return;
  const int key = keyboard.awaiting->key;
  keyboard.awaiting.reset();
  if (const auto press = C64PressOfCharacter(static_cast<uint32_t>(key))) Queue(keyboard, true, key, *press);
}

void TakeText(HostKeyboard& keyboard, uint32_t character) {
  const auto press = C64PressOfCharacter(character);
  if (keyboard.awaiting) {
    const int key = keyboard.awaiting->key;
    keyboard.awaiting.reset();
    if (press) Queue(keyboard, true, key, *press);
    return;
  }
  if (!press) return;
  const int tap = keyboard.nextTap--;
  Queue(keyboard, true, tap, *press);
  Queue(keyboard, false, tap);
}

void TakeKeyDown(HostKeyboard& keyboard, const WindowEvent& event) {
  ResolveAwaiting(keyboard);
  if (event.repeat) return;
  if (TypesItsCharacter(event.key)) {
    keyboard.awaiting = event;
    return;
  }
  if (const auto press = C64PressOfKey(event.key)) Queue(keyboard, true, event.key, *press);
}

}  // namespace

std::optional<C64Press> C64PressOfKey(int key) {
  if (IsLetterKey(key)) {
    return C64Press{MatrixKeyOf(static_cast<uint8_t>(key - 'a' + 'A'))->code, ShiftAs::kHeld};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return C64Press{named.code, named.shift};
  }
  return std::nullopt;
}

std::optional<C64Press> C64PressOfCharacter(uint32_t character) {
  if (character == kPound) character = '\\';
  if (character < ' ' || character > '_' || (character >= 'A' && character <= 'Z')) return std::nullopt;
  const std::optional<MatrixKey> key = MatrixKeyOf(static_cast<uint8_t>(character));
  if (!key) return std::nullopt;
  return C64Press{key->code, key->shift ? ShiftAs::kAdded : ShiftAs::kTakenAway};
}

void TakeKeyEvent(HostKeyboard& keyboard, const WindowEvent& event) {
  switch (event.type) {
    case WindowEventType::kKeyDown: TakeKeyDown(keyboard, event); break;
    case WindowEventType::kKeyUp:
      ResolveAwaiting(keyboard);
      Queue(keyboard, false, event.key);
      break;
    case WindowEventType::kText: TakeText(keyboard, event.character); break;
    default: break;
  }
}

void EndKeyEvents(HostKeyboard& keyboard) { ResolveAwaiting(keyboard); }

void ApplyKeyChanges(HostKeyboard& keyboard, uint64_t frame) {
  auto& held = keyboard.held;
  while (!keyboard.queue.empty()) {
    const KeyChange& change = keyboard.queue.front();
    auto it = std::find_if(held.begin(), held.end(), [&](const auto& h) { return h.hostKey == change.hostKey; });
    if (change.down) {
      if (it != held.end()) held.erase(it);
      held.push_back({change.hostKey, change.press, frame});
    } else if (it != held.end()) {
      if (frame < it->since + kLeastHeldFrames) return;
      held.erase(it);
      keyboard.queue.pop_front();
      return;  // up for a frame before the next change: the same key pressed again is seen again
    }
    keyboard.queue.pop_front();
  }
}

void ReleaseAllKeys(HostKeyboard& keyboard) {
  keyboard.held.clear();
  keyboard.queue.clear();
  keyboard.awaiting.reset();
}

std::array<uint8_t, 8> MatrixOf(const HostKeyboard& keyboard) {
  KeyMatrix matrix{};
  ShiftAs shift = ShiftAs::kHeld;
  for (const auto& held : keyboard.held) {
    HoldMatrixKey(matrix, held.press.code);
    if (!IsModifierKey(held.press.code)) shift = held.press.shift;
  }
  if (shift == ShiftAs::kAdded) HoldMatrixKey(matrix, kLeftShift);
  if (shift == ShiftAs::kTakenAway) {
    ReleaseMatrixKey(matrix, kLeftShift);
    ReleaseMatrixKey(matrix, kRightShift);
  }
  return matrix;
}

}  // namespace c64
