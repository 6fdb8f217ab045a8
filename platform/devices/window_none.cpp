// The window in a Linux build made without SDL2's headers: none can open.
#include "platform/devices/window.h"

namespace platform {

bool WindowSupported() { return false; }

bool OpenWindow(const WindowSetup&, std::string& error) {
  error = "this build has no window (SDL2's headers were not found when it was made)";
  return false;
}

void CloseWindow() {}
bool WindowIsOpen() { return false; }
void SetWindowTitle(const std::string&) {}
WindowSize GetWindowSize() { return {}; }
void PresentFrame(const Frame&) {}
bool WaitWindowEvent(WindowEvent&, int) { return false; }

}  // namespace platform
