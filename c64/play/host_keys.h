// The host's keyboard as the C64's: which C64 keys a key of the window holds down in the
// matrix, and the keys held from frame to frame, each long enough for the C64 to see it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/devices/window.h"

namespace c64 {

/// What a host key does to the C64's SHIFT while it is held.
enum class ShiftAs : uint8_t {
  kHeld,       ///< SHIFT as the player holds it (a letter, RETURN, SPACE ...)
  kAdded,      ///< SHIFT held with it (CRSR up and left, F2 ... F8, INST, a character typed shifted)
  kTakenAway,  ///< SHIFT let go while it is held (CRSR down and right, F1 ... F7, a character
               ///< the host types shifted and the C64 does not: ':' on a US keyboard)
};

/// A C64 key in the matrix (column * 8 + row) and what it does to SHIFT.
struct C64Press {
  uint8_t code = 0;
  ShiftAs shift = ShiftAs::kHeld;
};

/// The C64 key for a host key that stands for the same key whatever the layout: the letters,
/// SPACE, RETURN (Enter), DEL (Backspace, Delete), INST (Insert), RUN/STOP (Esc), CLR/HOME
/// (Home), the cursor keys (up and left with SHIFT, as on a C64), F1-F8 (F2, F4, F6 and F8 with
/// SHIFT), SHIFT, CTRL (Ctrl) and C= (the left Alt). Nothing for the other keys: the digits and
/// punctuation go by the character they type (C64PressOfCharacter), the rest do nothing.
std::optional<C64Press> C64PressOfKey(int key);

/// The C64 key, with SHIFT or without, that types the character the host typed: digits and
/// punctuation ('"' is SHIFT and 2, ':' the colon key alone), '^' the up arrow, '_' the left
/// arrow, '\\' and '£' the pound. Nothing for a character no C64 key types.
std::optional<C64Press> C64PressOfCharacter(uint32_t character);

/// The least a key stays down in the matrix, in frames: the system's scan (60 a second) and a
/// program reading the matrix once a frame both see a key tapped for less.
inline constexpr uint64_t kLeastHeldFrames = 2;

/// A change of the keys held, waiting for its frame.
struct KeyChange {
  bool down = true;
  int hostKey = platform::kKeyUnknown;  ///< the host key, or a tap's own number
  C64Press press;                       ///< for a key going down
};

/// The host's keys as the C64 holds them.
struct HostKeyboard {
  struct Held {
    int hostKey;
    C64Press press;
    uint64_t since;  ///< the frame it went down in
  };
  std::vector<Held> held;       ///< in the order they went down
  std::deque<KeyChange> queue;  ///< changes not applied yet, oldest first
  std::optional<platform::WindowEvent> awaiting;  ///< a key whose typed character comes next
  int nextTap = -1;             ///< characters typed without a key of their own are taps
};

/// Takes a key or text event of the window (others are ignored): a key by C64PressOfKey, a
/// digit or punctuation key by the character typed with it (the text event after it), a
/// character typed with no key as a tap. The system's own repeats of a held key are dropped: the
/// C64 repeats keys itself.
void TakeKeyEvent(HostKeyboard& keyboard, const platform::WindowEvent& event);

/// Ends the events taken so far: a key still waiting for its character goes by the character on
/// the key instead (a key typed with Ctrl, which types none).
void EndKeyEvents(HostKeyboard& keyboard);

/// Applies the changes that may happen before frame `frame`, in the order they came: a key let
/// go waits until it has been down kLeastHeldFrames, and the changes after it wait with it and
/// then for one frame more, so that a key pressed again at once is seen up between the presses.
void ApplyKeyChanges(HostKeyboard& keyboard, uint64_t frame);

/// Lets every key go at once (the window lost its keys, the run is paused).
void ReleaseAllKeys(HostKeyboard& keyboard);

/// The keyboard matrix the held keys make (C64Io::playerKeys): each held key's place, SHIFT as
/// the key pressed last has it.
std::array<uint8_t, 8> MatrixOf(const HostKeyboard& keyboard);

}  // namespace c64
