// Laying out and drawing the window with the panels.
#include "voskar/graphics/window_layout.h"

#include <algorithm>

#include "c64/screen/colours.h"
#include "voskar/graphics/font8x14.h"
#include "voskar/graphics/indexed_picture.h"
#include "voskar/graphics/palette.h"
#include "voskar/graphics/text_wrap.h"

namespace voskar::graphics {
namespace {

// The C64 panel's parts at scale 1, from the panel's upper-left corner.
constexpr int kCaptionY = 3;
constexpr int kPictureTop = 20;
constexpr int kTextX = 8;
constexpr int kNoteY = 236;
constexpr int kLegendY = kNoteY + kPanelNoteRows * kGlyphHeight + 8;

constexpr uint8_t kCaptionColour = kLightGrey;
constexpr uint8_t kNoteColour = kYellow;
constexpr uint8_t kLegendColour = kLightGrey;
constexpr uint32_t kFrameRgb = kEgaPalette[kDarkGrey];

constexpr const char* kCaption = "The C64 screen, PAL proportions";

// A part of the layout at scale 1, placed in the window by the layout's factor: the edges are
// scaled, so neighbouring parts neither overlap nor leave gaps.
DisplayBox Place(const DisplayBox& whole, const DisplayBox& units) {
  auto x = [&](int u) { return whole.x + static_cast<int>(int64_t{u} * whole.width / kLayoutWidth); };
  auto y = [&](int u) { return whole.y + static_cast<int>(int64_t{u} * whole.height / kLayoutHeight); };
  return {x(units.x), y(units.y), x(units.x + units.width) - x(units.x),
          y(units.y + units.height) - y(units.y)};
}

DisplayBox FitLayout(int windowWidth, int windowHeight, bool integerScale) {
  windowWidth = std::max(windowWidth, 0);
  windowHeight = std::max(windowHeight, 0);
  const int scale = std::min(windowWidth / kLayoutWidth, windowHeight / kLayoutHeight);
  DisplayBox box;
  if (scale < 1 || integerScale) {
    box = {0, 0, kLayoutWidth * std::max(scale, 1), kLayoutHeight * std::max(scale, 1)};
  } else if (int64_t{windowWidth} * kLayoutHeight <= int64_t{windowHeight} * kLayoutWidth) {
    box = {0, 0, windowWidth, static_cast<int>(int64_t{windowWidth} * kLayoutHeight / kLayoutWidth)};
  } else {
    box = {0, 0, static_cast<int>(int64_t{windowHeight} * kLayoutWidth / kLayoutHeight), windowHeight};
  }
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

// The C64 picture's box: cells of 7.5 x 8 pixels per scale step, each rounded to whole pixels,
// the picture centred across the panel below its caption.
DisplayBox PictureBox(const DisplayBox& whole, const DisplayBox& panel) {
  const int cellWidth = static_cast<int>((int64_t{whole.width} * 15 + kLayoutWidth) / (2 * kLayoutWidth));
  const int cellHeight = static_cast<int>((int64_t{whole.height} * 16 + kLayoutHeight) / (2 * kLayoutHeight));
  const int width = cellWidth * kC64CellColumns, height = cellHeight * kC64CellRows;
  const int top = Place(whole, {0, kPictureTop, 0, 0}).y;
  return {panel.x + (panel.width - width) / 2, top, width, height};
}

// The C64 panel's text at scale 1.
IndexedPicture PanelTextOf(const PanelContent& panel) {
  IndexedPicture text(kPanelWidth, kLayoutHeight);
  text.Text(kTextX, kCaptionY, kCaption, kCaptionColour, kPanelTextColumns);
  // A long note runs on into its second row, broken between words.
  const std::vector<std::string> note = WrapText(panel.note, kPanelTextColumns, kPanelNoteRows);
  for (size_t row = 0; row < note.size(); ++row) {
    text.Text(kTextX, kNoteY + static_cast<int>(row) * kGlyphHeight, note[row], kNoteColour, kPanelTextColumns);
  }
  const size_t rows = std::min<size_t>(panel.legend.size(), kPanelLegendRows);
  for (size_t row = 0; row < rows; ++row) {
    text.Text(kTextX, kLegendY + static_cast<int>(row) * kGlyphHeight, panel.legend[row], kLegendColour,
              kPanelTextColumns);
  }
  return text;
}

// The window's pixels; what falls outside them is cut off.
struct Canvas {
  uint32_t* pixels;
  int width, height;

  void Put(int x, int y, uint32_t rgb) {
    if (x >= 0 && x < width && y >= 0 && y < height) pixels[static_cast<size_t>(y) * width + x] = rgb;
  }
};

// `source` (sourceWidth x sourceHeight, nearest neighbour) stretched over `box`.
template <typename Pixel>
void DrawScaled(const std::vector<Pixel>& source, int sourceWidth, int sourceHeight, const DisplayBox& box,
                Canvas& canvas, uint32_t (*rgbOf)(Pixel)) {
  for (int y = 0; y < box.height; ++y) {
    const int sy = static_cast<int>(int64_t{y} * sourceHeight / box.height);
    for (int x = 0; x < box.width; ++x) {
      const int sx = static_cast<int>(int64_t{x} * sourceWidth / box.width);
      canvas.Put(box.x + x, box.y + y, rgbOf(source[static_cast<size_t>(sy) * sourceWidth + sx]));
    }
  }
}

uint32_t Rgb(uint32_t rgb) { return rgb; }
uint32_t EgaRgb(uint8_t index) { return kEgaPalette[index & 15]; }
uint32_t C64Rgb(uint8_t colour) { return c64::kC64Palette[colour & 15]; }

// The dark grey frame just outside the C64 picture, as thick as a pixel of the scale.
void DrawPictureFrame(const DisplayBox& box, int thickness, Canvas& canvas) {
  for (int t = 1; t <= thickness; ++t) {
    for (int x = box.x - t; x < box.x + box.width + t; ++x) {
      canvas.Put(x, box.y - t, kFrameRgb);
      canvas.Put(x, box.y + box.height + t - 1, kFrameRgb);
    }
    for (int y = box.y - t; y < box.y + box.height + t; ++y) {
      canvas.Put(box.x - t, y, kFrameRgb);
      canvas.Put(box.x + box.width + t - 1, y, kFrameRgb);
    }
  }
}

// Each window pixel shows the layout pixel that LayoutPointAt gives for it, so that a press
// lands on the cell it is seen on at every scale.
void DrawMapPanel(const std::vector<uint8_t>& map, const WindowLayout& layout, Canvas& canvas) {
  const DisplayBox& box = layout.mapPanel;
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, canvas.height); ++y) {
    for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, canvas.width); ++x) {
      const PanelPoint unit = LayoutPointAt(layout, x, y);
      const int column = unit.x - kMapPanelX;
      if (column < 0 || column >= kMapPanelWidth || unit.y < 0 || unit.y >= kMapPanelHeight) continue;
      canvas.Put(x, y, EgaRgb(map[static_cast<size_t>(unit.y) * kMapPanelWidth + column]));
    }
  }
}

}  // namespace

