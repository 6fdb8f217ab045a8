// Tests of the map panel: what lies under each point, and the marks as drawn.
#include "voskar/graphics/map_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

using Kind = MapPanelTarget::Kind;

TEST(MapPanelTest, EverySubSquaresMiddleIsFoundAgainUnderThePointer) {
  for (int row = 0; row < kMapCells; ++row) {
    for (int column = 0; column < kMapCells; ++column) {
      for (int sub = 0; sub < 9; ++sub) {
        const PanelPoint point = MapCellPoint(column, row, sub % 3, sub / 3);
        const MapPanelTarget target = MapPanelTargetAt(point.x, point.y);
        ASSERT_EQ(target.kind, Kind::kCell);
        ASSERT_EQ((std::vector<int>{target.column, target.row, target.subX, target.subY}),
                  (std::vector<int>{column, row, sub % 3, sub / 3}));
      }
    }
  }
  // A cell's pixels split 4, 3, 3 among its sub-squares; sub-square y counts up the page.
  const int left = kMapLeft + 5 * kMapCellPixels, top = kMapTop + 7 * kMapCellPixels;
  for (int i = 0; i < kMapCellPixels; ++i) {
    EXPECT_EQ(MapPanelTargetAt(left + i, top).subX, i < 4 ? 0 : i < 7 ? 1 : 2) << i;
    EXPECT_EQ(MapPanelTargetAt(left, top + i).subY, i < 4 ? 2 : i < 7 ? 1 : 0) << i;
  }
}

TEST(MapPanelTest, ThePaletteAndTheToolsAreFoundUnderThePointer) {
  for (uint8_t colour = 0; colour < 16; ++colour) {
    const PanelPoint point = SwatchPoint(colour);
    const MapPanelTarget target = MapPanelTargetAt(point.x, point.y);
    EXPECT_EQ(target.kind, Kind::kSwatch);
    EXPECT_EQ(target.colour, colour);
  }
  for (const MapTool tool : {MapTool::kStart, MapTool::kExit}) {
    const PanelPoint point = ToolPoint(tool);
    EXPECT_EQ(MapPanelTargetAt(point.x, point.y).kind, Kind::kTool);
    EXPECT_EQ(MapPanelTargetAt(point.x, point.y).tool, tool);
  }
  for (const PanelPoint nothing : {PanelPoint{3, 3}, PanelPoint{kMapLeft - 1, kMapTop}, PanelPoint{200, 400},
                                   PanelPoint{kStartToolLeft - 2, kPaletteTop + 2}, PanelPoint{330, 100}}) {
    EXPECT_EQ(MapPanelTargetAt(nothing.x, nothing.y).kind, Kind::kNothing) << nothing.x << ", " << nothing.y;
  }
}

MapMark Mark(int column, int row, int subX = 1, int subY = 1, int heading = 0) {
  MapMark mark;
  mark.shown = true;
  mark.column = column;
  mark.row = row;
  mark.subX = subX;
  mark.subY = subY;
  mark.heading = heading;
  return mark;
}

uint8_t CellPixel(const IndexedPicture& picture, int column, int row, int x, int y) {
  return picture.At(kMapLeft + column * kMapCellPixels + x, kMapTop + row * kMapCellPixels + y);
}

TEST(MapPanelTest, BlocksAreTheirColourAndFloorIsBlackWithADot) {
  MapPanelContent content;
  for (int c = 1; c < 16; ++c) content.cells[static_cast<size_t>(c) * kMapCells + c] = static_cast<uint8_t>(c);
  const IndexedPicture picture = MapPanelPicture(content);
  for (int c = 1; c < 16; ++c) {
    for (int i = 0; i < kMapCellPixels * kMapCellPixels; ++i) {
      ASSERT_EQ(CellPixel(picture, c, c, i % kMapCellPixels, i / kMapCellPixels), c) << "colour " << c;
    }
  }
  EXPECT_EQ(CellPixel(picture, 0, 1, 0, 0), kDarkGrey);
  EXPECT_EQ(CellPixel(picture, 0, 1, 5, 5), kBlack);
}

