// The window's picture with the panels: the designer's 640 x 350 screen in its own 4:3 box (as
// display.h shows it alone), to its right the C64 panel (the emulated screen as the C64 shows
// it, the note about the last key, the key legend) and, right of that, the map panel
// (map_panel.h).
//
// The C64 picture keeps the C64's proportions as nearly as whole pixels can: a cell is 8 window
// pixels high per scale step and 7.5 wide (a PAL pixel is 15/16 as wide as tall), rounded to a
// whole number of pixels so that every cell of a picture is as wide as every other: 8 x 8 at
// scale 1, 15 x 16 at scale 2, where the whole picture is 600 x 400 and is what `--c64-png`
// writes. The window is never drawn below scale 1: a smaller window shows the middle of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "voskar/graphics/display.h"
#include "voskar/graphics/map_panel.h"
#include "voskar/graphics/panel.h"

namespace voskar::graphics {

/// The C64 panel's width, where the map panel starts and the window's size at scale 1 (the
/// designer's box is kDisplayWidth x kDisplayHeight).
inline constexpr int kPanelWidth = 336;
inline constexpr int kMapPanelX = kDisplayWidth + kPanelWidth;
inline constexpr int kLayoutWidth = kMapPanelX + kMapPanelWidth;
inline constexpr int kLayoutHeight = kDisplayHeight;
static_assert(kMapPanelHeight == kLayoutHeight, "the map panel is as tall as the window");

/// The C64 picture at its full size: a cell is kC64PictureCellWidth x kC64PictureCellHeight.
inline constexpr int kC64PictureCellWidth = 15;
inline constexpr int kC64PictureCellHeight = 16;
inline constexpr int kC64PictureWidth = kC64CellColumns * kC64PictureCellWidth;
inline constexpr int kC64PictureHeight = kC64CellRows * kC64PictureCellHeight;

/// The C64 picture of `cells`: kC64PictureWidth x kC64PictureHeight C64 colour numbers.
std::vector<uint8_t> C64Picture(const C64Cells& cells);

/// The C64 picture as 0xRRGGBB pixels in the C64 palette.
RgbImage C64PictureRgb(const std::vector<uint8_t>& picture);

/// Where the parts of the window lie, in window pixels (parts of a window smaller than scale 1
/// reach beyond its edges).
struct WindowLayout {
  DisplayBox whole;     ///< designer and panels together, centred on black
  DisplayBox designer;  ///< the 4:3 box of the 640 x 350 screen
  DisplayBox panel;     ///< the C64 panel, right of the designer's box
  DisplayBox picture;   ///< the C64 picture inside it: whole cells of one size
  DisplayBox mapPanel;  ///< the map panel, right of the C64 panel
};

/// The layout for a window of the given size: whole multiples of kLayoutWidth x kLayoutHeight
/// when there is room and `integerScale` is set, else the largest box of that shape that fits,
/// but never less than scale 1.
WindowLayout LayoutWindow(int windowWidth, int windowHeight, bool integerScale);

/// A window pixel as a pixel of the layout at scale 1 (rounded down; outside the layout it lies
/// beyond its edges, negative on the left and top).
PanelPoint LayoutPointAt(const WindowLayout& layout, int windowX, int windowY);

/// What the panels show.
struct PanelContent {
  C64Cells cells{};
  std::string note;
  std::vector<std::string> legend;
  std::vector<uint8_t> map;  ///< the map panel at scale 1 (MapPanelPicture's pixels); empty: black
};

/// What the panels show now: the C64 panel's cells, note and legend and the map panel, from
/// their sources (panel.h, map_panel.h).
PanelContent CurrentPanelContent();

/// The whole window picture: black, the frame in the designer's box, the panels beside it.
RgbImage RenderWindowWithPanel(const uint8_t* frame, const PanelContent& panel, int windowWidth,
                               int windowHeight, bool integerScale);

/// Draws the window picture into `out` (windowWidth x windowHeight pixels).
void DrawWindowWithPanel(const uint8_t* frame, const PanelContent& panel, int windowWidth,
                         int windowHeight, bool integerScale, uint32_t* out);

}  // namespace voskar::graphics