std::vector<uint8_t> C64Picture(const C64Cells& cells) {
  std::vector<uint8_t> picture(static_cast<size_t>(kC64PictureWidth) * kC64PictureHeight);
  for (int y = 0; y < kC64PictureHeight; ++y) {
    for (int x = 0; x < kC64PictureWidth; ++x) {
      const int cell = (y / kC64PictureCellHeight) * kC64CellColumns + x / kC64PictureCellWidth;
      picture[static_cast<size_t>(y) * kC64PictureWidth + x] = cells[cell] & 15;
    }
  }
  return picture;
}

RgbImage C64PictureRgb(const std::vector<uint8_t>& picture) {
  RgbImage image{kC64PictureWidth, kC64PictureHeight, {}};
  image.pixels.reserve(picture.size());
  for (uint8_t colour : picture) image.pixels.push_back(c64::kC64Palette[colour & 15]);
  return image;
}

WindowLayout LayoutWindow(int windowWidth, int windowHeight, bool integerScale) {
  WindowLayout layout;
  layout.whole = FitLayout(windowWidth, windowHeight, integerScale);
  layout.designer = Place(layout.whole, {0, 0, kDisplayWidth, kDisplayHeight});
  layout.panel = Place(layout.whole, {kDisplayWidth, 0, kPanelWidth, kLayoutHeight});
  layout.picture = PictureBox(layout.whole, layout.panel);
  layout.mapPanel = Place(layout.whole, {kMapPanelX, 0, kMapPanelWidth, kLayoutHeight});
  return layout;
}

PanelPoint LayoutPointAt(const WindowLayout& layout, int windowX, int windowY) {
  const auto unit = [](int offset, int size, int units) {
    const int64_t scaled = int64_t{offset} * units;
    return static_cast<int>(scaled >= 0 ? scaled / size : -((-scaled + size - 1) / size));
  };
  if (layout.whole.width <= 0 || layout.whole.height <= 0) return {-1, -1};
  return {unit(windowX - layout.whole.x, layout.whole.width, kLayoutWidth),
          unit(windowY - layout.whole.y, layout.whole.height, kLayoutHeight)};
}

PanelContent CurrentPanelContent() {
  return {CurrentC64Cells(), PanelNote(), PanelLegend(), MapPanelPicture(CurrentMapPanel()).pixels};
}

void DrawWindowWithPanel(const uint8_t* frame, const PanelContent& panel, int windowWidth,
                         int windowHeight, bool integerScale, uint32_t* out) {
  windowWidth = std::max(windowWidth, 0);
  windowHeight = std::max(windowHeight, 0);
  std::fill_n(out, static_cast<size_t>(windowWidth) * windowHeight, 0u);
  const WindowLayout layout = LayoutWindow(windowWidth, windowHeight, integerScale);
  if (windowWidth == 0 || windowHeight == 0) return;
  Canvas canvas{out, windowWidth, windowHeight};

  std::vector<uint32_t> designer(static_cast<size_t>(layout.designer.width) * layout.designer.height);
  ScaleFrame(frame, layout.designer.width, layout.designer.height, designer.data());
  DrawScaled(designer, layout.designer.width, layout.designer.height, layout.designer, canvas, Rgb);

  const IndexedPicture text = PanelTextOf(panel);
  DrawScaled(text.pixels, text.width, text.height, layout.panel, canvas, EgaRgb);
  DrawPictureFrame(layout.picture, std::max(1, layout.whole.width / kLayoutWidth), canvas);
  std::vector<uint8_t> cells(panel.cells.begin(), panel.cells.end());
  DrawScaled(cells, kC64CellColumns, kC64CellRows, layout.picture, canvas, C64Rgb);

  if (panel.map.size() == static_cast<size_t>(kMapPanelWidth) * kMapPanelHeight) {
    DrawMapPanel(panel.map, layout, canvas);
  }
}

RgbImage RenderWindowWithPanel(const uint8_t* frame, const PanelContent& panel, int windowWidth,
                               int windowHeight, bool integerScale) {
  RgbImage image{std::max(windowWidth, 0), std::max(windowHeight, 0), {}};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  DrawWindowWithPanel(frame, panel, image.width, image.height, integerScale, image.pixels.data());
  return image;
}

}  // namespace voskar::graphics
