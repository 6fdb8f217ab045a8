// Notes broken into the panel's rows at word boundaries, and the panel drawing them so.
#include "voskar/graphics/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/window_layout.h"

namespace voskar::graphics {
namespace {

using Lines = std::vector<std::string>;

TEST(TextWrapTest, LinesBreakBetweenWords) {
  const struct {
    const char* text;
    size_t columns, rows;
    Lines lines;
  } cases[] = {
      {"", 40, 2, {}},
      {"view1.sav saved", 40, 2, {"view1.sav saved"}},
      {"view4.sav NOT saved: view4.sav: Is a directory", 40, 2,
       {"view4.sav NOT saved: view4.sav: Is a", "directory"}},
      {"table.dat written: 30 views, 6 overflowed, total $2F10", 40, 2,
       {"table.dat written: 30 views, 6", "overflowed, total $2F10"}},
      {"exactly ten", 11, 2, {"exactly ten"}},
      {"abc  def   ghi", 7, 3, {"abc def", "ghi"}},  // blanks at a break are dropped
      {"  lead and trail  ", 40, 2, {"lead and trail"}},
      {"a/very/long/path/that/has/no/blank/in/it/at/all.sav NOT saved", 20, 4,
       {"a/very/long/path/tha", "t/has/no/blank/in/it", "/at/all.sav NOT", "saved"}},
      {"one two three four five six", 9, 2, {"one two", "three..."}},
      {"one two three four five six", 5, 1, {"on..."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrapText(c.text, c.columns, c.rows), c.lines) << "\"" << c.text << "\"";
    for (const std::string& line : WrapText(c.text, c.columns, c.rows)) EXPECT_LE(line.size(), c.columns);
  }
}

// The note as the window draws it: the same picture as the note broken by hand between its
// words, never a word cut at the 40th column.
TEST(TextWrapTest, ThePanelsNoteBreaksBetweenWords) {
  const std::vector<uint8_t> frame(kScreenPixels, 0);
  PanelContent wrapped, byHand;
  // Cut at the 40th column this note would read "... Is a dir" and "ectory".
  wrapped.note = "view4.sav NOT saved: view4.sav: Is a directory";
  byHand.note = "view4.sav NOT saved: view4.sav: Is a    directory";
  const RgbImage a = RenderWindowWithPanel(frame.data(), wrapped, kLayoutWidth, kLayoutHeight, true);
  const RgbImage b = RenderWindowWithPanel(frame.data(), byHand, kLayoutWidth, kLayoutHeight, true);
  EXPECT_EQ(a.pixels, b.pixels);
}

}  // namespace
}  // namespace voskar::graphics
