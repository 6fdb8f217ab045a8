// Laying out and drawing the window with the C64 panel.
#include "voskar/graphics/window_layout.h"

#include <algorithm>

#include "c64/screen/colours.h"
#include "voskar/graphics/font8x14.h"
#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

// The panel's parts at scale 1, from the panel's upper-left corner.
constexpr int kCaptionY = 3;
constexpr DisplayBox kPictureUnits = {18, 20, kC64PictureWidth / 2, kC64PictureHeight / 2};
constexpr int kTextX = 8;
constexpr int kNoteY = 236;
constexpr int kLegendY = kNoteY + kPanelNoteRows * kGlyphHeight + 8;

constexpr uint8_t kCaptionColour = kLightGrey;
constexpr uint8_t kNoteColour = kYellow;
constexpr uint8_t kLegendColour = kLightGrey;
constexpr uint8_t kFrameColour = kDarkGrey;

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
  if (integerScale && scale >= 1) {
    box = {0, 0, kLayoutWidth * scale, kLayoutHeight * scale};
  } else if (int64_t{windowWidth} * kLayoutHeight <= int64_t{windowHeight} * kLayoutWidth) {
    box = {0, 0, windowWidth, static_cast<int>(int64_t{windowWidth} * kLayoutHeight / kLayoutWidth)};
  } else {
    box = {0, 0, static_cast<int>(int64_t{windowHeight} * kLayoutWidth / kLayoutHeight), windowHeight};
  }
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

// The panel's text at scale 1: kPanelWidth x kLayoutHeight palette indexes, 0 where empty.
class PanelText {
 public:
  PanelText() : pixels_(static_cast<size_t>(kPanelWidth) * kLayoutHeight, 0) {}

  void Line(int y, const std::string& text, uint8_t colour) {
    const size_t shown = std::min<size_t>(text.size(), kPanelTextColumns);
    for (size_t i = 0; i < shown; ++i) Char(kTextX + static_cast<int>(i) * kGlyphWidth, y, text[i], colour);
  }

  void Frame(const DisplayBox& box, uint8_t colour) {
    for (int x = box.x - 1; x <= box.x + box.width; ++x) {
      Put(x, box.y - 1, colour);
      Put(x, box.y + box.height, colour);
    }
    for (int y = box.y; y < box.y + box.height; ++y) {
      Put(box.x - 1, y, colour);
      Put(box.x + box.width, y, colour);
    }
  }

  uint8_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * kPanelWidth + x]; }

 private:
  void Put(int x, int y, uint8_t colour) {
    if (x >= 0 && x < kPanelWidth && y >= 0 && y < kLayoutHeight) {
      pixels_[static_cast<size_t>(y) * kPanelWidth + x] = colour;
    }
  }

  void Char(int x, int y, char c, uint8_t colour) {
    const uint8_t* rows = Glyph(static_cast<unsigned char>(c));
    for (int r = 0; r < kGlyphHeight; ++r) {
      for (int b = 0; b < kGlyphWidth; ++b) {
        if (rows[r] & (0x80 >> b)) Put(x + b, y + r, colour);
      }
    }
  }

  std::vector<uint8_t> pixels_;
};

PanelText PanelTextOf(const PanelContent& panel) {
  PanelText text;
  text.Line(kCaptionY, kCaption, kCaptionColour);
  text.Frame(kPictureUnits, kFrameColour);
  // A long note runs on into its second row.
  for (int row = 0; row < kPanelNoteRows; ++row) {
    const size_t from = static_cast<size_t>(row) * kPanelTextColumns;
    if (from < panel.note.size()) text.Line(kNoteY + row * kGlyphHeight, panel.note.substr(from), kNoteColour);
  }
  const size_t rows = std::min<size_t>(panel.legend.size(), kPanelLegendRows);
  for (size_t row = 0; row < rows; ++row) {
    text.Line(kLegendY + static_cast<int>(row) * kGlyphHeight, panel.legend[row], kLegendColour);
  }
  return text;
}

void DrawScaled(const std::vector<uint32_t>& source, int sourceWidth, int sourceHeight,
                const DisplayBox& box, int outWidth, uint32_t* out) {
  for (int y = 0; y < box.height; ++y) {
    const int sy = static_cast<int>(int64_t{y} * sourceHeight / box.height);
    uint32_t* row = out + static_cast<size_t>(box.y + y) * outWidth + box.x;
    for (int x = 0; x < box.width; ++x) {
      row[x] = source[static_cast<size_t>(sy) * sourceWidth + static_cast<int>(int64_t{x} * sourceWidth / box.width)];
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
  const DisplayBox picture = {kDisplayWidth + kPictureUnits.x, kPictureUnits.y, kPictureUnits.width,
                              kPictureUnits.height};
  layout.picture = Place(layout.whole, picture);
  return layout;
}

void DrawWindowWithPanel(const uint8_t* frame, const PanelContent& panel, int windowWidth,
                         int windowHeight, bool integerScale, uint32_t* out) {
  windowWidth = std::max(windowWidth, 0);
  windowHeight = std::max(windowHeight, 0);
  std::fill_n(out, static_cast<size_t>(windowWidth) * windowHeight, 0u);
  const WindowLayout layout = LayoutWindow(windowWidth, windowHeight, integerScale);
  if (layout.whole.width <= 0 || layout.whole.height <= 0) return;

  std::vector<uint32_t> designer(static_cast<size_t>(layout.designer.width) * layout.designer.height);
  ScaleFrame(frame, layout.designer.width, layout.designer.height, designer.data());
  DrawScaled(designer, layout.designer.width, layout.designer.height, layout.designer, windowWidth, out);

  const PanelText text = PanelTextOf(panel);
  std::vector<uint32_t> panelPixels(static_cast<size_t>(kPanelWidth) * kLayoutHeight);
  for (int y = 0; y < kLayoutHeight; ++y) {
    for (int x = 0; x < kPanelWidth; ++x) {
      panelPixels[static_cast<size_t>(y) * kPanelWidth + x] = kEgaPalette[text.At(x, y)];
    }
  }
  DrawScaled(panelPixels, kPanelWidth, kLayoutHeight, layout.panel, windowWidth, out);

  const RgbImage picture = C64PictureRgb(C64Picture(panel.cells));
  DrawScaled(picture.pixels, picture.width, picture.height, layout.picture, windowWidth, out);
}

RgbImage RenderWindowWithPanel(const uint8_t* frame, const PanelContent& panel, int windowWidth,
                               int windowHeight, bool integerScale) {
  RgbImage image{std::max(windowWidth, 0), std::max(windowHeight, 0), {}};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  DrawWindowWithPanel(frame, panel, image.width, image.height, integerScale, image.pixels.data());
  return image;
}

}  // namespace voskar::graphics
