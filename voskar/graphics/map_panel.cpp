// Drawing the map panel and telling its parts apart under the mouse.
#include "voskar/graphics/map_panel.h"

#include "voskar/graphics/font8x14.h"
#include "voskar/graphics/line_walk.h"
#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

MapPanelSource gSource = nullptr;

constexpr int kMapPixels = kMapCells * kMapCellPixels;
constexpr int kCaptionY = 3;
constexpr int kSelectionY = kPaletteTop + kSwatchHeight + 1;
constexpr int kTextY = kSelectionY + 5;

constexpr uint8_t kGridColour = kDarkGrey;
constexpr uint8_t kStartColour = kLightGreen;
constexpr uint8_t kPlayerColour = kYellow;
constexpr uint8_t kCursorColour = kWhite;

constexpr char kCellCharacters[] = ".123456789ABCDEF";

// Per heading: the arrow's tip, the ends of its two barbs, and the end of the start's shorter
// tick, as offsets in pixels from the sub-square's middle (y down the page).
struct HeadingMarks {
  int8_t tipX, tipY, barb1X, barb1Y, barb2X, barb2Y, tickX, tickY;
};
constexpr HeadingMarks kHeadingMarks[24] = {
    {12, 0, 8, -2, 8, 2, 6, 0},        {12, -3, 7, -4, 8, 1, 6, -2},     {10, -6, 5, -6, 7, -2, 5, -3},
    {8, -8, 3, -7, 7, -3, 4, -4},      {6, -10, 2, -7, 6, -5, 3, -5},    {3, -12, -1, -8, 4, -7, 2, -6},
    {0, -12, -2, -8, 2, -8, 0, -6},    {-3, -12, -4, -7, 1, -8, -2, -6}, {-6, -10, -6, -5, -2, -7, -3, -5},
    {-8, -8, -7, -3, -3, -7, -4, -4},  {-10, -6, -7, -2, -5, -6, -5, -3}, {-12, -3, -8, 1, -7, -4, -6, -2},
    {-12, 0, -8, 2, -8, -2, -6, 0},    {-12, 3, -7, 4, -8, -1, -6, 2},   {-10, 6, -5, 6, -8, 2, -5, 3},
    {-8, 8, -3, 7, -7, 3, -4, 4},      {-6, 10, -2, 8, -6, 5, -3, 5},    {-3, 12, 1, 8, -4, 7, -2, 6},
    {0, 12, 2, 8, -2, 8, 0, 6},        {3, 12, 4, 7, -1, 8, 2, 6},       {6, 10, 6, 5, 2, 8, 3, 5},
    {8, 8, 7, 3, 3, 7, 4, 4},          {10, 6, 8, 2, 5, 6, 5, 3},        {12, 3, 8, -1, 7, 4, 6, 2},
};

int Wrap(int value, int period) { return ((value % period) + period) % period; }

bool IsLight(uint8_t colour) { return colour == kLightGrey || colour >= kLightBlue; }

// The map's pixels: marks wrap round its edges as the map does, and take black or white where
// they cross a block, so that they show on every colour.
class MapCanvas {
 public:
  MapCanvas(IndexedPicture& picture, const MapPanelContent& content) : picture_(picture), content_(content) {}

  void Mark(int x, int y, uint8_t colour) {
    const int mx = Wrap(x - kMapLeft, kMapPixels), my = Wrap(y - kMapTop, kMapPixels);
    const uint8_t under = content_.cells[static_cast<size_t>(my / kMapCellPixels) * kMapCells + mx / kMapCellPixels];
    if (under != 0) colour = IsLight(under) ? kBlack : kWhite;
    picture_.Put(kMapLeft + mx, kMapTop + my, colour);
  }

  void Line(int x0, int y0, int x1, int y1, uint8_t colour) {
    WalkLine(x0, y0, x1, y1, [&](int x, int y) { Mark(x, y, colour); });
  }

 private:
  IndexedPicture& picture_;
  const MapPanelContent& content_;
};

PanelPoint CellCorner(int column, int row) {
  return {kMapLeft + Wrap(column, kMapCells) * kMapCellPixels, kMapTop + Wrap(row, kMapCells) * kMapCellPixels};
}

void DrawCells(IndexedPicture& picture, const MapPanelContent& content) {
  picture.Frame(kMapLeft, kMapTop, kMapPixels, kMapPixels, kGridColour);
  for (int row = 0; row < kMapCells; ++row) {
    for (int column = 0; column < kMapCells; ++column) {
      const uint8_t value = content.cells[static_cast<size_t>(row) * kMapCells + column] & 15;
      const PanelPoint corner = CellCorner(column, row);
      if (value != 0) {
        picture.Fill(corner.x, corner.y, kMapCellPixels, kMapCellPixels, value);
      } else {
        picture.Put(corner.x, corner.y, kGridColour);
      }
    }
  }
}

