// Coordinates and the face and polygon records of one view, with the face-to-columns conversion.
#pragma once

#include <cstdint>
#include <limits>

namespace voskar {

/// A world or view-plane coordinate: 80-bit x87 extended precision.
using wcoor = long double;

// The face tables (and the golden table.dat) were made with the x87 format:
// 64-bit significand, 15-bit exponent. Elsewhere long double is another
// format, and the views would round differently.
static_assert(std::numeric_limits<wcoor>::digits == 64 && std::numeric_limits<wcoor>::max_exponent == 16384,
              "VOSKAR needs long double to be the x87 80-bit extended format (x86 or x86-64 with GCC or Clang)");

/// Whole-number conversion of a real, truncating towards zero. Values beyond
/// the 16-bit range saturate; NaN gives -32768 (the x87 "integer indefinite").
int16_t TruncToInt16(wcoor v);

/// num / den; a zero den gives the IEEE infinity (or NaN for 0/0) without
/// executing a division by zero.
wcoor Quotient(wcoor num, wcoor den);

/// Xto64: view-plane x to whole screen columns, v*39/GridScalingW truncated.
void Xto64(wcoor& v);
/// Yto64: view-plane y to whole screen rows, v*24/GridScalingH truncated.
void Yto64(wcoor& v);

/// One wall face of a map block, projected onto the view plane.
struct TFace {
  wcoor flx1, fly1;  ///< floor end of edge 1
  wcoor flx2, fly2;  ///< floor end of edge 2
  wcoor cex1, cey1;  ///< ceiling end of edge 1
  wcoor cex2, cey2;  ///< ceiling end of edge 2
  int16_t MapX, MapY;   ///< map offset of the owning block from the viewer's cell
  int16_t MapSide;      ///< 0 high-y, 1 high-x, 2 low-y, 3 low-x edge of the block
  int16_t TwoIsBigger;  ///< 1 when edge 2 projects at least as tall as edge 1

  /// All twelve fields zero.
  TFace();
  /// Half the projected height of the taller edge.
  wcoor A() const;
  /// Half the projected height of the other edge.
  wcoor B() const;
  /// The smaller floor x of the two edges.
  wcoor leftx() const;
  /// The larger floor x of the two edges.
  wcoor rightx() const;
  /// Sets TwoIsBigger from the two edge heights (equal heights give 1).
  void CalcLeftRight();
  /// Stores the owning block's map offset and side.
  void SetMapInfo(int16_t mapX, int16_t mapY, int16_t mapSide);
};

/// One face as a run of whole wall columns on the 40 x 25 screen.
struct TC64Poly {
  // Zero until set, so that a polygon never holds indeterminate values.
  int16_t A = 0;  ///< half-height of the first (near) column; 63 marks a weeded polygon
  int16_t B = 0;  ///< half-height of the far edge before C is rescaled
  int16_t C = 0;  ///< shrink of the half-height from the first column to the last
  int16_t W = 0;  ///< columns after the first
  int16_t X = 0;  ///< screen column of the first column, may lie off the screen
  int16_t Dir = 0;  ///< 0 runs leftwards from X, 1 rightwards
  int16_t MapX = 0, MapY = 0, MapSide = 0;  ///< copied from the face

  /// Converts a face (taken by value, so the caller's copy is untouched).
  void Face2C64(TFace face);
};

/// The half-height that marks a polygon not to be drawn or written.
constexpr int16_t kWeeded = 63;

/// Capacity of the face and polygon buffers: one view.
constexpr uint16_t kMaxFaces = 400;

}  // namespace voskar
