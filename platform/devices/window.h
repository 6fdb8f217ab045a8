// The kit's window: one window a program, showing the frames the program draws and giving back
// its keys, characters, mouse and size as events. The same on every system: SDL2 on Linux
// (libSDL2 loaded only when the window opens), GDI on Windows, a stand-in that cannot open
// where neither was built. It knows nothing of the programs that use it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

/// Why a window ended that the program did not close.
enum class WindowLoss : uint8_t {
  kWindowGone,   ///< another program destroyed the window or cut its connection to the display
  kDisplayGone,  ///< the display itself went away (its X server ended)
};

/// How the window opens.
struct WindowSetup {
  std::string title;
  int width = 0;           ///< the client area at scale 1, in pixels (a frame's own size)
  int height = 0;
  int scale = 0;           ///< start size in multiples of width x height; 0: 2 when the desktop
                           ///< has room for that, else 1
  bool resizable = true;   ///< the user may resize it (and maximise it)
  int minimumWidth = 0;    ///< the least client area the user can make it; 0: no limit
  int minimumHeight = 0;
  /// Called when another program destroys the window or the connection to the display is lost,
  /// with the reason; the program then ends with status 1 at once. Null: it ends without a word.
  void (*lost)(WindowLoss why) = nullptr;
};

/// True when this build has a window at all (SDL2's headers were found, or it is Windows).
bool WindowSupported();

/// Opens the window, hidden until it can be drawn, then shown (black until the first frame).
/// False, with the reason in `error`, when no window can be opened: on X, a DISPLAY that is not
/// set or where no X server answers is named as such; else the system's own words. Also false
/// when the display is one nobody sees (SDL's "offscreen" and "dummy" drivers). Only one window is
/// open at a time: opening it again does nothing and succeeds.
bool OpenWindow(const WindowSetup& setup, std::string& error);

/// Closes the window, if open, and forgets its events.
void CloseWindow();

/// True while the window is open (a close request does not close it; CloseWindow does).
bool WindowIsOpen();

/// Sets the title bar's text.
void SetWindowTitle(const std::string& title);

/// A size in pixels.
struct WindowSize {
  int width = 0;
  int height = 0;
};

/// The client area's size in pixels now (on a high-density display more than the window's
/// size in the desktop's units).
WindowSize GetWindowSize();

/// A picture to show: width x height pixels, row by row from the top, each 0xRRGGBB (`rgb`) or
/// an index into `palette` of 0xRRGGBB values (`indexes`; an index past the palette shows black).
struct Frame {
  int width = 0;
  int height = 0;
  const uint32_t* rgb = nullptr;
  const uint8_t* indexes = nullptr;
  std::span<const uint32_t> palette;
};

/// Shows `frame` (copied) at the largest whole-number scale at which it fits the client area,
/// centred on black; a frame of the client area's size shows pixel for pixel, one larger is cut
/// at the edges. The frame stays shown, placed anew, when the window is uncovered or resized,
/// until the next call. Mouse positions are given in this frame's pixels from now on.
void PresentFrame(const Frame& frame);

/// Keys by their own symbol in the keyboard layout in use, shift not applied, the same on
/// every system: a printable key is the Unicode character on it ('a' to 'z' for the letters,
/// '0' to '9', ' ', '-', ',' ...); Backspace, Tab, Enter and Esc are their ASCII control codes;
/// the others come after Unicode's last character.
enum Key : int {
  kKeyUnknown = 0,
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,  ///< the main Enter key and the keypad's
  kKeyEscape = 27,
  kKeySpace = ' ',
  kKeyUp = 0x110000,
  kKeyDown,
  kKeyLeft,
  kKeyRight,
  kKeyHome,
  kKeyEnd,
  kKeyPageUp,
  kKeyPageDown,
  kKeyInsert,
  kKeyDelete,
  kKeyF1,  ///< kKeyF1 + n - 1 is Fn, up to F12
  kKeyF12 = kKeyF1 + 11,
  kKeyLeftShift,
  kKeyRightShift,
  kKeyLeftCtrl,
  kKeyRightCtrl,
  kKeyLeftAlt,
  kKeyRightAlt,
  kKeyCapsLock,
};

/// Modifier keys held with a key or a mouse event (bits).
enum KeyModifier : uint8_t {
  kModShift = 1,
  kModCtrl = 2,
  kModAlt = 4,
};

/// Mouse buttons; as bits of WindowEvent::buttons, 1 << (button - 1).
enum MouseButton : uint8_t {
  kNoButton = 0,
  kButtonLeft = 1,
  kButtonRight = 2,
  kButtonMiddle = 3,
};

/// What happened to the window.
enum class WindowEventType : uint8_t {
  kKeyDown,       ///< a key went down (again and again while held: `repeat`)
  kKeyUp,         ///< a key came up (or was let go when the window lost the focus)
  kText,          ///< a character was typed, with layout and shift applied
  kMouseDown,     ///< a button went down over the window
  kMouseUp,       ///< a button came up (also outside the window, after a drag)
  kMouseMove,     ///< the pointer moved over the window (or outside it, dragging)
  kResized,       ///< the client area has a new size
  kExposed,       ///< the window needs drawing again (uncovered, restored)
  kCloseRequest,  ///< the user asked the window to close (its close button, the window menu)
};

/// One event, oldest first.
struct WindowEvent {
  WindowEventType type = WindowEventType::kExposed;
  int key = kKeyUnknown;        ///< kKeyDown, kKeyUp: a Key
  bool repeat = false;          ///< kKeyDown: the system repeating a held key
  uint8_t modifiers = 0;        ///< keys and mouse: the KeyModifier bits held
  uint32_t character = 0;       ///< kText: the Unicode character, never a control code
  MouseButton button = kNoButton;  ///< kMouseDown, kMouseUp
  uint8_t buttons = 0;          ///< mouse: the buttons held after the event, as bits
  int x = 0;                    ///< mouse: the pixel of the last frame shown under the pointer,
  int y = 0;                    ///< which may lie outside it; kResized: the new client size
};

/// Takes the oldest event, waiting up to `timeoutMs` milliseconds for one (0: not at all).
/// False when none came, or the window is not open.
bool WaitWindowEvent(WindowEvent& event, int timeoutMs);

/// The oldest event without waiting; false when there is none.
inline bool PollWindowEvent(WindowEvent& event) { return WaitWindowEvent(event, 0); }

}  // namespace platform
