// c64-window-compare: does a screenshot of c64run's window show a frame's picture?
//
//   c64-window-compare FRAME.png SHOT.png
//
// FRAME.png is a frame as c64run's --png (or the window's screenshot key) writes it, 384 x 272
// in the C64's colours; SHOT.png a screenshot of the window's client area. The window's picture
// is worked out for the screenshot's size exactly as the window draws it (window_picture.h) and
// compared pixel for pixel. Exit 0 when every pixel matches, 1 when some differ (the count and
// the first difference are printed), 2 for unusable input.
#include <cstdio>
#include <string>
#include <vector>

#include "c64/play/window_picture.h"
#include "c64/screen/colours.h"
#include "platform/png/png_file.h"

namespace {

using namespace c64;

constexpr uint64_t kMostPixels = 16'000'000;

bool Read(const char* path, platform::RgbPixels& picture) {
  std::string error;
  if (platform::ReadPngFile(path, kMostPixels, picture, error)) return true;
  std::printf("%s\n", error.c_str());
  return false;
}

// The picture's pixels as C64 colour numbers; false when one is not a C64 colour.
bool ColourNumbers(const platform::RgbPixels& rgb, ScreenPicture& picture) {
  picture = {rgb.width, rgb.height, std::vector<uint8_t>(rgb.pixels.size())};
  for (size_t i = 0; i < rgb.pixels.size(); ++i) {
    int colour = 0;
    while (colour < kColourCount && kC64Palette[colour] != rgb.pixels[i]) ++colour;
    if (colour == kColourCount) return false;
    picture.pixels[i] = static_cast<uint8_t>(colour);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: c64-window-compare FRAME.png SHOT.png\n");
    return 2;
  }
  platform::RgbPixels frame, shot;
  if (!Read(argv[1], frame) || !Read(argv[2], shot)) return 2;
  ScreenPicture picture;
  if (frame.width != kLeastWindowWidth || frame.height != kLeastWindowHeight || !ColourNumbers(frame, picture)) {
    std::printf("%s is not a frame's picture (384 x 272 in the C64's colours)\n", argv[1]);
    return 2;
  }
  std::vector<uint8_t> expected(shot.pixels.size());
  DrawWindowPicture(picture, shot.width, shot.height, expected.data());
  int differences = 0;
  for (size_t i = 0; i < shot.pixels.size(); ++i) {
    if (kC64Palette[expected[i]] == shot.pixels[i]) continue;
    if (differences++ == 0) {
      std::printf("first difference at %zu,%zu: expected #%06X, shown #%06X\n", i % shot.width, i / shot.width,
                  kC64Palette[expected[i]], shot.pixels[i]);
    }
  }
  if (differences == 0) return 0;
  std::printf("%d of %zu pixels differ\n", differences, shot.pixels.size());
  return 1;
}
