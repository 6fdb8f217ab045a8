// Numbers in the "$" hex of C64 monitors and assemblers.
#include "c64/debug/hex.h"

#include <cstdio>

namespace c64 {

std::string HexWord(uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "$%04X", value);
  return text;
}

std::string HexByte(uint8_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "$%02X", value);
  return text;
}

}  // namespace c64
