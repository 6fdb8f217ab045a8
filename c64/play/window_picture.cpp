// The frame's picture scaled for the window: each cell of 8 x 8 C64 pixels drawn the same way,
// so that a character looks alike wherever it stands.
#include "c64/play/window_picture.h"

#include <algorithm>
#include <vector>

namespace c64 {
namespace {

constexpr int kCellsAcross = kPictureWidth / 8;

int CellWidth(int scale) { return (15 * scale + 1) / 2; }

}  // namespace

PictureBox PlacePicture(int windowWidth, int windowHeight) {
  int scale = 1;
  while (kCellsAcross * CellWidth(scale + 1) <= windowWidth && kPictureHeight * (scale + 1) <= windowHeight) ++scale;
  PictureBox box;
  box.scale = scale;
  box.cellWidth = CellWidth(scale);
  box.width = kCellsAcross * box.cellWidth;
  box.height = kPictureHeight * scale;
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

void DrawWindowPicture(const ScreenPicture& picture, int windowWidth, int windowHeight, uint8_t* out) {
  windowWidth = std::max(windowWidth, 0);
  windowHeight = std::max(windowHeight, 0);
  std::fill_n(out, static_cast<size_t>(windowWidth) * windowHeight, uint8_t{0});
  if (picture.width != kPictureWidth || picture.height != kPictureHeight) return;
  const PictureBox box = PlacePicture(windowWidth, windowHeight);
  // Which picture column each window column of the box shows, the same in every cell.
  std::vector<int> column(static_cast<size_t>(box.width));
  for (int x = 0; x < box.width; ++x) column[x] = x / box.cellWidth * 8 + x % box.cellWidth * 8 / box.cellWidth;
  const int left = std::max(0, -box.x), right = std::min(box.width, windowWidth - box.x);
  const int top = std::max(0, -box.y), bottom = std::min(box.height, windowHeight - box.y);
  for (int y = top; y < bottom; ++y) {
    const uint8_t* source = &picture.pixels[static_cast<size_t>(y / box.scale) * kPictureWidth];
    uint8_t* row = out + static_cast<size_t>(box.y + y) * windowWidth + box.x;
    for (int x = left; x < right; ++x) row[x] = source[column[x]];
  }
}

}  // namespace c64
