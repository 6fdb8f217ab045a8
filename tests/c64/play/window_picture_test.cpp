// The frame in the window: PAL proportions in whole steps, each character cell drawn alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "c64/play/window_picture.h"

namespace c64 {
namespace {

struct PlaceCase {
  int windowWidth, windowHeight;
  PictureBox box;
};

TEST(WindowPicture, TheLargestWholeStepThatFitsIsCentred) {
  const PlaceCase cases[] = {
    {720, 544, {0, 0, 720, 544, 2, 15}},       // the window's first size
    {384, 272, {0, 0, 384, 272, 1, 8}},
    {719, 544, {167, 136, 384, 272, 1, 8}},    // a pixel short of scale 2
    {1280, 1024, {88, 104, 1104, 816, 3, 23}},
    {1920, 1200, {240, 56, 1440, 1088, 4, 30}},
    {300, 200, {-42, -36, 384, 272, 1, 8}},     // never below scale 1: the middle shows
  };
  for (const PlaceCase& c : cases) {
    const PictureBox box = PlacePicture(c.windowWidth, c.windowHeight);
    EXPECT_EQ(box.scale, c.box.scale) << c.windowWidth << " x " << c.windowHeight;
    EXPECT_EQ(box.cellWidth, c.box.cellWidth);
    EXPECT_EQ(box.width, c.box.width);
    EXPECT_EQ(box.height, c.box.height);
    EXPECT_EQ(box.x, c.box.x);
    EXPECT_EQ(box.y, c.box.y);
  }
}

TEST(WindowPicture, AtEvenScalesThePictureHasPalProportions) {
  for (const int scale : {2, 4}) {
    const PictureBox box = PlacePicture(10000, 272 * scale);
    ASSERT_EQ(box.scale, scale);
    EXPECT_EQ(box.width * 16, 384 * 15 * scale) << "a PAL pixel is 15/16 as wide as tall";
  }
}

// A picture whose every pixel tells its place: column x % 8 in its cell, row y.
ScreenPicture Numbered() {
  ScreenPicture picture{384, 272, std::vector<uint8_t>(384 * 272)};
  for (int y = 0; y < 272; ++y) {
    for (int x = 0; x < 384; ++x) picture.pixels[y * 384 + x] = static_cast<uint8_t>(x % 8 + (y % 2) * 8);
  }
  return picture;
}

TEST(WindowPicture, EveryCellIsDrawnAlikeAndEveryPixelShows) {
  const int width = 1280, height = 1024;
  std::vector<uint8_t> out(width * height, 99);
  DrawWindowPicture(Numbered(), width, height, out.data());
  const PictureBox box = PlacePicture(width, height);
  const auto at = [&](int x, int y) { return out[static_cast<size_t>(y) * width + x]; };
  EXPECT_EQ(at(0, 0), 0) << "black round the picture";
  EXPECT_EQ(at(box.x - 1, box.y + 5), 0);
  EXPECT_EQ(at(box.x + box.width, box.y + 5), 0);
  EXPECT_EQ(at(box.x + 5, box.y - 1), 0);
  std::vector<int> cell;
  for (int x = 0; x < box.cellWidth; ++x) cell.push_back(at(box.x + x, box.y));
  for (int c = 0; c < 48; ++c) {
    for (int x = 0; x < box.cellWidth; ++x) {
      ASSERT_EQ(at(box.x + c * box.cellWidth + x, box.y), cell[x]) << "cell " << c;
    }
  }
  for (int pixel = 0; pixel < 8; ++pixel) {
    EXPECT_EQ(std::count(cell.begin(), cell.end(), pixel) >= 2, true) << "pixel " << pixel << " is seen";
  }
  EXPECT_TRUE(std::is_sorted(cell.begin(), cell.end())) << "in order";
  for (int y = 0; y < box.height; ++y) {
    EXPECT_EQ(at(box.x, box.y + y), (y / box.scale) % 2 * 8) << "row " << y << ": each line " << box.scale << " rows";
  }
}

TEST(WindowPicture, APictureOfAnotherSizeLeavesTheWindowBlack) {
  std::vector<uint8_t> out(720 * 544, 99);
  DrawWindowPicture(ScreenPicture{10, 10, std::vector<uint8_t>(100, 5)}, 720, 544, out.data());
  EXPECT_EQ(std::count(out.begin(), out.end(), 0), 720 * 544);
}

}  // namespace
}  // namespace c64
