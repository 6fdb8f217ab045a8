// The scripted console: keys and mouse events taken one by one from a script, for runs without
// a window.
//
// A key script is text with backslash escapes: \e Esc, \n or \r Enter, \b Backspace, \t Tab,
// \\ a backslash, \xHH any key code in hexadecimal (\x1A is Ctrl-Z); every other character is
// itself. Mouse events on the map panel (map_panel.h) are written \m{...} for the left button
// and \M{...} for the right one, holding targets separated by blanks:
//   X,Y        the middle of map cell (X, Y), each -16..15
//   X,Y:SX,SY  the middle of sub-square (SX, SY) of that cell, each 0..2
//   C          the palette's swatch of colour C: '.' or '0' floor, 1-9 or A-F a block colour
//   start      the start tool;   exit   the exit tool
// One target is a click (the button pressed and released there); more are a drag, pressed on
// the first, moved over the others in turn and released on the last. A script input arrives
// only when the program asks for one, so nothing is ever waiting and discarding waiting keys
// throws nothing away. Tones are not sounded but recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "voskar/graphics/console.h"
#include "voskar/graphics/map_panel.h"

namespace voskar::graphics {

/// One input of a script: a key code, or kKeyMouse with the mouse event.
struct ScriptInput {
  int key = 0;
  MouseInput mouse;
};

/// The point of the window's layout at scale 1 that a mouse escape's target names (X,Y,
/// X,Y:SX,SY, a colour, start or exit); false when `target` is none of them.
bool ScriptTargetPoint(std::string_view target, PanelPoint& point);

/// Turns script text into the inputs it stands for; false, with a message naming the fault,
/// for an unknown or unfinished escape.
bool ParseInputScript(std::string_view script, std::vector<ScriptInput>& inputs, std::string& error);

/// ParseInputScript for scripts of keys alone: mouse events are refused as unknown escapes.
bool ParseKeyScript(std::string_view script, std::string& keys, std::string& error);

/// Makes the scripted console the back end, with `inputs` to deliver.
void UseScriptedInputs(std::vector<ScriptInput> inputs);

/// Makes the scripted console the back end, with `keys` (key codes, already parsed) to deliver.
void UseScriptedKeys(const std::string& keys);

/// How many of the scripted inputs have not been read yet.
size_t ScriptedKeysLeft();

/// One tone asked for while the scripted console was the back end.
struct ToneRecord {
  int hz;
  int ms;
};

/// The tones asked for since UseScriptedKeys, in order.
const std::vector<ToneRecord>& ScriptedTones();

}  // namespace voskar::graphics
