// Pictures of the C64 screen: the kit's character set and the drawing of the screen.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "c64/machine/machine.h"
#include "c64/chips/charset.h"
#include "c64/screen/colours.h"
#include "c64/screen/picture.h"

namespace c64 {
namespace {

std::vector<uint8_t> Glyph(uint8_t code, CharacterSet set = CharacterSet::kUpperCase) {
  std::vector<uint8_t> rows;
  for (int row = 0; row < 8; ++row) rows.push_back(CharacterRow(code, row, set));
  return rows;
}

int PixelsSet(uint8_t code) {
  int count = 0;
  for (uint8_t bits : Glyph(code)) count += __builtin_popcount(bits);
  return count;
}

// --- The character set ----------------------------------------------------------------

TEST(Charset, TheReversedHalfIsTheInverseOfTheFirst) {
  for (int code = 0; code < 0x80; ++code) {
    for (int row = 0; row < 8; ++row) {
      EXPECT_EQ(CharacterRow(static_cast<uint8_t>(code | 0x80), row),
                static_cast<uint8_t>(~CharacterRow(static_cast<uint8_t>(code), row)))
          << "screen code " << code << ", row " << row;
    }
  }
}

TEST(Charset, SpacesAreEmptyAndTheReversedSpaceSolid) {
  EXPECT_EQ(PixelsSet(0x20), 0);
  EXPECT_EQ(PixelsSet(0x60), 0) << "the shifted space";
  EXPECT_EQ(PixelsSet(0xA0), 64) << "the block the maze paints with";
}

TEST(Charset, LettersDigitsAndSignsAreDrawnAndAllDifferent) {
  std::set<std::vector<uint8_t>> seen;
  for (int code = 0; code < 0x40; ++code) {
    if (code == 0x20) continue;
    EXPECT_GT(PixelsSet(static_cast<uint8_t>(code)), 0) << "screen code " << code;
    EXPECT_TRUE(seen.insert(Glyph(static_cast<uint8_t>(code))).second) << "screen code " << code << " repeats";
  }
}

TEST(Charset, GraphicsAreDrawn) {
  for (int code = 0x40; code < 0x80; ++code) {
    if (code == 0x60) continue;
    EXPECT_GT(PixelsSet(static_cast<uint8_t>(code)), 0) << "screen code " << code;
    EXPECT_LT(PixelsSet(static_cast<uint8_t>(code)), 64) << "screen code " << code;
  }
}

TEST(Charset, TheLowerCaseSetHasSmallLettersAndTheCapitalsAbove) {
  std::set<std::vector<uint8_t>> small;
  for (int code = 0; code < 0x100; ++code) {
    const auto c = static_cast<uint8_t>(code);
    const int base = code & 0x7F;
    const std::vector<uint8_t> lower = Glyph(c, CharacterSet::kLowerCase);
    if (base >= 0x01 && base <= 0x1A) {
      EXPECT_NE(lower, Glyph(c)) << "screen code " << code << ": a small letter";
      if (code < 0x80) {
        EXPECT_TRUE(small.insert(lower).second) << "screen code " << code << " repeats";
      }
    } else if (base >= 0x41 && base <= 0x5A) {
      EXPECT_EQ(lower, Glyph(static_cast<uint8_t>(code - 0x40))) << "screen code " << code << ": a capital";
    } else if (base == 0x5E || base == 0x5F || base == 0x7A) {
      EXPECT_NE(lower, Glyph(c)) << "screen code " << code << ": a graphic of its own";
    } else {
      EXPECT_EQ(lower, Glyph(c)) << "screen code " << code << ": shared with the upper case set";
    }
  }
}

// --- The screen as a picture ----------------------------------------------------------

class PictureTest : public testing::Test {
 protected:
  void SetUp() override { PrepareC64(*m); }
  uint8_t Pixel(const ScreenPicture& p, int x, int y) { return p.pixels[static_cast<size_t>(y) * p.width + x]; }
  // The pixel at (x, y) of the text area's cell (column, row).
  uint8_t CellPixel(const ScreenPicture& p, int column, int row, int x, int y) {
    return Pixel(p, kPictureBorderX + column * 8 + x, kPictureBorderY + row * 8 + y);
  }
  Memory& memory() { return m->cpu.memory; }
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
};

TEST_F(PictureTest, BorderBackgroundAndACharacterInItsColour) {
  memory()[0xD020] = c64::kRed;
  memory()[0xD021] = c64::kBlack;
  memory()[0x0400 + 41] = 0xA0;  // column 1, row 1: a solid block
  memory()[0xD800 + 41] = 0xF7;  // yellow; the high nybble is not colour
  const ScreenPicture p = DrawScreen(memory());
  ASSERT_EQ(p.width, 320 + 2 * kPictureBorderX);
  ASSERT_EQ(p.height, 200 + 2 * kPictureBorderY);
  EXPECT_EQ(Pixel(p, 0, 0), c64::kRed);
  EXPECT_EQ(Pixel(p, p.width - 1, p.height - 1), c64::kRed);
  EXPECT_EQ(CellPixel(p, 0, 0, 0, 0), c64::kBlack);
  EXPECT_EQ(CellPixel(p, 1, 1, 0, 0), c64::kYellow);
  EXPECT_EQ(CellPixel(p, 1, 1, 7, 7), c64::kYellow);
  EXPECT_EQ(CellPixel(p, 2, 1, 0, 0), c64::kBlack);
  EXPECT_EQ(CellPixel(p, 39, 24, 7, 7), c64::kBlack);
}

TEST_F(PictureTest, TheScreenSwitchedOffIsAllBorder) {
  memory()[0x0400] = 0xA0;
  memory()[0xD011] = 0x0B;
  const ScreenPicture p = DrawScreen(memory());
  EXPECT_EQ(std::set<uint8_t>(p.pixels.begin(), p.pixels.end()), std::set<uint8_t>{c64::kLightBlue});
}

TEST_F(PictureTest, ProgramsOwnCharactersInRamButNotWhereTheRomIsSeen) {
  memory()[0x0400] = 0x01;
  memory()[0xD800] = c64::kWhite;
  memory()[0x3008] = 0x80;  // character 1 at $3000: the top left pixel only
  memory()[0x1008] = 0xFF;  // RAM under the ROM's view: never shown
  memory()[0xD018] = 0x1C;  // characters at $3000
  ScreenPicture p = DrawScreen(memory());
  EXPECT_EQ(CellPixel(p, 0, 0, 0, 0), c64::kWhite);
  EXPECT_EQ(CellPixel(p, 0, 0, 1, 0), c64::kBlue);
  memory()[0xD018] = 0x14;  // characters at $1000: the ROM's place
  p = DrawScreen(memory());
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(CellPixel(p, 0, 0, x, 0) == c64::kWhite, (CharacterRow(0x01, 0) & (0x80 >> x)) != 0) << x;
  }
}

TEST_F(PictureTest, D018PicksTheLowerCaseSet) {
  memory()[0x0400] = 0x01;
  memory()[0xD800] = c64::kWhite;
  memory()[0xD018] = 0x17;  // characters at $1800: the ROM's lower case set
  const ScreenPicture p = DrawScreen(memory());
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool set = (CharacterRow(0x01, y, CharacterSet::kLowerCase) & (0x80 >> x)) != 0;
      EXPECT_EQ(CellPixel(p, 0, 0, x, y) == c64::kWhite, set) << x << ", " << y;
    }
  }
}

