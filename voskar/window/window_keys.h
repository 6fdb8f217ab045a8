// The kit window's keys as the designer reads them: the codes DOS getch() gives, and the
// function keys as a second way to the settings files.
#pragma once

#include <cstdint>

namespace voskar {

/// The key code the console gives for a key that went down in the window (platform::Key with
/// its platform::KeyModifier bits), or 0 for a key that gives none (printable keys come as
/// the characters typed instead). Enter, Esc, Backspace and Tab give 13, 27, 8 and 9, the
/// arrows graphics::kKeyUp ..., Ctrl with a letter its control code (Ctrl-Shift-Z: Ctrl-Y);
/// F1 to F5 give '1' to '5' (load view1.sav ... view5.sav) and, with Shift, '!' '@' '#' '$' '%'
/// (save them): keys that every keyboard has in the same place, where the shifted digits are not.
int ConsoleKeyOf(int key, uint8_t modifiers);

}  // namespace voskar
