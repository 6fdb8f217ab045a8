// The C64's screen as a picture, drawn line by line from a displayed frame: each raster line in
// its own border and background colour, each text row from the codes, colours and character
// set the VIC read on its bad line.
#include "c64/screen/picture.h"

#include "c64/chips/charset.h"

namespace c64 {
namespace {


// Where the VIC saw the character ROM, the ROM's byte at the address it read.
uint8_t ShapeRow(const FrameRow& row, int column, int line) {
  if (!row.characterRom) return row.shapes[column * 8 + line];
  return CharacterRomByte(static_cast<uint16_t>(row.characters + row.codes[column] * 8 + line));
}

// The 320 pixels of the text area on one raster line: line `line` (0-7) of the row.
void DrawTextLine(uint8_t* out, const FrameRow& row, int line, uint8_t paper, uint8_t border) {
  if (!row.screenOn) {
    for (int x = 0; x < kTextWidth; ++x) out[x] = border;
    return;
  }
  for (int column = 0; column < kTextColumns; ++column) {
    const uint8_t bits = ShapeRow(row, column, line);
    const uint8_t ink = row.colours[column];
    for (int x = 0; x < 8; ++x) out[column * 8 + x] = bits & (0x80 >> x) ? ink : paper;
  }
}

}  // namespace

ScreenPicture DrawFrame(const DisplayedFrame& frame) {
  ScreenPicture picture;
  picture.width = kPictureWidth;
  picture.height = kPictureHeight;
  picture.pixels.resize(static_cast<size_t>(kPictureWidth) * kPictureHeight);
  for (int y = 0; y < kPictureHeight; ++y) {
    const int line = kFirstShownLine + y;
    const uint8_t border = frame.border[line];
    uint8_t* out = &picture.pixels[static_cast<size_t>(y) * kPictureWidth];
    for (int x = 0; x < kPictureWidth; ++x) out[x] = border;
    const int text = y - kPictureBorderY;
    if (text < 0 || text >= kTextHeight) continue;
    DrawTextLine(out + kPictureBorderX, frame.rows[text / 8], text % 8, frame.background[line], border);
  }
  return picture;
}

ScreenPicture DrawScreen(const Memory& memory) { return DrawFrame(FinishedFrame(Display{}, memory, 0)); }

}  // namespace c64