TEST_F(PictureTest, TheScreenFollowsTheVicBankAndD018) {
  memory()[0xDD00] = 0x96;           // bank 1: $4000-$7FFF, where no character ROM is seen
  memory()[0xD018] = 0x10 | 0x08;    // screen at $4400, characters at $6000
  memory()[0x4400] = 0x05;
  memory()[0x6028] = 0xFF;           // character 5, top row
  memory()[0xD800] = c64::kGreen;
  const ScreenPicture p = DrawScreen(memory());
  EXPECT_EQ(CellPixel(p, 0, 0, 3, 0), c64::kGreen);
  EXPECT_EQ(CellPixel(p, 0, 0, 3, 1), c64::kBlue);
}

// --- A displayed frame as a picture ---------------------------------------------------

// A frame as the VIC would read it from the prepared machine, to be changed line by line.
DisplayedFrame FrameOf(const Memory& memory) { return FinishedFrame(Display{}, memory, 0); }

TEST_F(PictureTest, EachPixelRowOfAFrameIsItsRasterLineInThatLinesColours) {
  DisplayedFrame f = FrameOf(memory());
  f.rows[0].codes[1] = 0xA0;
  f.rows[0].colours[1] = c64::kYellow;
  for (int line = 0; line < static_cast<int>(kLinesPerFrame); ++line) {
    f.border[line] = static_cast<uint8_t>(line & 15);
    f.background[line] = static_cast<uint8_t>((line + 8) & 15);
  }
  const ScreenPicture p = DrawFrame(f);
  ASSERT_EQ(p.width, 384);
  ASSERT_EQ(p.height, 272);
  for (int y : {0, kPictureBorderY - 1, kPictureBorderY, kPictureBorderY + 100, p.height - 1}) {
    const int line = kFirstShownLine + y;
    EXPECT_EQ(Pixel(p, 0, y), line & 15) << "border, picture row " << y;
    EXPECT_EQ(Pixel(p, p.width - 1, y), line & 15) << "border, picture row " << y;
  }
  for (int y = 0; y < 8; ++y) {
    const int line = kFirstTextLine + y;
    EXPECT_EQ(CellPixel(p, 0, 0, 0, y), (line + 8) & 15) << "the background of line " << line;
    EXPECT_EQ(CellPixel(p, 1, 0, 0, y), c64::kYellow) << "the block on line " << line;
  }
}

TEST_F(PictureTest, AFrameDrawsCharactersInRamAsTheRowReadThem) {
  memory()[0x0400] = 0x01;
  memory()[0xD800] = c64::kWhite;
  memory()[0x3008] = 0x80;  // character 1 at $3000: the top left pixel
  memory()[0xD018] = 0x1C;  // characters at $3000
  const DisplayedFrame f = FrameOf(memory());
  memory()[0x3008] = 0xFF;  // changed after the row was read: not in this frame
  const ScreenPicture p = DrawFrame(f);
  EXPECT_EQ(CellPixel(p, 0, 0, 0, 0), c64::kWhite);
  EXPECT_EQ(CellPixel(p, 0, 0, 1, 0), c64::kBlue);
}

TEST_F(PictureTest, ARowReadWithTheScreenOffIsBorderOnEachOfItsLines) {
  memory()[0x0400 + 3 * 40] = 0xA0;
  DisplayedFrame f = FrameOf(memory());
  f.rows[3].screenOn = false;
  f.border[kFirstTextLine + 3 * 8 + 2] = c64::kRed;
  const ScreenPicture p = DrawFrame(f);
  EXPECT_EQ(CellPixel(p, 0, 3, 0, 0), c64::kLightBlue);
  EXPECT_EQ(CellPixel(p, 0, 3, 0, 2), c64::kRed);
  EXPECT_EQ(CellPixel(p, 20, 3, 4, 2), c64::kRed);
  EXPECT_EQ(CellPixel(p, 0, 2, 0, 7), c64::kBlue) << "the row above is shown";
}

}  // namespace
}  // namespace c64
