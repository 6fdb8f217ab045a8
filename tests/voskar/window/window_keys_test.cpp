// The window's keys as the console's codes: the DOS control keys, the arrows, Ctrl with a
// letter, and F1-F5 with and without Shift as the settings files' load and save keys.
#include "voskar/window/window_keys.h"

#include <gtest/gtest.h>

#include "platform/devices/window.h"

namespace voskar {
namespace {

TEST(WindowKeysTest, ControlAndFunctionKeys) {
  const struct {
    int key;
    uint8_t modifiers;
    int code;
  } cases[] = {
      {platform::kKeyEscape, 0, 27},
      {platform::kKeyEnter, platform::kModShift, 13},
      {platform::kKeyBackspace, 0, 8},
      {platform::kKeyTab, 0, 9},
      {platform::kKeyF1, 0, '1'},
      {platform::kKeyF1 + 4, 0, '5'},
      {platform::kKeyF1, platform::kModShift, '!'},
      {platform::kKeyF1 + 1, platform::kModShift, '@'},
      {platform::kKeyF1 + 2, platform::kModShift | platform::kModCtrl, '#'},
      {platform::kKeyF1 + 3, platform::kModShift, '$'},
      {platform::kKeyF1 + 4, platform::kModShift, '%'},
      {platform::kKeyF1 + 5, 0, 0},  // F6 and up: nothing
      {platform::kKeyF12, platform::kModShift, 0},
      {'a', 0, 0},  // printable keys come as characters
      {'1', platform::kModShift, 0},
      {platform::kKeyUp, 0, 0x148},
      {platform::kKeyRight, platform::kModShift, 0x14D},
      {'z', platform::kModCtrl, 26},
      {'z', platform::kModCtrl | platform::kModShift, 25},  // Ctrl-Shift-Z is Ctrl-Y, redo
      {'y', platform::kModCtrl, 25},
      {'1', platform::kModCtrl, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConsoleKeyOf(c.key, c.modifiers), c.code) << "key " << c.key << " modifiers " << int{c.modifiers};
  }
}

}  // namespace
}  // namespace voskar
