// C64 text as the harness shows it: key scripts, the CHROUT log and the 40 x 25 screen dump.
#include "c64/machine/text.h"

#include <cctype>

namespace c64 {
namespace {

struct KeyName {
  const char* name;
  uint8_t code;
};

// The keys that have no printable character, with their PETSCII codes.
constexpr KeyName kKeyNames[] = {
  {"RETURN", 13}, {"SPACE", 32}, {"STOP", 3},   {"DEL", 20},    {"INST", 148},
  {"HOME", 19},   {"CLR", 147},  {"DOWN", 17},  {"UP", 145},    {"RIGHT", 29},
  {"LEFT", 157},  {"F1", 133},   {"F3", 134},   {"F5", 135},    {"F7", 136},
  {"F2", 137},    {"F4", 138},   {"F6", 139},   {"F8", 140},
};

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr uint16_t kColourRam = 0xD800;

bool SameNoCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return i == a.size() && b[i] == '\0';
}

// A number in braces: decimal, or hexadecimal after "$"; -1 when it is not one or too big.
int KeyCode(const std::string& text) {
  const bool hex = !text.empty() && text[0] == '$';
  const size_t first = hex ? 1 : 0;
  if (text.size() == first || text.size() > first + 3) return -1;
  int value = 0;
  for (size_t i = first; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!(hex ? std::isxdigit(c) : std::isdigit(c))) return -1;
    value = value * (hex ? 16 : 10) + (std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10);
  }
  return value <= 0xFF ? value : -1;
}

// The code of a key named in braces, or -1.
int NamedKey(const std::string& name) {
  for (const KeyName& k : kKeyNames) {
    if (SameNoCase(name, k.name)) return k.code;
  }
  return KeyCode(name);
}

// The code typed for a plain character, or -1 when the C64 keyboard has no such key.
int CharacterKey(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if (c >= 0x20 && c <= 0x5F) return c;
  return -1;
}

std::string KeyText(uint8_t code) {
  for (const KeyName& k : kKeyNames) {
    if (k.code == code) return std::string("{") + k.name + "}";
  }
  return "{" + std::to_string(code) + "}";
}

void AppendRows(std::string& out, const Memory& memory, uint16_t base, char (*cell)(uint8_t)) {
  for (int row = 0; row < kRows; ++row) {
    out += '|';
    for (int col = 0; col < kColumns; ++col) {
      out += cell(memory[static_cast<uint16_t>(base + row * kColumns + col)]);
    }
    out += "|\n";
  }
}

}  // namespace

// Screen codes $00-$3F look like PETSCII $40-$5F and $20-$3F, whose ASCII look-alikes share
// their codes (the pound sign, up arrow and left arrow sit where ASCII has \, ^ and _).
char ScreenCodeText(uint8_t code) {
  if (code < 0x20) return static_cast<char>(code + 0x40);
  if (code < 0x40) return static_cast<char>(code);
  if (code == 0xA0) return '~';
  if (code >= 0x81 && code <= 0x9A) return static_cast<char>(code - 0x81 + 'a');
  return '`';
}

char ColourText(uint8_t value) { return "0123456789ABCDEF"[value & 0x0F]; }

KeyScript ParseKeyScript(const std::string& script) {
  KeyScript result;
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '{') {
      const size_t close = script.find('}', i);
      if (close == std::string::npos) return {false, {}, "key script: \"{\" without \"}\""};
      const std::string name = script.substr(i + 1, close - i - 1);
      const int code = NamedKey(name);
      if (code < 0) return {false, {}, "key script: unknown key {" + name + "}"};
      result.keys.push_back(static_cast<uint8_t>(code));
      i = close;
      continue;
    }
    const int code = CharacterKey(script[i]);
    if (code < 0) return {false, {}, "key script: no C64 key for \"" + std::string(1, script[i]) + "\""};
    result.keys.push_back(static_cast<uint8_t>(code));
  }
  result.ok = true;
  return result;
}

std::string PetsciiToText(const std::vector<uint8_t>& petscii) {
  std::string text;
  for (uint8_t c : petscii) {
    if (c == 13) {
      text += '\n';
    } else if (c >= 0x20 && c <= 0x5F) {
      text += static_cast<char>(c);
    } else {
      text += KeyText(c);
    }
  }
  return text;
}

std::string DumpScreen(const Memory& memory, uint16_t screen) {
  std::string out = "screen " + HexWord(screen) + " (~ reversed space, a-z reversed letters, ` other codes)\n";
  AppendRows(out, memory, screen, ScreenCodeText);
  out += "colour " + HexWord(kColourRam) + " (low nybble)\n";
  AppendRows(out, memory, kColourRam, ColourText);
  return out;
}

}  // namespace c64
