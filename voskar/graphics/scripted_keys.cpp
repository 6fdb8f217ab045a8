// Key scripts: parsing the escapes and delivering the inputs in order.
#include "voskar/graphics/scripted_keys.h"

#include <cstring>

#include "voskar/graphics/map_panel.h"
#include "voskar/graphics/window_layout.h"

namespace voskar::graphics {
namespace {

struct Script {
  std::vector<ScriptInput> inputs;
  size_t next = 0;
  std::vector<ToneRecord> tones;
};

Script gScript;

constexpr const char* kKeyEscapes = "\\e Esc, \\n Enter, \\b Backspace, \\t Tab, \\\\ or \\xHH";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// key-escape = "\" ( "e" | "n" | "r" | "b" | "t" | "\" | "x" hex hex )
// Reads the escape after the backslash at `at`; returns how many characters it took, 0 if bad.
size_t ReadEscape(std::string_view script, size_t at, int& key) {
  const char letter = at + 1 < script.size() ? script[at + 1] : '\0';
  switch (letter) {
    case 'e': key = kKeyEsc; return 2;
    case 'n': case 'r': key = kKeyEnter; return 2;
    case 'b': key = kKeyBackspace; return 2;
    case 't': key = kKeyTab; return 2;
    case '\\': key = '\\'; return 2;
    case 'x': break;
    default: return 0;
  }
  const int high = at + 2 < script.size() ? HexDigit(script[at + 2]) : -1;
  const int low = at + 3 < script.size() ? HexDigit(script[at + 3]) : -1;
  if (high < 0 || low < 0) return 0;
  key = high * 16 + low;
  return 4;
}

// A whole number of `text` from `at` ("-" and digits), within low..high.
bool ReadWhole(std::string_view text, size_t& at, int low, int high, int& value) {
  const bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  const size_t begin = at;
  int number = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - begin < 3) {
    number = number * 10 + (text[at++] - '0');
  }
  value = negative ? -number : number;
  return at > begin && value >= low && value <= high;
}

bool Expect(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

// target = x "," y [":" sx "," sy] | swatch | "start" | "exit"; the point in layout pixels.
bool ScriptTargetPoint(std::string_view target, PanelPoint& point) {
  if (target == "start" || target == "exit") {
    point = ToolPoint(target == "start" ? MapTool::kStart : MapTool::kExit);
  } else if (target.size() == 1 && std::strchr(".0123456789ABCDEF", target[0]) != nullptr) {
    point = SwatchPoint(static_cast<uint8_t>(target[0] == '.' ? 0 : HexDigit(target[0])));
  } else {
    size_t at = 0;
    int x = 0, y = 0, subX = 1, subY = 1;
    if (!ReadWhole(target, at, -16, 15, x) || !Expect(target, at, ',') || !ReadWhole(target, at, -16, 15, y)) {
      return false;
    }
    if (at < target.size() && (!Expect(target, at, ':') || !ReadWhole(target, at, 0, 2, subX) ||
                               !Expect(target, at, ',') || !ReadWhole(target, at, 0, 2, subY))) {
      return false;
    }
    if (at != target.size()) return false;
    point = MapCellPoint(x + 16, 15 - y, subX, subY);
  }
  point.x += kMapPanelX;
  return true;
}

namespace {

// mouse-escape = "\" ("m" | "M") "{" target {" " target} "}"; returns the characters taken, 0 if bad.
size_t ReadMouseEscape(std::string_view script, size_t at, std::vector<ScriptInput>& inputs) {
  const int button = script[at + 1] == 'm' ? kLeftButton : kRightButton;
  if (at + 2 >= script.size() || script[at + 2] != '{') return 0;
  const size_t close = script.find('}', at + 3);
  if (close == std::string_view::npos) return 0;
  std::vector<PanelPoint> points;
  for (size_t from = at + 3; from < close;) {
    if (script[from] == ' ') {
      ++from;
      continue;
    }
    size_t end = script.find(' ', from);
    if (end == std::string_view::npos || end > close) end = close;
    PanelPoint point;
    if (!ScriptTargetPoint(script.substr(from, end - from), point)) return 0;
    points.push_back(point);
    from = end;
  }
  if (points.empty()) return 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const MouseAction action = i == 0 ? MouseAction::kPress : MouseAction::kMove;
    inputs.push_back({kKeyMouse, {action, button, points[i].x, points[i].y}});
  }
  inputs.push_back({kKeyMouse, {MouseAction::kRelease, button, points.back().x, points.back().y}});
  return close + 1 - at;
}

bool ScriptKeyWaiting() { return false; }

int ScriptReadKey() {
  if (gScript.next >= gScript.inputs.size()) return kNoMoreKeys;
  const ScriptInput& input = gScript.inputs[gScript.next++];
  if (input.key == kKeyMouse) SetLastMouse(input.mouse);
  return input.key;
}

void ScriptDiscardKeys() {}

// A script's keys arrive only when asked for, so none is ever pressed during a tone.
bool ScriptTone(int hz, int ms) {
  gScript.tones.push_back({hz, ms});
  return true;
}

void ScriptPresent() {}

bool ParseScript(std::string_view script, bool mouse, std::vector<ScriptInput>& inputs, std::string& error) {
  inputs.clear();
  for (size_t at = 0; at < script.size();) {
    if (script[at] != '\\') {
      inputs.push_back({static_cast<unsigned char>(script[at++]), {}});
      continue;
    }
    const char letter = at + 1 < script.size() ? script[at + 1] : '\0';
    if (mouse && (letter == 'm' || letter == 'M')) {
      const size_t used = ReadMouseEscape(script, at, inputs);
      if (used == 0) {
        const size_t close = script.find('}', at);
        const size_t shown = close == std::string_view::npos ? 3 : close + 1 - at;
        error = "bad mouse escape \"" + std::string(script.substr(at, shown)) +
                "\" (use \\m{X,Y} or \\M{X,Y} with X and Y from -16 to 15, X,Y:SX,SY for a sub-square, "
                "a colour . 1-9 A-F, start or exit; several targets separated by blanks for a drag)";
        return false;
      }
      at += used;
      continue;
    }
    int key = 0;
    const size_t used = ReadEscape(script, at, key);
    if (used == 0) {
      const bool hex = letter == 'x';
      error = "bad key escape \"" + std::string(script.substr(at, hex ? 4 : 2)) + "\" (use " + kKeyEscapes +
              (mouse ? "; \\m{...} and \\M{...} for the mouse)" : ")");
      return false;
    }
    inputs.push_back({key, {}});
    at += used;
  }
  return true;
}

}  // namespace

bool ParseInputScript(std::string_view script, std::vector<ScriptInput>& inputs, std::string& error) {
  return ParseScript(script, true, inputs, error);
}

bool ParseKeyScript(std::string_view script, std::string& keys, std::string& error) {
  std::vector<ScriptInput> inputs;
  keys.clear();
  if (!ParseScript(script, false, inputs, error)) return false;
  for (const ScriptInput& input : inputs) keys += static_cast<char>(input.key);
  return true;
}

void UseScriptedInputs(std::vector<ScriptInput> inputs) {
  gScript = Script{std::move(inputs), 0, {}};
  UseConsoleBackend({ScriptKeyWaiting, ScriptReadKey, ScriptDiscardKeys, ScriptTone, ScriptPresent});
}

void UseScriptedKeys(const std::string& keys) {
  std::vector<ScriptInput> inputs;
  for (const char key : keys) inputs.push_back({static_cast<unsigned char>(key), {}});
  UseScriptedInputs(std::move(inputs));
}

size_t ScriptedKeysLeft() { return gScript.inputs.size() - gScript.next; }

const std::vector<ToneRecord>& ScriptedTones() { return gScript.tones; }

}  // namespace voskar::graphics
