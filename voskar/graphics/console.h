// The keyboard, speaker and screen refresh that VOSKAR's loop uses, with a choice of back end.
//
// Keys come as DOS getch() gives them: the character typed (case kept), 13 for Enter, 27 for
// Esc, 8 for Backspace, 9 for Tab. A back end that can give no more keys (a key script that
// has run out) answers kNoMoreKeys, which the loop treats as the end of the run.
#pragma once

namespace voskar::graphics {

/// Key codes that are not printable characters.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;

/// What ReadKey answers when the back end will never deliver another key.
inline constexpr int kNoMoreKeys = -1;

/// One back end's implementation of the operations below.
struct ConsoleBackend {
  bool (*keyWaiting)();
  int (*readKey)();
  void (*discardKeys)();
  void (*tone)(int hz, int ms);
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

/// Throws away every key already waiting.
void DiscardKeys();

/// Sounds `hz` for `ms` milliseconds and returns when it has ended (silent without a speaker).
void Tone(int hz, int ms);

/// Shows the current screen in the window, if there is one.
void Present();

}  // namespace voskar::graphics
