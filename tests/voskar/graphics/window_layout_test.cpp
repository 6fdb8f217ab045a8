// Tests of the window with the panels: the C64 picture's cells all of one width at every scale,
// never less than scale 1, window pixels back to the layout, the map panel scaled as drawn.
#include "voskar/graphics/window_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "c64/screen/colours.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

// Cells in a chequer of white and black, so that every cell's edge shows in a row of pixels.
PanelContent Chequer() {
  PanelContent panel;
  for (int cell = 0; cell < kC64CellColumns * kC64CellRows; ++cell) {
    panel.cells[cell] = ((cell % kC64CellColumns + cell / kC64CellColumns) & 1) ? c64::kWhite : c64::kBlack;
  }
  return panel;
}

// The widths of the runs of one colour along row `y` from x0 to x1 (exclusive).
std::vector<int> Runs(const RgbImage& image, int y, int x0, int x1) {
  std::vector<int> runs;
  for (int x = x0; x < x1; ++x) {
    const uint32_t here = image.pixels[static_cast<size_t>(y) * image.width + x];
    if (x == x0 || here != image.pixels[static_cast<size_t>(y) * image.width + x - 1]) runs.push_back(0);
    ++runs.back();
  }
  return runs;
}

TEST(WindowLayoutTest, TheC64CellsAreAllOfOneWidthAtEveryScale) {
  struct Case { int width, height; bool integer; int cellWidth, cellHeight; };
  const Case cases[] = {
      {kLayoutWidth, kLayoutHeight, true, 8, 8},           {2 * kLayoutWidth, 2 * kLayoutHeight, true, 15, 16},
      {3 * kLayoutWidth, 3 * kLayoutHeight, true, 23, 24}, {4 * kLayoutWidth, 4 * kLayoutHeight, true, 30, 32},
      {2000, 1000, true, 8, 8},                            {2000, 731, false, 11, 12},
      {1700, 900, false, 10, 10},                          {1500, 549, false, 9, 9},
  };
  const std::vector<uint8_t> frame(kScreenPixels, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.integer ? "" : " fitted"));
    const WindowLayout layout = LayoutWindow(c.width, c.height, c.integer);
    EXPECT_EQ(layout.picture.width, kC64CellColumns * c.cellWidth);
    EXPECT_EQ(layout.picture.height, kC64CellRows * c.cellHeight);
    const RgbImage image = RenderWindowWithPanel(frame.data(), Chequer(), c.width, c.height, c.integer);
    const int middle = layout.picture.y + c.cellHeight / 2;
    EXPECT_EQ(Runs(image, middle, layout.picture.x, layout.picture.x + layout.picture.width),
              std::vector<int>(kC64CellColumns, c.cellWidth));
    // Down a column of cells too, and the picture lies within the panel.
    std::vector<int> down;
    for (int y = layout.picture.y; y < layout.picture.y + layout.picture.height; ++y) {
      const uint32_t here = image.pixels[static_cast<size_t>(y) * image.width + layout.picture.x];
      if (y == layout.picture.y || here != image.pixels[static_cast<size_t>(y - 1) * image.width + layout.picture.x]) {
        down.push_back(0);
      }
      ++down.back();
    }
    EXPECT_EQ(down, std::vector<int>(kC64CellRows, c.cellHeight));
    EXPECT_GE(layout.picture.x, layout.panel.x);
    EXPECT_LE(layout.picture.x + layout.picture.width, layout.panel.x + layout.panel.width);
  }
}

// At scale 2 the picture is the one --c64-png writes, pixel for pixel.
TEST(WindowLayoutTest, AtScaleTwoThePanelShowsTheC64PngPicture) {
  const PanelContent panel = Chequer();
  const std::vector<uint8_t> frame(kScreenPixels, 0);
  const RgbImage image = RenderWindowWithPanel(frame.data(), panel, 2 * kLayoutWidth, 2 * kLayoutHeight, true);
  const WindowLayout layout = LayoutWindow(2 * kLayoutWidth, 2 * kLayoutHeight, true);
  const RgbImage picture = C64PictureRgb(C64Picture(panel.cells));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      ASSERT_EQ(image.pixels[static_cast<size_t>(layout.picture.y + y) * image.width + layout.picture.x + x],
                picture.pixels[static_cast<size_t>(y) * picture.width + x])
          << x << ", " << y;
    }
  }
}

