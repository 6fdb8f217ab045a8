// Scaling of the 640 x 350 frame to a 4:3 picture.
#include "voskar/graphics/display.h"

#include <algorithm>

#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

DisplayBox LargestFourByThree(int windowWidth, int windowHeight) {
  if (int64_t{windowWidth} * 3 <= int64_t{windowHeight} * 4) {
    return {0, 0, windowWidth, windowWidth * 3 / 4};
  }
  return {0, 0, windowHeight * 4 / 3, windowHeight};
}

}  // namespace

DisplayBox FitDisplay(int windowWidth, int windowHeight, bool integerScale) {
  windowWidth = std::max(windowWidth, 0);
  windowHeight = std::max(windowHeight, 0);
  const int scale = std::min(windowWidth / kDisplayWidth, windowHeight / kDisplayHeight);
  DisplayBox box = integerScale && scale >= 1
                       ? DisplayBox{0, 0, kDisplayWidth * scale, kDisplayHeight * scale}
                       : LargestFourByThree(windowWidth, windowHeight);
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

void ScaleFrame(const uint8_t* frame, int width, int height, uint32_t* out) {
  std::vector<int> column(static_cast<size_t>(std::max(width, 0)));
  for (int x = 0; x < width; ++x) column[x] = static_cast<int>(int64_t{x} * kScreenWidth / width);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = frame + int64_t{y} * kScreenHeight / height * kScreenWidth;
    for (int x = 0; x < width; ++x) *out++ = kEgaPalette[row[column[x]] & 15];
  }
}

RgbImage RenderWindow(const uint8_t* frame, int windowWidth, int windowHeight, bool integerScale) {
  const DisplayBox box = FitDisplay(windowWidth, windowHeight, integerScale);
  RgbImage image{std::max(windowWidth, 0), std::max(windowHeight, 0), {}};
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
  std::vector<uint32_t> scaled(static_cast<size_t>(box.width) * box.height);
  ScaleFrame(frame, box.width, box.height, scaled.data());
  for (int y = 0; y < box.height; ++y) {
    std::copy_n(scaled.data() + static_cast<size_t>(y) * box.width, box.width,
                image.pixels.data() + static_cast<size_t>(box.y + y) * image.width + box.x);
  }
  return image;
}

}  // namespace voskar::graphics
