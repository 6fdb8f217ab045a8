// Drawing on the 640 x 350 screen with the state and rules of the classic DOS graphics library.
//
// One global drawing state: the drawing colour, the fill style and colour, the user fill
// pattern, the line style and the current position. Every operation is clipped to the screen,
// so shapes may lie partly or wholly off it. Colours are palette indexes, taken & 15 as the
// EGA's four bit planes do.
#pragma once

#include <cstdint>
#include <span>

namespace voskar::graphics {

/// How Bar fills: with the background colour 0, solid in the fill colour, or with the user pattern.
enum class FillStyle : uint8_t { kEmpty, kSolid, kUser };

/// How lines are drawn: every pixel, or the dotted pattern 0xCCCC (two on, two off).
enum class LineStyle : uint8_t { kSolid, kDotted };

/// The dotted style's 16-pixel pattern; bit 15 is the pixel at a line's start point.
inline constexpr uint16_t kDottedPattern = 0xCCCC;

/// Back to the start-up state: screen all 0, colour 15, solid fill in 15, solid lines, user
/// pattern all ones, current position (0, 0), text cursor at column 1, row 1.
void ResetGraphics();

/// Sets the drawing colour used by lines, rectangles and text-free outlines.
void SetColor(int color);

/// The drawing colour (0..15).
int GetColor();

/// Selects an empty or solid fill in `color`; kUser fills with the last pattern given.
void SetFillStyle(FillStyle style, int color);

/// Selects the 8 x 8 user pattern in `color`: byte n is row y & 7 == n, bit 7 is column x & 7 == 0.
/// The pattern is anchored to the screen, so neighbouring bars join seamlessly.
void SetFillPattern(std::span<const uint8_t, 8> pattern, int color);

/// Selects the line style of Line, LineTo and Rectangle.
void SetLineStyle(LineStyle style);

/// The line style in use.
LineStyle GetLineStyle();

/// Fills the box between two corners, both included, in the fill style; no outline.
void Bar(int16_t left, int16_t top, int16_t right, int16_t bottom);

/// Draws the outline of the box between two corners, both included, in colour and line style.
void Rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom);

/// Draws a line from (x1, y1) to (x2, y2), both end points included; the current position stays.
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

/// Moves the current position to (x, y) without drawing.
void MoveTo(int16_t x, int16_t y);

/// Draws a line from the current position to (x, y), which becomes the current position.
void LineTo(int16_t x, int16_t y);

/// The current position's x.
int16_t GetX();

/// The current position's y.
int16_t GetY();

/// Clears the whole screen to 0, moves the current position to (0, 0) and the text cursor home.
void ClearViewport();

}  // namespace voskar::graphics
