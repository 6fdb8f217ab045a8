// The scripted console: keys taken one by one from a string, for runs without a window.
//
// A key script is text with backslash escapes: \e Esc, \n or \r Enter, \b Backspace, \t Tab,
// \\ a backslash, \xHH any key code in hexadecimal; every other character is itself. A script
// key arrives only when the program asks for one, so no key is ever waiting and discarding
// waiting keys throws nothing away. Tones are not sounded but recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace voskar::graphics {

/// Turns key-script text into the key codes it stands for; false, with a message naming the
/// fault, for an unknown or unfinished escape.
bool ParseKeyScript(std::string_view script, std::string& keys, std::string& error);

/// Makes the scripted console the back end, with `keys` (key codes, already parsed) to deliver.
void UseScriptedKeys(std::string keys);

/// How many of the scripted keys have not been read yet.
size_t ScriptedKeysLeft();

/// One tone asked for while the scripted console was the back end.
struct ToneRecord {
  int hz;
  int ms;
};

/// The tones asked for since UseScriptedKeys, in order.
const std::vector<ToneRecord>& ScriptedTones();

}  // namespace voskar::graphics
