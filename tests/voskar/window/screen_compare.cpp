// voskar-screen-compare: does a window screenshot show a given 640 x 350 frame?
//
//   voskar-screen-compare FRAME.png SHOT.png [--fitted] [--c64 C64.png --window WINDOW.png [--note TEXT]]
//
// FRAME.png is a frame as `--png` writes it; SHOT.png a screenshot of the window alone. The
// expected window picture is computed for the screenshot's size exactly as the window draws
// it (4:3, centred on black, whole scales unless --fitted). With --c64 the window is the one
// with the panels: C64.png is the picture `--c64-png` writes, and the C64 panel must show it,
// the note TEXT (none without --note) and VOSKAR's key legend; the map panel must show what it
// shows in WINDOW.png, the window at scale 1 as `--window-png` writes it. Exit 0 when every
// pixel matches, 1 when some differ (the count and the first difference are printed), 2 for
// unusable input.
//
//   voskar-screen-compare --point TARGET WIDTH HEIGHT [--fitted]
//
// prints the pixel of a window of WIDTH x HEIGHT (with the panels) that a key script's mouse
// target names (X,Y, X,Y:SX,SY, a colour, start or exit), as "X Y", for a test to click there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "c64/screen/colours.h"
#include "voskar/designer/c64_panel.h"
#include "voskar/graphics/display.h"
#include "voskar/graphics/palette.h"
#include "voskar/graphics/png_io.h"
#include "voskar/graphics/scripted_keys.h"
#include "voskar/graphics/window_layout.h"

namespace {

using namespace voskar::graphics;

struct Arguments {
  std::string frame, shot, c64, window, note;
  bool fitted = false;
};

bool ParseArguments(int argc, char** argv, Arguments& args) {
  if (argc < 3) return false;
  args.frame = argv[1];
  args.shot = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--fitted") {
      args.fitted = true;
    } else if ((option == "--c64" || option == "--note" || option == "--window") && i + 1 < argc) {
      (option == "--c64" ? args.c64 : option == "--note" ? args.note : args.window) = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

// The cells of a --c64-png picture; false unless it is exactly the picture of those cells.
bool CellsOfPicture(const RgbImage& picture, C64Cells& cells, std::string& error) {
  if (picture.width != kC64PictureWidth || picture.height != kC64PictureHeight) {
    error = "the C64 picture is not " + std::to_string(kC64PictureWidth) + " x " +
            std::to_string(kC64PictureHeight);
    return false;
  }
  for (int cell = 0; cell < kC64CellColumns * kC64CellRows; ++cell) {
    const int x = cell % kC64CellColumns * kC64PictureCellWidth;
    const int y = cell / kC64CellColumns * kC64PictureCellHeight;
    const uint32_t rgb = picture.pixels[static_cast<size_t>(y) * picture.width + x];
    cells[cell] = 0;
    while (cells[cell] < 15 && c64::kC64Palette[cells[cell]] != rgb) ++cells[cell];
    if (c64::kC64Palette[cells[cell]] != rgb) {
      error = "the C64 picture holds a colour outside the C64 palette";
      return false;
    }
  }
  if (C64PictureRgb(C64Picture(cells)).pixels != picture.pixels) {
    error = "the C64 picture's cells are not solid";
    return false;
  }
  return true;
}

// The map panel of a --window-png picture: its pixels at the panel's place, as palette indexes.
bool MapPanelOfWindow(const RgbImage& window, std::vector<uint8_t>& map, std::string& error) {
  if (window.width != kLayoutWidth || window.height != kLayoutHeight) {
    error = "the window picture is not " + std::to_string(kLayoutWidth) + " x " + std::to_string(kLayoutHeight);
    return false;
  }
  map.assign(static_cast<size_t>(kMapPanelWidth) * kMapPanelHeight, 0);
  for (int y = 0; y < kMapPanelHeight; ++y) {
    for (int x = 0; x < kMapPanelWidth; ++x) {
      const int index = PaletteIndexOf(window.pixels[static_cast<size_t>(y) * window.width + kMapPanelX + x]);
      if (index < 0) {
        error = "the window picture's map panel holds a colour outside the palette";
        return false;
      }
      map[static_cast<size_t>(y) * kMapPanelWidth + x] = static_cast<uint8_t>(index);
    }
  }
  return true;
}

int CountDifferences(const RgbImage& expected, const RgbImage& shot) {
  int differences = 0;
  for (size_t i = 0; i < shot.pixels.size(); ++i) {
    if (expected.pixels[i] == shot.pixels[i]) continue;
    if (differences++ == 0) {
      std::printf("first difference at %zu,%zu: expected #%06X, shown #%06X\n", i % shot.width,
                  i / shot.width, expected.pixels[i], shot.pixels[i]);
    }
  }
  return differences;
}

}  // namespace

// The middle of the window pixels that show the layout's pixel of the target.
int PrintPoint(int argc, char** argv) {
  PanelPoint point;
  if (argc < 5 || !ScriptTargetPoint(argv[2], point)) return 2;
  const bool fitted = argc > 5 && std::strcmp(argv[5], "--fitted") == 0;
  const WindowLayout layout = LayoutWindow(std::atoi(argv[3]), std::atoi(argv[4]), !fitted);
  const auto place = [](int unit, int start, int size, int units) {
    return start + static_cast<int>((int64_t{unit} * size + size / 2) / units);
  };
  std::printf("%d %d\n", place(point.x, layout.whole.x, layout.whole.width, kLayoutWidth),
              place(point.y, layout.whole.y, layout.whole.height, kLayoutHeight));
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--point") == 0) return PrintPoint(argc, argv);
  Arguments args;
  if (!ParseArguments(argc, argv, args)) {
    std::fprintf(stderr, "usage: voskar-screen-compare FRAME.png SHOT.png [--fitted] [--c64 C64.png --window WINDOW.png "
                         "[--note TEXT]]\n");
    return 2;
  }
  std::vector<uint8_t> frame;
  RgbImage shot, picture, window;
  PanelContent panel;
  std::string error;
  if (!ReadScreenPng(args.frame, frame, error) || !ReadRgbPng(args.shot, shot, error) ||
      (!args.c64.empty() && (!ReadRgbPng(args.c64, picture, error) || !CellsOfPicture(picture, panel.cells, error))) ||
      (!args.window.empty() && (!ReadRgbPng(args.window, window, error) || !MapPanelOfWindow(window, panel.map, error)))) {
    std::fprintf(stderr, "voskar-screen-compare: %s\n", error.c_str());
    return 2;
  }
  panel.note = args.note;
  panel.legend = voskar::KeyLegend();
  const RgbImage expected =
      args.c64.empty() ? RenderWindow(frame.data(), shot.width, shot.height, !args.fitted)
                       : RenderWindowWithPanel(frame.data(), panel, shot.width, shot.height, !args.fitted);
  const int differences = CountDifferences(expected, shot);
  if (differences == 0) {
    std::printf("window %d x %d shows the frame\n", shot.width, shot.height);
    return 0;
  }
  std::printf("%d of %zu pixels differ (window %d x %d)\n", differences, shot.pixels.size(),
              shot.width, shot.height);
  return 1;
}
