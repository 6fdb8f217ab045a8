// The map panel beside the C64 panel: the 32 x 32 map seen from above, the start, the exit and
// the viewer, a palette of the 15 block colours and floor with the start and exit tools, and a
// few lines of text. The designer fills it (MapPanelContent); it is drawn at scale 1 and the
// window scales it as it scales the C64 panel's text. Mouse positions on it are told apart here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "voskar/graphics/indexed_picture.h"

namespace voskar::graphics {

/// The panel at scale 1.
inline constexpr int kMapPanelWidth = 336;
inline constexpr int kMapPanelHeight = 480;

/// The map: kMapCells x kMapCells cells of kMapCellPixels, its upper-left corner at
/// (kMapLeft, kMapTop); column 0 is the map's lowest x, row 0 its highest y.
inline constexpr int kMapCells = 32;
inline constexpr int kMapCellPixels = 10;
inline constexpr int kMapLeft = 8;
inline constexpr int kMapTop = 20;

/// The palette under the map: swatch c (0 floor, 1..15 a block colour) at
/// (kMapLeft + c * kSwatchWidth, kPaletteTop), then the start and the exit tool.
inline constexpr int kPaletteTop = 346;
inline constexpr int kSwatchWidth = 16;
inline constexpr int kSwatchHeight = 16;
inline constexpr int kStartToolLeft = 272;
inline constexpr int kExitToolLeft = 300;
inline constexpr int kToolWidth = 28;

/// Text: the caption above the map, and rows under the palette.
inline constexpr int kMapTextColumns = 40;
inline constexpr int kMapStatusRows = 2;
inline constexpr int kMapLegendRows = 6;

/// What a press on the map does: paint in the chosen colour, place the start, place the exit.
enum class MapTool : uint8_t { kPaint, kStart, kExit };

/// A mark on the map: its cell (column and row as above), its sub-square (0..2 each: x from
/// the cell's left, y from its bottom) and a heading (0..23, 15 degrees each, 0 to the right,
/// 6 up the page).
struct MapMark {
  bool shown = false;
  int column = 0, row = 0;
  int subX = 1, subY = 1;
  int heading = 0;
};

/// Everything the panel shows.
struct MapPanelContent {
  std::array<uint8_t, kMapCells * kMapCells> cells{};  ///< row by row from the top; 0 floor, else its colour
  MapMark start;   ///< the start cell with the sub-square and heading
  MapMark exit;    ///< the exit cell
  MapMark player;  ///< where the viewer stands, an arrow for the heading
  MapMark cursor;  ///< the keyboard's cell in map mode
  uint8_t colour = 1;  ///< the colour chosen for painting
  MapTool tool = MapTool::kPaint;
  std::string caption;                ///< above the map
  std::vector<std::string> status;    ///< at most kMapStatusRows lines, in yellow
  std::vector<std::string> legend;    ///< at most kMapLegendRows lines
};

/// Where the panel's content comes from: called each time the window is drawn.
using MapPanelSource = void (*)(MapPanelContent& content);

/// Sets the source; null (the start) gives an empty panel content.
void SetMapPanelSource(MapPanelSource source);

/// The content as the source gives it now.
MapPanelContent CurrentMapPanel();

/// The panel at scale 1: kMapPanelWidth x kMapPanelHeight palette indexes.
IndexedPicture MapPanelPicture(const MapPanelContent& content);

/// What lies under a point of the panel (scale-1 pixels from its upper-left corner).
struct MapPanelTarget {
  enum class Kind : uint8_t { kNothing, kCell, kSwatch, kTool };
  Kind kind = Kind::kNothing;
  int column = 0, row = 0, subX = 0, subY = 0;  ///< kCell: the cell and the sub-square
  uint8_t colour = 0;                           ///< kSwatch
  MapTool tool = MapTool::kPaint;               ///< kTool: kStart or kExit
};

/// The part of the panel at (x, y).
MapPanelTarget MapPanelTargetAt(int x, int y);

/// A point of the panel, in scale-1 pixels from its upper-left corner.
struct PanelPoint {
  int x = 0, y = 0;
};

/// The middle of sub-square (subX, subY) of the cell at `column`, `row`.
PanelPoint MapCellPoint(int column, int row, int subX, int subY);
/// The middle of the swatch of `colour` (0..15).
PanelPoint SwatchPoint(uint8_t colour);
/// The middle of the start or the exit tool.
PanelPoint ToolPoint(MapTool tool);

}  // namespace voskar::graphics