// The exit's mark: 8 x 8 pixels of white and black squares, two pixels a side.
void DrawChequer(IndexedPicture& picture, int left, int top) {
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) picture.Put(left + x, top + y, ((x / 2 + y / 2) & 1) ? kBlack : kWhite);
  }
}

// The exit: the chequer in its cell.
void DrawExit(IndexedPicture& picture, const MapPanelContent& content) {
  if (!content.exit.shown) return;
  const PanelPoint corner = CellCorner(content.exit.column, content.exit.row);
  DrawChequer(picture, corner.x + 1, corner.y + 1);
}

int Heading(const MapMark& mark) { return Wrap(mark.heading, 24); }

PanelPoint MarkPoint(const MapMark& mark) {
  return MapCellPoint(mark.column, mark.row, Wrap(mark.subX, 3), Wrap(mark.subY, 3));
}

// The start: its cell's edge in light green, a tick from its sub-square for its heading.
void DrawStart(MapCanvas& canvas, const MapPanelContent& content) {
  if (!content.start.shown) return;
  const PanelPoint corner = CellCorner(content.start.column, content.start.row);
  for (int i = 0; i < kMapCellPixels; ++i) {
    canvas.Mark(corner.x + i, corner.y, kStartColour);
    canvas.Mark(corner.x + i, corner.y + kMapCellPixels - 1, kStartColour);
    canvas.Mark(corner.x, corner.y + i, kStartColour);
    canvas.Mark(corner.x + kMapCellPixels - 1, corner.y + i, kStartColour);
  }
  const PanelPoint from = MarkPoint(content.start);
  const HeadingMarks& m = kHeadingMarks[Heading(content.start)];
  canvas.Line(from.x, from.y, from.x + m.tickX, from.y + m.tickY, kStartColour);
}

// The viewer: a yellow dot on the sub-square and an arrow along the heading.
void DrawPlayer(MapCanvas& canvas, const MapPanelContent& content) {
  if (!content.player.shown) return;
  const PanelPoint at = MarkPoint(content.player);
  const HeadingMarks& m = kHeadingMarks[Heading(content.player)];
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) canvas.Mark(at.x + dx, at.y + dy, kPlayerColour);
  }
  const PanelPoint tip = {at.x + m.tipX, at.y + m.tipY};
  canvas.Line(at.x, at.y, tip.x, tip.y, kPlayerColour);
  canvas.Line(tip.x, tip.y, at.x + m.barb1X, at.y + m.barb1Y, kPlayerColour);
  canvas.Line(tip.x, tip.y, at.x + m.barb2X, at.y + m.barb2Y, kPlayerColour);
}

void DrawCursor(MapCanvas& canvas, const MapPanelContent& content) {
  if (!content.cursor.shown) return;
  const PanelPoint corner = CellCorner(content.cursor.column, content.cursor.row);
  for (int i = -1; i <= kMapCellPixels; ++i) {
    canvas.Mark(corner.x + i, corner.y - 1, kCursorColour);
    canvas.Mark(corner.x + i, corner.y + kMapCellPixels, kCursorColour);
    canvas.Mark(corner.x - 1, corner.y + i, kCursorColour);
    canvas.Mark(corner.x + kMapCellPixels, corner.y + i, kCursorColour);
  }
}

void DrawPalette(IndexedPicture& picture, const MapPanelContent& content) {
  for (int c = 0; c < 16; ++c) {
    const int x = kMapLeft + c * kSwatchWidth;
    picture.Fill(x, kPaletteTop, kSwatchWidth, kSwatchHeight, static_cast<uint8_t>(c));
    const char name[] = {kCellCharacters[c], '\0'};
    picture.Text(x + (kSwatchWidth - kGlyphWidth) / 2, kPaletteTop + 1, name, IsLight(uint8_t(c)) ? kBlack : kWhite, 1);
  }
  picture.Frame(kMapLeft, kPaletteTop, 16 * kSwatchWidth, kSwatchHeight, kGridColour);
  // The tools: a small start mark and "S", a small exit chequer and "E".
  for (const int left : {kStartToolLeft, kExitToolLeft}) {
    picture.Frame(left, kPaletteTop, kToolWidth, kSwatchHeight, kGridColour);
  }
  picture.Frame(kStartToolLeft + 4, kPaletteTop + 4, 8, 8, kStartColour);
  picture.Text(kStartToolLeft + 16, kPaletteTop + 1, "S", kWhite, 1);
  DrawChequer(picture, kExitToolLeft + 4, kPaletteTop + 4);
  picture.Text(kExitToolLeft + 16, kPaletteTop + 1, "E", kWhite, 1);
  // The tool in use is underlined; for painting, the colour chosen.
  int left = kMapLeft + (content.colour & 15) * kSwatchWidth, width = kSwatchWidth;
  if (content.tool != MapTool::kPaint) {
    left = content.tool == MapTool::kStart ? kStartToolLeft : kExitToolLeft;
    width = kToolWidth;
  }
  picture.Fill(left, kSelectionY, width, 2, kWhite);
}

