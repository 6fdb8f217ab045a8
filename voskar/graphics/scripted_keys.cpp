// Key scripts: parsing the escapes and delivering the keys in order.
#include "voskar/graphics/scripted_keys.h"

#include "voskar/graphics/console.h"

namespace voskar::graphics {
namespace {

struct Script {
  std::string keys;
  size_t next = 0;
  std::vector<ToneRecord> tones;
};

Script gScript;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// key-escape = "\" ( "e" | "n" | "r" | "b" | "t" | "\" | "x" hex hex )
// Reads the escape after the backslash at `at`; returns how many characters it took, 0 if bad.
size_t ReadEscape(std::string_view script, size_t at, char& key) {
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
  key = static_cast<char>(high * 16 + low);
  return 4;
}

bool ScriptKeyWaiting() { return false; }

int ScriptReadKey() {
  if (gScript.next >= gScript.keys.size()) return kNoMoreKeys;
  return static_cast<unsigned char>(gScript.keys[gScript.next++]);
}

void ScriptDiscardKeys() {}

void ScriptTone(int hz, int ms) { gScript.tones.push_back({hz, ms}); }

void ScriptPresent() {}

}  // namespace

bool ParseKeyScript(std::string_view script, std::string& keys, std::string& error) {
  keys.clear();
  for (size_t at = 0; at < script.size();) {
    if (script[at] != '\\') {
      keys += script[at++];
      continue;
    }
    char key = 0;
    const size_t used = ReadEscape(script, at, key);
    if (used == 0) {
      const bool hex = at + 1 < script.size() && script[at + 1] == 'x';
      error = "bad key escape \"" + std::string(script.substr(at, hex ? 4 : 2)) +
              "\" (use \\e Esc, \\n Enter, \\b Backspace, \\t Tab, \\\\ or \\xHH)";
      return false;
    }
    keys += key;
    at += used;
  }
  return true;
}

void UseScriptedKeys(std::string keys) {
  gScript = Script{std::move(keys), 0, {}};
  UseConsoleBackend({ScriptKeyWaiting, ScriptReadKey, ScriptDiscardKeys, ScriptTone, ScriptPresent});
}

size_t ScriptedKeysLeft() { return gScript.keys.size() - gScript.next; }

const std::vector<ToneRecord>& ScriptedTones() { return gScript.tones; }

}  // namespace voskar::graphics
