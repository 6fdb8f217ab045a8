// The window's keys turned into the console's codes.
#include "voskar/window/window_keys.h"

#include "platform/devices/window.h"
#include "voskar/graphics/console.h"

namespace voskar {

namespace {

constexpr char kLoadKeys[] = "12345";
constexpr char kSaveKeys[] = "!@#$%";  // the shifted digits 1 to 5 of a US keyboard

}  // namespace

int ConsoleKeyOf(int key, uint8_t modifiers) {
  // Ctrl with a letter types no character: its control code; Ctrl-Shift-Z is Ctrl-Y, redo.
  if ((modifiers & platform::kModCtrl) && key >= 'a' && key <= 'z') {
    const bool redo = key == 'z' && (modifiers & platform::kModShift);
    return graphics::CtrlKey(redo ? 'y' : static_cast<char>(key));
  }
  switch (key) {
    case platform::kKeyEscape: return graphics::kKeyEsc;
    case platform::kKeyEnter: return graphics::kKeyEnter;
    case platform::kKeyBackspace: return graphics::kKeyBackspace;
    case platform::kKeyTab: return graphics::kKeyTab;
    case platform::kKeyUp: return graphics::kKeyUp;
    case platform::kKeyDown: return graphics::kKeyDown;
    case platform::kKeyLeft: return graphics::kKeyLeft;
    case platform::kKeyRight: return graphics::kKeyRight;
    default: break;
  }
  const int function = key - platform::kKeyF1;
  if (function >= 0 && function < 5) return (modifiers & platform::kModShift ? kSaveKeys : kLoadKeys)[function];
  return 0;
}

}  // namespace voskar