// The exit is a chequer; the start's cell edge is light green, with a tick along its heading.
TEST(MapPanelTest, TheStartAndTheExitAreMarked) {
  MapPanelContent content;
  content.exit = Mark(3, 4);
  content.start = Mark(10, 10, 1, 1, 6);
  const IndexedPicture picture = MapPanelPicture(content);
  EXPECT_EQ(CellPixel(picture, 3, 4, 1, 1), kWhite);
  EXPECT_EQ(CellPixel(picture, 3, 4, 3, 1), kBlack);
  EXPECT_EQ(CellPixel(picture, 3, 4, 3, 3), kWhite);
  for (int i = 0; i < kMapCellPixels; ++i) {
    EXPECT_EQ(CellPixel(picture, 10, 10, i, 0), kLightGreen) << i;
    EXPECT_EQ(CellPixel(picture, 10, 10, 0, i), kLightGreen) << i;
  }
  // Heading 6 points up the page from the sub-square's middle (5, 5), six pixels.
  EXPECT_EQ(CellPixel(picture, 10, 10, 5, 5), kLightGreen);
  EXPECT_EQ(CellPixel(picture, 10, 10, 5, 1), kLightGreen);
  EXPECT_EQ(CellPixel(picture, 10, 10, 4, 3), kBlack);
}

// The viewer's arrow points along each of the 24 headings, and it wraps round the map's edges.
TEST(MapPanelTest, TheArrowFollowsTheHeadingAndWrapsRoundTheMap) {
  for (int heading = 0; heading < 24; ++heading) {
    MapPanelContent content;
    content.player = Mark(16, 16, 1, 1, heading);
    const IndexedPicture picture = MapPanelPicture(content);
    const PanelPoint middle = MapCellPoint(16, 16, 1, 1);
    EXPECT_EQ(picture.At(middle.x, middle.y), kYellow) << heading;
    // The farthest yellow pixel from the middle lies in the heading's direction.
    double bestX = 0, bestY = 0, best = 0;
    for (int y = middle.y - 14; y <= middle.y + 14; ++y) {
      for (int x = middle.x - 14; x <= middle.x + 14; ++x) {
        const double dx = x - middle.x, dy = middle.y - y, distance = dx * dx + dy * dy;
        if (picture.At(x, y) == kYellow && distance > best) {
          best = distance;
          bestX = dx;
          bestY = dy;
        }
      }
    }
    const double angle = std::atan2(bestY, bestX) * 180 / 3.14159265358979;
    const double off = std::remainder(angle - heading * 15.0, 360.0);
    EXPECT_LT(std::abs(off), 7.5) << "heading " << heading << " points at " << angle;
    EXPECT_GE(best, 11.0 * 11.0) << heading;
  }
  // At the right-hand edge, heading 0: the arrow goes on at the left-hand edge.
  MapPanelContent content;
  content.player = Mark(kMapCells - 1, 5, 2, 1, 0);
  const IndexedPicture picture = MapPanelPicture(content);
  const int y = MapCellPoint(0, 5, 0, 1).y;
  EXPECT_EQ(picture.At(kMapLeft + 2, y), kYellow);
  EXPECT_EQ(picture.At(kMapLeft + kMapCells * kMapCellPixels, y), kDarkGrey) << "the map's frame is left alone";
}

// Marks over a block turn black on light colours and white on dark ones.
TEST(MapPanelTest, MarksOverABlockShowOnItsColour) {
  for (const uint8_t block : {uint8_t{kYellow}, uint8_t{kBlue}, uint8_t{kLightGrey}, uint8_t{kDarkGrey}}) {
    MapPanelContent content;
    content.cells[static_cast<size_t>(8) * kMapCells + 8] = block;
    content.player = Mark(8, 8);
    const IndexedPicture picture = MapPanelPicture(content);
    const PanelPoint middle = MapCellPoint(8, 8, 1, 1);
    const bool light = block == kYellow || block == kLightGrey;
    EXPECT_EQ(picture.At(middle.x, middle.y), light ? kBlack : kWhite) << int{block};
  }
}

TEST(MapPanelTest, TheChosenToolIsUnderlinedAndTextIsCutAtFortyColumns) {
  MapPanelContent content;
  content.colour = 9;
  const PanelPoint nine = SwatchPoint(9);
  EXPECT_EQ(MapPanelPicture(content).At(nine.x, kPaletteTop + kSwatchHeight + 1), kWhite);
  content.tool = MapTool::kExit;
  const IndexedPicture exit = MapPanelPicture(content);
  EXPECT_EQ(exit.At(nine.x, kPaletteTop + kSwatchHeight + 1), kBlack);
  EXPECT_EQ(exit.At(ToolPoint(MapTool::kExit).x, kPaletteTop + kSwatchHeight + 1), kWhite);
  content.caption = std::string(60, '#');
  const IndexedPicture cut = MapPanelPicture(content);
  int lit = 0;
  for (int x = kMapLeft + kMapTextColumns * 8; x < kMapPanelWidth; ++x) {
    for (int y = 0; y < 18; ++y) lit += cut.At(x, y) != 0;
  }
  EXPECT_EQ(lit, 0);
}

}  // namespace
}  // namespace voskar::graphics
