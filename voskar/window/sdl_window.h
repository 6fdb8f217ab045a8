// The window console: the screen shown in a resizable SDL2 window, keys from its keyboard,
// tones through its audio device.
//
// Only sdl_window.cpp includes SDL; a build without SDL2 gets a stand-in whose OpenWindow fails.
#pragma once

#include <string>

namespace voskar::graphics {

/// How the window opens.
struct WindowOptions {
  const char* title = "VOSKAR";  ///< followed by " - " and the panel's note while there is one
  int scale = 0;              ///< start size in multiples of 640 x 480; 0: 2 if the desktop has room, else 1
  bool integerScale = true;   ///< keep the picture at whole multiples of 640 x 480 when there is room
  bool c64Panel = false;      ///< show the C64 panel (panel.h) beside the screen, as window_layout.h lays it out
};

/// True when this build has the SDL2 window.
bool WindowSupported();

/// Opens the window, shows the screen and makes the window the console back end. False, with
/// SDL's text in `error` (for "Graphics error: "), when no window can be opened. Closing the
/// window reads as Esc from then on; a machine without audio plays tones in silence.
bool OpenWindow(const WindowOptions& options, std::string& error);

/// Closes the window (if open) and falls back to the keyless console.
void CloseWindow();

}  // namespace voskar::graphics
