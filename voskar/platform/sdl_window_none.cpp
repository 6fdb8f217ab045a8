// Stand-in for the window console in builds made without SDL2.
#include "voskar/platform/sdl_window.h"

namespace voskar::platform {

bool WindowSupported() { return false; }

bool OpenWindow(const WindowOptions&, std::string& error) {
  error = "this build has no SDL2 window (run with --keys and --png)";
  return false;
}

void CloseWindow() {}

}  // namespace voskar::platform
