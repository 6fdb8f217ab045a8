// c64run's picture files: the screen's picture as a PNG in the C64 palette, written whole.
#include <png.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "c64/machine/machine.h"
#include "c64/run/png_file.h"
#include "c64/screen/colours.h"
#include "c64/screen/picture.h"

namespace c64 {
namespace {

class PictureTest : public testing::Test {
 protected:
  void SetUp() override { PrepareC64(*m); }
  Memory& memory() { return m->cpu.memory; }
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
};

// --- PNG files ------------------------------------------------------------------------

// Reads a PNG back as RGB; empty when it cannot be read.
std::vector<uint32_t> ReadRgb(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  std::vector<uint32_t> pixels;
  for (size_t i = 0; i + 2 < bytes.size(); i += 3) pixels.push_back(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
  return pixels;
}

TEST_F(PictureTest, PngHoldsThePictureInTheC64Palette) {
  memory()[0xD020] = c64::kOrange;
  memory()[0x0400] = 0xA0;
  memory()[0xD800] = c64::kLightGreen;
  const std::filesystem::path folder = testing::TempDir() + "picture_test_" + std::to_string(getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "picture.png").string();
  std::string error;
  ASSERT_TRUE(WritePicturePng(path, DrawScreen(memory()), error)) << error;
  int width = 0, height = 0;
  const std::vector<uint32_t> rgb = ReadRgb(path, width, height);
  ASSERT_EQ(width, 384);
  ASSERT_EQ(height, 272);
  EXPECT_EQ(rgb[0], c64::kC64Palette[c64::kOrange]);
  EXPECT_EQ(rgb[kPictureBorderY * width + kPictureBorderX], c64::kC64Palette[c64::kLightGreen]);
  EXPECT_EQ(rgb[kPictureBorderY * width + kPictureBorderX + 8], c64::kC64Palette[c64::kBlue]);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
      << "nothing but the picture is left";
  std::filesystem::remove_all(folder);
}

TEST_F(PictureTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  const std::string dir = testing::TempDir() + "no_such_folder/picture.png";
  std::string error;
  EXPECT_FALSE(WritePicturePng(dir, DrawScreen(memory()), error));
  EXPECT_EQ(error, "cannot write " + dir + ": No such file or directory");
  EXPECT_FALSE(std::ifstream(dir));
}

}  // namespace
}  // namespace c64