// A window smaller than scale 1 shows the middle of the scale-1 picture, cut at its edges.
TEST(WindowLayoutTest, NeverBelowScaleOne) {
  std::vector<uint8_t> frame(kScreenPixels);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 7 / 640 % 16);
  PanelContent panel = Chequer();
  panel.note = "a note";
  panel.legend = {"a legend line"};
  panel.map.assign(static_cast<size_t>(kMapPanelWidth) * kMapPanelHeight, kYellow);
  const RgbImage whole = RenderWindowWithPanel(frame.data(), panel, kLayoutWidth, kLayoutHeight, true);
  struct Case { int width, height; bool integer; };
  for (const Case& c : {Case{900, 400, true}, Case{656, 240, false}, Case{1311, 479, true}, Case{1400, 300, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const WindowLayout layout = LayoutWindow(c.width, c.height, c.integer);
    EXPECT_EQ(layout.whole.width, kLayoutWidth);
    EXPECT_EQ(layout.whole.height, kLayoutHeight);
    const RgbImage cut = RenderWindowWithPanel(frame.data(), panel, c.width, c.height, c.integer);
    bool same = true;
    for (int y = 0; y < c.height && same; ++y) {
      for (int x = 0; x < c.width && same; ++x) {
        const int wx = x - layout.whole.x, wy = y - layout.whole.y;
        const bool inside = wx >= 0 && wx < kLayoutWidth && wy >= 0 && wy < kLayoutHeight;
        const uint32_t want = inside ? whole.pixels[static_cast<size_t>(wy) * kLayoutWidth + wx] : 0u;
        same = cut.pixels[static_cast<size_t>(y) * c.width + x] == want;
      }
    }
    EXPECT_TRUE(same);
  }
}

// Every window pixel over the map panel goes back to the scale-1 pixel it shows, so a click
// lands on the cell under the pointer at any scale.
TEST(WindowLayoutTest, WindowPixelsGoBackToTheLayoutPixelsTheyShow) {
  PanelContent panel;
  panel.map.resize(static_cast<size_t>(kMapPanelWidth) * kMapPanelHeight);
  for (size_t i = 0; i < panel.map.size(); ++i) panel.map[i] = static_cast<uint8_t>((i % kMapPanelWidth + i / kMapPanelWidth) % 16);
  const std::vector<uint8_t> frame(kScreenPixels, 0);
  struct Case { int width, height; bool integer; };
  for (const Case& c : {Case{kLayoutWidth, kLayoutHeight, true}, Case{2 * kLayoutWidth + 50, 2 * kLayoutHeight + 9, true},
                        Case{1900, 700, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const WindowLayout layout = LayoutWindow(c.width, c.height, c.integer);
    const RgbImage image = RenderWindowWithPanel(frame.data(), panel, c.width, c.height, c.integer);
    int checked = 0;
    for (int y = layout.mapPanel.y; y < layout.mapPanel.y + layout.mapPanel.height; ++y) {
      for (int x = layout.mapPanel.x; x < layout.mapPanel.x + layout.mapPanel.width; ++x) {
        const PanelPoint unit = LayoutPointAt(layout, x, y);
        const uint32_t shown = image.pixels[static_cast<size_t>(y) * c.width + x];
        if (unit.x < kMapPanelX || unit.y >= kMapPanelHeight) {
          // A fitted scale's first column (or last row) may still show the C64 panel's edge.
          EXPECT_TRUE(x == layout.mapPanel.x || y == layout.mapPanel.y + layout.mapPanel.height - 1) << x << ", " << y;
          continue;
        }
        const size_t source = static_cast<size_t>(unit.y) * kMapPanelWidth + unit.x - kMapPanelX;
        ASSERT_EQ(shown, kEgaPalette[panel.map[source]]) << x << ", " << y;
        ++checked;
      }
    }
    EXPECT_GT(checked, 10000);
  }
  const WindowLayout layout = LayoutWindow(2 * kLayoutWidth, 2 * kLayoutHeight, true);
  EXPECT_EQ(LayoutPointAt(layout, -1, -3).x, -1) << "left of the layout is below 0";
  EXPECT_EQ(LayoutPointAt(layout, -1, -3).y, -2);
}

}  // namespace
}  // namespace voskar::graphics
