// Tests of the 4:3 picture: where the frame sits in a window and how its rows are scaled.
#include "voskar/graphics/display.h"

#include <gtest/gtest.h>

#include <vector>

#include "voskar/graphics/draw.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

TEST(DisplayTest, FrameIsCentredAtTheLargestWholeScaleOrFitted) {
  struct Case { int width, height; bool integer; DisplayBox box; };
  const Case cases[] = {
      {640, 480, true, {0, 0, 640, 480}},       {1280, 960, true, {0, 0, 1280, 960}},
      {1300, 1000, true, {10, 20, 1280, 960}},  {1919, 1079, true, {319, 59, 1280, 960}},
      {1279, 2000, true, {319, 760, 640, 480}}, {600, 400, true, {33, 0, 533, 400}},
      {1000, 1000, false, {0, 125, 1000, 750}}, {1300, 960, false, {10, 0, 1280, 960}},
      {0, 0, true, {0, 0, 0, 0}},               {-5, 10, true, {0, 5, 0, 0}},
  };
  for (const Case& c : cases) {
    const DisplayBox box = FitDisplay(c.width, c.height, c.integer);
    EXPECT_EQ((std::vector<int>{box.x, box.y, box.width, box.height}),
              (std::vector<int>{c.box.x, c.box.y, c.box.width, c.box.height}))
        << c.width << " x " << c.height << (c.integer ? " integer" : " fitted");
  }
}

// At 640 x 480 each screen row shows as one or two picture rows, never zero.
TEST(DisplayTest, EveryScreenRowAndColumnIsShownAtScaleOne) {
  std::vector<uint8_t> frame(kScreenPixels);
  for (int y = 0; y < kScreenHeight; ++y) frame[y * kScreenWidth + y % kScreenWidth] = static_cast<uint8_t>(1 + y % 15);
  std::vector<uint32_t> out(640 * 480);
  ScaleFrame(frame.data(), 640, 480, out.data());
  std::vector<int> shown(kScreenHeight, 0);
  for (int r = 0; r < 480; ++r) {
    const int y = r * 350 / 480;
    ++shown[y];
    ASSERT_EQ(out[r * 640 + y % 640], kEgaPalette[1 + y % 15]) << "picture row " << r;
  }
  for (int y = 0; y < kScreenHeight; ++y) {
    EXPECT_TRUE(shown[y] == 1 || shown[y] == 2) << "screen row " << y << " shown " << shown[y] << " times";
  }
}

TEST(DisplayTest, WindowPictureIsBlackAroundTheFrame) {
  ResetGraphics();
  SetFillStyle(FillStyle::kSolid, kWhite);
  Bar(0, 0, 639, 349);
  const RgbImage image = RenderWindow(ScreenPixels(), 1300, 1000, true);
  ASSERT_EQ(image.width, 1300);
  ASSERT_EQ(image.height, 1000);
  EXPECT_EQ(image.pixels[19 * 1300 + 10], 0u);
  EXPECT_EQ(image.pixels[20 * 1300 + 9], 0u);
  EXPECT_EQ(image.pixels[20 * 1300 + 10], 0xFFFFFFu);
  EXPECT_EQ(image.pixels[979 * 1300 + 1289], 0xFFFFFFu);
  EXPECT_EQ(image.pixels[980 * 1300 + 1289], 0u);
  EXPECT_EQ(image.pixels[979 * 1300 + 1290], 0u);
}

}  // namespace
}  // namespace voskar::graphics
