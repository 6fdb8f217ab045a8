// The keyboard, speaker and screen refresh that VOSKAR's loop uses, with a choice of back end.
//
// Keys come as DOS getch() gives them: the character typed (case kept), 13 for Enter, 27 for
// Esc, 8 for Backspace, 9 for Tab, 1 to 26 for Ctrl with a letter; the arrow keys come as DOS's
// extended codes plus 256. A back end that can give no more keys (a key script that has run
// out) answers kNoMoreKeys, which the loop treats as the end of the run. A press, move or
// release of a mouse button over the window's panels comes as kKeyMouse, and LastMouse tells
// which it was.
#pragma once

namespace voskar::graphics {

/// Key codes that are not printable characters.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;

/// Ctrl with a letter: the letter's place in the alphabet.
inline constexpr int CtrlKey(char letter) { return letter - 'a' + 1; }

/// The arrow keys.
inline constexpr int kKeyUp = 0x148;
inline constexpr int kKeyLeft = 0x14B;
inline constexpr int kKeyRight = 0x14D;
inline constexpr int kKeyDown = 0x150;

/// What ReadKey answers when the back end will never deliver another key.
inline constexpr int kNoMoreKeys = -1;

/// What ReadKey answers for a mouse event; LastMouse holds it.
inline constexpr int kKeyMouse = 0x10000;

/// What a mouse button did.
enum class MouseAction : unsigned char { kPress, kMove, kRelease };

/// Mouse buttons, numbered as the kit's window numbers them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

/// One mouse event over the window: a button pressed, the pointer moved with a button held, a
/// button released. Positions are pixels of the window's layout at scale 1
/// (window_layout.h), whatever the window's size.
struct MouseInput {
  MouseAction action = MouseAction::kPress;
  int button = kLeftButton;
  int x = 0;
  int y = 0;
};

/// Kept by a back end before it answers kKeyMouse.
void SetLastMouse(const MouseInput& mouse);

/// The mouse event that ReadKey last answered kKeyMouse for.
const MouseInput& LastMouse();

/// One back end's implementation of the operations below.
struct ConsoleBackend {
  bool (*keyWaiting)();
  int (*readKey)();
  void (*discardKeys)();
  bool (*tone)(int hz, int ms);
  void (*present)();
};

/// Makes `backend` the one that the operations below use (until the next call).
void UseConsoleBackend(const ConsoleBackend& backend);

/// Restores the start-up back end: no keys at all (ReadKey gives kNoMoreKeys), silent, no screen.
void UseNoConsole();

/// True when a key is waiting to be read.
bool KeyWaiting();

/// Shows the screen, then waits for one key and returns it (without echo).
int ReadKey();

/// Throws away every key already waiting; mouse events are kept, so that a drag always sees
/// its button released.
void DiscardKeys();

/// Sounds `hz` for `ms` milliseconds and returns when it has ended (silent without a speaker).
/// False when the user asked to end the program while it sounded (Esc, which is then taken,
/// or the window closed): the tone is cut short and the caller is to end at once.
bool Tone(int hz, int ms);

/// Shows the current screen in the window, if there is one.
void Present();

}  // namespace voskar::graphics
