// Stand-in for the window console in builds made without SDL2.
#include "voskar/window/sdl_window.h"

namespace voskar::graphics {

bool WindowSupported() { return false; }

bool OpenWindow(const WindowOptions&, std::string& error) {
  error = "this build has no SDL2 window (run with --keys and --png)";
  return false;
}

void CloseWindow() {}

}  // namespace voskar::graphics
