// The emulated C64 screen: 40 x 25 enlarged character cells painted and read back, and a pen.
//
// Cell (x, y) is the 7 x 9 pixel box at (180 + 7x, 89 + 9y) of the 640 x 350 screen; a painted
// cell is a 6 x 8 bar inside it, so the grid stays visible. The cells exist only as pixels:
// C64GetPixel reads them back, and that is all the occlusion test has to go on.
#pragma once

#include <cstdint>

namespace voskar {

/// Columns and rows of the emulated screen.
inline constexpr int16_t kC64Columns = 40;
inline constexpr int16_t kC64Rows = 25;

/// Draws the empty emulated screen: a white frame five pixels thick, 1000 black cells, the
/// dark grey grid with light grey lines left of column 21 and above row 13. Leaves colour 8.
void C64ClearScr();

/// Paints cell (x, y) in `color`: solid on the screen, the checkerboard pattern off it.
void C64PutPixel(int16_t x, int16_t y, int16_t color);

/// The colour of cell (x, y) as the screen shows it; 0 for a cell off the screen.
int16_t C64GetPixel(int16_t x, int16_t y);

/// The colour cell (x, y) was last painted in by C64PutPixel or C64ClearScr, whatever has been
/// drawn over it since (outlines, text): the cell as the C64 shows it. 0 for a cell off the screen.
uint8_t C64PaintedColour(int16_t x, int16_t y);

/// Moves the graphics pen to the centre of cell (x, y).
void C64MoveTo(int16_t x, int16_t y);

/// Draws a line to the centre of cell (x, y) in the current colour and line style.
void C64LineTo(int16_t x, int16_t y);

}  // namespace voskar
