// The C64's screen as a picture, drawn cell by cell from screen RAM, colour RAM and a
// character set: the kit's own for the character ROM, or the program's own in RAM.
#include "c64/screen/picture.h"

#include "c64/chips/io.h"
#include "c64/screen/charset.h"

namespace c64 {
namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr int kTextWidth = kColumns * 8;
constexpr int kTextHeight = kRows * 8;
constexpr uint16_t kColourRam = 0xD800;
constexpr uint8_t kScreenOn = 0x10;  // bit 4 of $D011

// Where the VIC finds characters, and whether that is its view of the character ROM (and
// then which of its two sets).
struct CharacterSource {
  uint16_t base;
  bool rom;
  CharacterSet set;
};

CharacterSource Characters(const Memory& memory) {
  const auto bankBase = static_cast<uint16_t>((3 - (memory[0xDD00] & 0x03)) * 0x4000);
  const auto offset = static_cast<uint16_t>(((memory[0xD018] >> 1) & 0x07) * 0x0800);
  const bool romBank = bankBase == 0x0000 || bankBase == 0x8000;
  const bool rom = romBank && (offset == 0x1000 || offset == 0x1800);
  const CharacterSet set = offset == 0x1800 ? CharacterSet::kLowerCase : CharacterSet::kUpperCase;
  return {static_cast<uint16_t>(bankBase + offset), rom, set};
}

uint8_t GlyphRow(const Memory& memory, const CharacterSource& source, uint8_t code, int row) {
  if (source.rom) return CharacterRow(code, row, source.set);
  return memory[static_cast<uint16_t>(source.base + code * 8 + row)];
}

void DrawCell(ScreenPicture& picture, const Memory& memory, const CharacterSource& source, int cell) {
  const uint16_t screen = VisibleScreen(memory);
  const uint8_t code = memory[static_cast<uint16_t>(screen + cell)];
  const uint8_t ink = memory[kColourRam + cell] & 0x0F;
  const uint8_t paper = memory[0xD021] & 0x0F;
  const int left = kPictureBorderX + cell % kColumns * 8;
  const int top = kPictureBorderY + cell / kColumns * 8;
  for (int row = 0; row < 8; ++row) {
    const uint8_t bits = GlyphRow(memory, source, code, row);
    uint8_t* out = &picture.pixels[static_cast<size_t>(top + row) * picture.width + left];
    for (int x = 0; x < 8; ++x) out[x] = bits & (0x80 >> x) ? ink : paper;
  }
}

}  // namespace

ScreenPicture DrawScreen(const Memory& memory) {
  ScreenPicture picture;
  picture.width = kTextWidth + 2 * kPictureBorderX;
  picture.height = kTextHeight + 2 * kPictureBorderY;
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, memory[0xD020] & 0x0F);
  if ((memory[0xD011] & kScreenOn) == 0) return picture;
  const CharacterSource source = Characters(memory);
  for (int cell = 0; cell < kColumns * kRows; ++cell) DrawCell(picture, memory, source, cell);
  return picture;
}

}  // namespace c64
