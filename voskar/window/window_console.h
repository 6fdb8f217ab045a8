// The window console: the designer's screen shown in the kit's window, keys from its keyboard,
// tones through the kit's sound; with the C64 panel beside the screen, or without it.
#pragma once

#include <string>

namespace voskar {

/// How the window opens.
struct WindowOptions {
  const char* title = "VOSKAR";  ///< followed by the map's file and the panel's note (graphics::WindowTitle)
  int scale = 0;              ///< start size in multiples of 640 x 480; 0: 2 if the desktop has room, else 1
  bool integerScale = true;   ///< keep the picture at whole multiples of 640 x 480 when there is room
  bool c64Panel = false;      ///< show the C64 panel (graphics/panel.h) and the map panel
                              ///< (graphics/map_panel.h) beside the screen, as
                              ///< graphics/window_layout.h lays them out; the mouse works on them
  void (*lost)() = nullptr;   ///< called when the window is lost, before the program ends (status 1)
};

/// True when this build has a window.
bool WindowSupported();

/// Opens the window, shows the screen and makes the window the console back end. False, with
/// the system's text in `error` (for "Graphics error: "), when no window can be opened. Closing
/// the window reads as Esc from then on; a machine without audio plays tones in silence.
bool OpenWindow(const WindowOptions& options, std::string& error);

/// Closes the window (if open) and falls back to the keyless console.
void CloseWindow();

}  // namespace voskar
