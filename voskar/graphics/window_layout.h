// The window's picture with the C64 panel: the designer's 640 x 350 screen in its own 4:3 box
// (as display.h shows it alone) and, to its right, the panel: the emulated screen as the C64
// shows it, the note about the last key, the key legend.
//
// The C64 picture keeps the C64's proportions: 320 x 200 pixels whose PAL pixel is 15/16 as
// wide as tall, so the screen is 1.5 times as wide as tall. At scale 2 a cell is 15 x 16 window
// pixels, the whole picture 600 x 400, and that is the picture `--c64-png` writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "voskar/graphics/display.h"
#include "voskar/graphics/panel.h"

namespace voskar::graphics {

/// The panel's width and the window's size at scale 1 (the designer's box is kDisplayWidth x
/// kDisplayHeight).
inline constexpr int kPanelWidth = 336;
inline constexpr int kLayoutWidth = kDisplayWidth + kPanelWidth;
inline constexpr int kLayoutHeight = kDisplayHeight;

/// The C64 picture at its full size: a cell is kC64PictureCellWidth x kC64PictureCellHeight.
inline constexpr int kC64PictureCellWidth = 15;
inline constexpr int kC64PictureCellHeight = 16;
inline constexpr int kC64PictureWidth = kC64CellColumns * kC64PictureCellWidth;
inline constexpr int kC64PictureHeight = kC64CellRows * kC64PictureCellHeight;

/// The C64 picture of `cells`: kC64PictureWidth x kC64PictureHeight C64 colour numbers.
std::vector<uint8_t> C64Picture(const C64Cells& cells);

/// The C64 picture as 0xRRGGBB pixels in the C64 palette.
RgbImage C64PictureRgb(const std::vector<uint8_t>& picture);

/// Where the parts of the window lie, in window pixels.
struct WindowLayout {
  DisplayBox whole;     ///< designer and panel together, centred on black
  DisplayBox designer;  ///< the 4:3 box of the 640 x 350 screen
  DisplayBox panel;     ///< the panel, right of the designer's box
  DisplayBox picture;   ///< the C64 picture inside the panel
};

/// The layout for a window of the given size: whole multiples of kLayoutWidth x kLayoutHeight
/// when there is room and `integerScale` is set, else the largest box of that shape that fits.
WindowLayout LayoutWindow(int windowWidth, int windowHeight, bool integerScale);

/// What the panel shows.
struct PanelContent {
  C64Cells cells{};
  std::string note;
  std::vector<std::string> legend;
};

/// The whole window picture: black, the frame in the designer's box, the panel beside it.
RgbImage RenderWindowWithPanel(const uint8_t* frame, const PanelContent& panel, int windowWidth,
                               int windowHeight, bool integerScale);

/// Draws the window picture into `out` (windowWidth x windowHeight pixels).
void DrawWindowWithPanel(const uint8_t* frame, const PanelContent& panel, int windowWidth,
                         int windowHeight, bool integerScale, uint32_t* out);

}  // namespace voskar::graphics
