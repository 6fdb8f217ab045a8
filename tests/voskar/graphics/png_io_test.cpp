// PNG round trips of the screen and the messages for pictures that cannot be read.
#include "voskar/graphics/png_io.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "voskar/graphics/draw.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

class PngTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGraphics();
    // The process id keeps apart the runs of other build trees on the same machine.
    dir_ = std::filesystem::temp_directory_path() /
           ("voskar-png-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

// Every colour at every phase of the 8-pixel groups the PNG packs.
void DrawAllColours() {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), (x * 7 + y * 3) % kColorCount);
    }
  }
}

TEST_F(PngTest, ScreenSurvivesARoundTrip) {
  DrawAllColours();
  std::string error;
  ASSERT_TRUE(WriteScreenPng(Path("frame.png"), error)) << error;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadScreenPng(Path("frame.png"), back, error)) << error;
  ASSERT_EQ(back.size(), size_t{kScreenPixels});
  EXPECT_EQ(back, std::vector<uint8_t>(ScreenPixels(), ScreenPixels() + kScreenPixels));
}

TEST_F(PngTest, PictureHoldsTheEgaColours) {
  PutPixel(0, 0, kBrown);
  PutPixel(1, 0, kLightBlue);
  std::string error;
  ASSERT_TRUE(WriteScreenPng(Path("frame.png"), error)) << error;
  RgbImage image;
  ASSERT_TRUE(ReadRgbPng(Path("frame.png"), image, error)) << error;
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 350);
  EXPECT_EQ(image.pixels[0], 0xAA5500u);
  EXPECT_EQ(image.pixels[1], 0x5555FFu);
  EXPECT_EQ(image.pixels[2], 0x000000u);
}

TEST_F(PngTest, RgbPictureSurvivesARoundTrip) {
  const RgbImage image{3, 2, {0x123456, 0xFFFFFF, 0, 0xAA5500, 0x010203, 0x808080}};
  std::string error;
  ASSERT_TRUE(WriteRgbPng(Path("rgb.png"), image, error)) << error;
  RgbImage back;
  ASSERT_TRUE(ReadRgbPng(Path("rgb.png"), back, error)) << error;
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, image.pixels);
}

// Two pixels share a byte of the palette picture: an odd width leaves the last byte of each row
// half used, and the next row must still start on a byte of its own.
TEST_F(PngTest, PalettePictureOfOddWidthKeepsEveryPixel) {
  const uint8_t indexes[] = {kBlue, kWhite, kRed, kLightGreen, kBlack, kYellow | 0x10};
  std::string error;
  ASSERT_TRUE(WriteIndexedPng(Path("odd.png"), indexes, 3, 2, error)) << error;
  RgbImage back;
  ASSERT_TRUE(ReadRgbPng(Path("odd.png"), back, error)) << error;
  ASSERT_EQ(back.width, 3);
  ASSERT_EQ(back.height, 2);
  std::vector<uint32_t> expected;
  for (uint8_t index : indexes) expected.push_back(kEgaPalette[index & 15]);
  EXPECT_EQ(back.pixels, expected);
}

TEST_F(PngTest, UnreadablePicturesAreReportedWithTheirPath) {
  std::string error;
  std::vector<uint8_t> frame;
  EXPECT_FALSE(ReadScreenPng(Path("missing.png"), frame, error));
  EXPECT_NE(error.find("missing.png"), std::string::npos) << error;

  std::FILE* junk = std::fopen(Path("junk.png").c_str(), "wb");
  std::fputs("not a picture", junk);
  std::fclose(junk);
  EXPECT_FALSE(ReadScreenPng(Path("junk.png"), frame, error));
  EXPECT_NE(error.find("junk.png"), std::string::npos) << error;
}

TEST_F(PngTest, ScreenReaderRefusesWrongSizesAndForeignColours) {
  std::string error;
  std::vector<uint8_t> frame;
  ASSERT_TRUE(WriteRgbPng(Path("small.png"), RgbImage{2, 1, {0, 0}}, error)) << error;
  EXPECT_FALSE(ReadScreenPng(Path("small.png"), frame, error));
  EXPECT_NE(error.find("2 x 1 pixels, not 640 x 350"), std::string::npos) << error;

  RgbImage odd{640, 350, std::vector<uint32_t>(kScreenPixels, 0)};
  odd.pixels[641] = 0x123456;
  ASSERT_TRUE(WriteRgbPng(Path("odd.png"), odd, error)) << error;
  EXPECT_FALSE(ReadScreenPng(Path("odd.png"), frame, error));
  EXPECT_NE(error.find("pixel 1,1 is not a palette colour"), std::string::npos) << error;
}

TEST_F(PngTest, WritingToAMissingFolderFails) {
  std::string error;
  EXPECT_FALSE(WriteScreenPng(Path("no/such/folder/frame.png"), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace voskar::graphics
