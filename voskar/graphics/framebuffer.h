// The one 640 x 350 screen of palette indexes that VOSKAR draws on.
#pragma once

#include <cstdint>

namespace voskar::graphics {

/// Screen size in pixels (the EGA/VGA 640 x 350 16-colour mode).
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;
inline constexpr int kScreenPixels = kScreenWidth * kScreenHeight;

/// The screen's pixels, row by row from the top, one palette index (0..15) per byte.
const uint8_t* ScreenPixels();

/// True when pixel (x, y) lies on the screen.
bool OnScreen(int x, int y);

/// Sets pixel (x, y) to `color` & 15; pixels off the screen are left alone.
void PutPixel(int16_t x, int16_t y, int color);

/// The colour of pixel (x, y); 0 for a pixel off the screen.
int GetPixel(int16_t x, int16_t y);

/// Sets pixels x..x + count - 1 (already clipped) of row y to `pixels`, palette indexes 0..15.
void CopyToScreenRow(int y, int x, const uint8_t* pixels, int count);

/// Sets the box of `width` x `height` pixels at (x, y), wholly on the screen, to `pixels`,
/// row after row.
void CopyToScreenBox(int x, int y, int width, int height, const uint8_t* pixels);

/// Sets pixels x0..x1 (inclusive, already clipped) of row y to `color`.
void FillScreenSpan(int y, int x0, int x1, uint8_t color);

/// Sets every pixel of the screen to `color` & 15.
void FillScreen(int color);

/// Moves the whole screen up by `rows` pixel rows; the rows uncovered at the bottom become 0.
void ScrollScreenUp(int rows);

/// Replaces the whole screen with `pixels` (kScreenPixels palette indexes, each taken & 15).
void LoadScreen(const uint8_t* pixels);

}  // namespace voskar::graphics
