// A maze as the kit keeps it: 32 x 32 cells, where to start and where the way out is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace voskar::maps {

/// Cells per side of the map; map coordinates wrap with this period.
inline constexpr int kMapSide = 32;
/// Map coordinate of the array's first row and column: indexes are coordinate + 16.
inline constexpr int kLowestCoordinate = -16;
/// Headings count 15-degree steps: 0 looks along +x, 6 along +y.
inline constexpr int kHeadings = 24;
/// Sub-squares per side of a cell.
inline constexpr int kSubSquares = 3;

/// `value` wrapped into 0..period - 1, negative values too (a heading, a sub-square, a panel
/// column).
constexpr int16_t Wrap(int value, int period) { return static_cast<int16_t>((value % period + period) % period); }

/// A map coordinate wrapped into -16..15, as the map wraps.
constexpr int16_t WrapCoordinate(int value) {
  return static_cast<int16_t>(Wrap(value - kLowestCoordinate, kMapSide) + kLowestCoordinate);
}

/// A map cell: 0 is open floor, 1..15 a block and VOSKAR's palette colour of its faces.
using MapCells = std::array<std::array<int8_t, kMapSide>, kMapSide>;  // [y + 16][x + 16]

/// A cell in map coordinates, each -16..15.
struct MapCell {
  int16_t x = 0, y = 0;
  bool operator==(const MapCell&) const = default;
};

/// Where and how the player stands at the start.
struct MapStart {
  MapCell cell;
  int16_t heading = 0;             ///< 0..23
  int16_t subX = 2, subY = 0;      ///< sub-square of the cell, each 0..2
  bool operator==(const MapStart&) const = default;
};

/// The longest name a maze may have: one row of the C64's screen.
inline constexpr size_t kLongestMapName = 40;

/// One line of the map file a maze was read from, kept so that the maze written again keeps
/// the file's comments, blank lines and spelling.
struct MapSourceLine {
  enum class Kind : uint8_t { kText, kRow, kStart, kExit, kName };
  Kind kind = Kind::kText;  ///< kText: blank or a comment, written as it was
  std::string text;         ///< the line as read, without its line end
  size_t valueAt = 0;       ///< where the row's cells or the keyword begin
  size_t restAt = 0;        ///< where what follows them begins (blanks, a comment)
  int row = 0;              ///< kRow: the picture's row, 0 for map y = 15
  std::string readAs;       ///< keyword lines: the line's values as the writer spells them
};

/// One maze: the cells, the start and, when it has one, the exit cell and a name.
struct MazeMap {
  MapCells cells{};
  MapStart start;
  bool hasExit = false;
  MapCell exit;
  std::string name;                   ///< what the maze is called; empty: no name
  std::vector<MapSourceLine> source;  ///< the lines of the file it was read from; empty when
                                      ///< it was made in memory
};

/// The cell at map (x, y), coordinates wrapping every 32 cells.
int8_t CellAt(const MazeMap& map, int16_t x, int16_t y);

/// The designer's own maze: a hollow ring of eight blocks around (-2, -10) and a room with
/// walls along x = -4, x = 4, y = -5 and y = 4, open at (-1, -5); start at cell (2, 1),
/// sub-square (2, 0), heading 6; no exit.
const MazeMap& BuiltInMap();

}  // namespace voskar::maps