void DrawText(IndexedPicture& picture, const MapPanelContent& content) {
  picture.Text(kMapLeft, kCaptionY, content.caption, kLightGrey, kMapTextColumns);
  int y = kTextY;
  for (size_t i = 0; i < content.status.size() && i < size_t{kMapStatusRows}; ++i, y += kGlyphHeight) {
    picture.Text(kMapLeft, y, content.status[i], kYellow, kMapTextColumns);
  }
  y = kTextY + kMapStatusRows * kGlyphHeight;
  for (size_t i = 0; i < content.legend.size() && i < size_t{kMapLegendRows}; ++i, y += kGlyphHeight) {
    picture.Text(kMapLeft, y, content.legend[i], kLightGrey, kMapTextColumns);
  }
}

bool Inside(int value, int low, int size) { return value >= low && value < low + size; }

}  // namespace

static_assert(kTextY + (kMapStatusRows + kMapLegendRows) * kGlyphHeight <= kMapPanelHeight, "the text fits the panel");
static_assert(kExitToolLeft + kToolWidth <= kMapLeft + kMapPixels, "the tools end where the map ends");

void SetMapPanelSource(MapPanelSource source) { gSource = source; }

MapPanelContent CurrentMapPanel() {
  MapPanelContent content;
  if (gSource) gSource(content);
  return content;
}

IndexedPicture MapPanelPicture(const MapPanelContent& content) {
  IndexedPicture picture(kMapPanelWidth, kMapPanelHeight);
  DrawCells(picture, content);
  DrawExit(picture, content);
  MapCanvas canvas(picture, content);
  DrawStart(canvas, content);
  DrawPlayer(canvas, content);
  DrawCursor(canvas, content);
  DrawPalette(picture, content);
  DrawText(picture, content);
  return picture;
}

// A cell's sub-squares split its 10 pixels 4, 3, 3 from the left (and from the top, for the
// highest y): the first holds the grid dot.
MapPanelTarget MapPanelTargetAt(int x, int y) {
  MapPanelTarget target;
  if (Inside(x, kMapLeft, kMapPixels) && Inside(y, kMapTop, kMapPixels)) {
    const int mx = x - kMapLeft, my = y - kMapTop;
    target.kind = MapPanelTarget::Kind::kCell;
    target.column = mx / kMapCellPixels;
    target.row = my / kMapCellPixels;
    target.subX = mx % kMapCellPixels * 3 / kMapCellPixels;
    target.subY = 2 - my % kMapCellPixels * 3 / kMapCellPixels;
    return target;
  }
  if (!Inside(y, kPaletteTop, kSwatchHeight)) return target;
  if (Inside(x, kMapLeft, 16 * kSwatchWidth)) {
    target.kind = MapPanelTarget::Kind::kSwatch;
    target.colour = static_cast<uint8_t>((x - kMapLeft) / kSwatchWidth);
  } else if (Inside(x, kStartToolLeft, kToolWidth) || Inside(x, kExitToolLeft, kToolWidth)) {
    target.kind = MapPanelTarget::Kind::kTool;
    target.tool = x < kExitToolLeft ? MapTool::kStart : MapTool::kExit;
  }
  return target;
}

PanelPoint MapCellPoint(int column, int row, int subX, int subY) {
  const PanelPoint corner = CellCorner(column, row);
  return {corner.x + 2 + 3 * subX, corner.y + 8 - 3 * subY};
}

PanelPoint SwatchPoint(uint8_t colour) {
  return {kMapLeft + (colour & 15) * kSwatchWidth + kSwatchWidth / 2, kPaletteTop + kSwatchHeight / 2};
}

PanelPoint ToolPoint(MapTool tool) {
  const int left = tool == MapTool::kExit ? kExitToolLeft : kStartToolLeft;
  return {left + kToolWidth / 2, kPaletteTop + kSwatchHeight / 2};
}

}  // namespace voskar::graphics
