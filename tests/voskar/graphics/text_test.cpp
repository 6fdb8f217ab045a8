// Tests of text output on the 80 x 25 grid: cursor moves, glyph cells, wrapping, scrolling.
#include "voskar/graphics/text.h"

#include <gtest/gtest.h>

#include <string>

#include "screen_art.h"
#include "voskar/graphics/draw.h"
#include "voskar/graphics/font8x14.h"
#include "voskar/graphics/framebuffer.h"

namespace voskar::graphics {
namespace {

using screen_art::PaintedPixels;

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGraphics(); }
};

std::string Trimmed(std::string text) {
  return text.erase(text.find_last_not_of(' ') + 1);
}

TEST_F(TextTest, GotoXYIsOneBasedAndIgnoresPositionsOffTheGrid) {
  struct Case { int column, row, x, y; };
  const Case cases[] = {
      {1, 1, 1, 1}, {80, 25, 80, 25}, {40, 13, 40, 13},
      {0, 5, 7, 7}, {81, 5, 7, 7},    {5, 0, 7, 7},     {5, 26, 7, 7},
  };
  for (const Case& c : cases) {
    GotoXY(7, 7);
    GotoXY(c.column, c.row);
    EXPECT_EQ(WhereX(), c.x) << "GotoXY(" << c.column << ", " << c.row << ")";
    EXPECT_EQ(WhereY(), c.y) << "GotoXY(" << c.column << ", " << c.row << ")";
  }
}

TEST_F(TextTest, ACharacterPaintsItsWholeCellInLightGreyOnBlack) {
  SetFillStyle(FillStyle::kSolid, 4);
  Bar(0, 0, 639, 349);
  GotoXY(3, 2);
  PutChar('A');
  const uint8_t* glyph = Glyph('A');
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int expected = glyph[y] >> (7 - x) & 1 ? 7 : 0;
      ASSERT_EQ(GetPixel(int16_t(16 + x), int16_t(14 + y)), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(GetPixel(15, 14), 4);
  EXPECT_EQ(GetPixel(24, 14), 4);
  EXPECT_EQ(GetPixel(16, 13), 4);
  EXPECT_EQ(GetPixel(16, 28), 4);
  EXPECT_EQ(WhereX(), 4);
  EXPECT_EQ(ReadTextCell(3, 2), 'A');
}

TEST_F(TextTest, ControlCharactersMoveTheCursorAsDosConsoleOutputDoes) {
  struct Case { const char* text; int x, y; };
  const Case cases[] = {
      {"ab\ncd", 3, 6},   {"abc\r", 1, 5},    {"abc\b\b", 2, 5},
      {"\b", 1, 5},       {"a\tb", 10, 5},    {"abcdefgh\t", 17, 5},
      {"\a", 1, 5},       {"\n\n", 1, 7},
  };
  for (const Case& c : cases) {
    GotoXY(1, 5);
    PutText(c.text);
    EXPECT_EQ(WhereX(), c.x) << ::testing::PrintToString(std::string(c.text));
    EXPECT_EQ(WhereY(), c.y) << ::testing::PrintToString(std::string(c.text));
  }
}

TEST_F(TextTest, BackspaceAndCarriageReturnLetTextBeOverwritten) {
  PutText("abc\bX\rY");
  EXPECT_EQ(Trimmed(ReadTextRow(1)), "YbX");
}

TEST_F(TextTest, StatusLinesReadBackFromTheScreen) {
  GotoXY(1, 1);
  PrintF("(S[X],S[Y],[R]) = (%d,%d,%d) ", 1, -1, 6);
  PrintF("[S]cale: %.4f  [V]iewAngle: %.4f\n", 100.0, 1e-8);
  PutText("1-5=Load SHIFT+#=Save  \\=Dump");
  EXPECT_EQ(Trimmed(ReadTextRow(1)), "(S[X],S[Y],[R]) = (1,-1,6) [S]cale: 100.0000  [V]iewAngle: 0.0000");
  EXPECT_EQ(Trimmed(ReadTextRow(2)), "1-5=Load SHIFT+#=Save  \\=Dump");
  EXPECT_EQ(WhereY(), 2);
}

TEST_F(TextTest, PrintFHandlesTextLongerThanAnyFixedBuffer) {
  const std::string line(200, 'x');
  PrintF("%s", line.c_str());
  EXPECT_EQ(ReadTextRow(1), std::string(80, 'x'));
  EXPECT_EQ(ReadTextRow(3), std::string(40, 'x') + std::string(40, ' '));
  EXPECT_EQ(WhereX(), 41);
  EXPECT_EQ(WhereY(), 3);
}

TEST_F(TextTest, WritingColumn80WrapsToTheNextRow) {
  GotoXY(80, 1);
  PutChar('Z');
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(ReadTextCell(80, 1), 'Z');
  EXPECT_GT(PaintedPixels(), 0);
}

TEST_F(TextTest, LineFeedOnRow25ScrollsTheWholeScreenUpOneTextRow) {
  PutPixel(5, 14, 9);    // text row 2: moves to row 1
  PutPixel(6, 13, 10);   // text row 1: scrolls away
  PutPixel(100, 349, 11);  // bottom row: moves up 14 pixels
  GotoXY(1, 25);
  PutText("last\n");
  EXPECT_EQ(GetPixel(5, 0), 9);
  EXPECT_EQ(GetPixel(100, 335), 11);
  EXPECT_EQ(ReadTextRow(24).substr(0, 4), "last");
  EXPECT_EQ(Trimmed(ReadTextRow(25)), "");
  for (int i = 0; i < kScreenPixels; ++i) ASSERT_NE(ScreenPixels()[i], 10) << "pixel " << i;
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
  for (int y = 336; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(GetPixel(int16_t(x), int16_t(y)), 0);
  }
}

TEST_F(TextTest, FillingTheLastCellScrollsAtOnce) {
  GotoXY(80, 25);
  PutChar('E');
  EXPECT_EQ(ReadTextCell(80, 24), 'E');
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
}

TEST_F(TextTest, CellsThatShowNoCharacterReadAsDel) {
  PutPixel(0, 0, 4);
  EXPECT_EQ(ReadTextCell(1, 1), 127);
  EXPECT_EQ(ReadTextCell(2, 1), ' ');
  EXPECT_EQ(ReadTextCell(0, 1), 127);
  EXPECT_EQ(ReadTextCell(81, 1), 127);
  GotoXY(3, 1);
  PutChar('\x80');
  EXPECT_EQ(ReadTextCell(3, 1), 127);
}

std::string GlyphBytes(int c) {
  return std::string(reinterpret_cast<const char*>(Glyph(static_cast<unsigned char>(c))), kGlyphHeight);
}

// Distinct glyphs are what lets ReadTextCell read the screen back unambiguously.
TEST(FontTest, EveryPrintableGlyphIsDistinctAndNotBlank) {
  for (int c = 33; c < 127; ++c) {
    EXPECT_NE(GlyphBytes(c), std::string(kGlyphHeight, '\0')) << "'" << char(c) << "'";
    for (int d = 32; d < c; ++d) {
      EXPECT_NE(GlyphBytes(c), GlyphBytes(d)) << "'" << char(c) << "' looks like '" << char(d) << "'";
    }
  }
}

TEST(FontTest, CodesOutsideAsciiShareTheBoxGlyph) {
  for (int c : {0, 31, 127, 128, 255}) {
    EXPECT_EQ(Glyph(static_cast<unsigned char>(c)), Glyph(127)) << c;
  }
  EXPECT_NE(Glyph(' '), Glyph(127));
}

}  // namespace
}  // namespace voskar::graphics
