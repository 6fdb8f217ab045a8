// voskar-screen-compare: does a window screenshot show a given 640 x 350 frame?
//
//   voskar-screen-compare FRAME.png SHOT.png [--fitted]
//
// FRAME.png is a frame as `--png` writes it; SHOT.png a screenshot of the window alone. The
// expected window picture is computed for the screenshot's size exactly as the window draws
// it (4:3, centred on black, whole scales unless --fitted). Exit 0 when every pixel matches,
// 1 when some differ (the count and the first difference are printed), 2 for unusable input.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "voskar/platform/display.h"
#include "voskar/platform/png_io.h"

namespace {

using namespace voskar::platform;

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

int main(int argc, char** argv) {
  const bool fitted = argc == 4 && std::strcmp(argv[3], "--fitted") == 0;
  if (argc != 3 && !fitted) {
    std::fprintf(stderr, "usage: voskar-screen-compare FRAME.png SHOT.png [--fitted]\n");
    return 2;
  }
  std::vector<uint8_t> frame;
  RgbImage shot;
  std::string error;
  if (!ReadScreenPng(argv[1], frame, error) || !ReadRgbPng(argv[2], shot, error)) {
    std::fprintf(stderr, "voskar-screen-compare: %s\n", error.c_str());
    return 2;
  }
  const RgbImage expected = RenderWindow(frame.data(), shot.width, shot.height, !fitted);
  const int differences = CountDifferences(expected, shot);
  if (differences == 0) {
    std::printf("window %d x %d shows the frame\n", shot.width, shot.height);
    return 0;
  }
  std::printf("%d of %zu pixels differ (window %d x %d)\n", differences, shot.pixels.size(),
              shot.width, shot.height);
  return 1;
}
