// PNG files: a palette picture and an RGB one written whole and read back pixel for pixel, and
// every failure naming its file.
#include "platform/png/png_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace platform {
namespace {

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kit_png_file_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

constexpr Palette16 kGreys = {0x000000, 0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666, 0x777777,
                              0x888888, 0x999999, 0xAAAAAA, 0xBBBBBB, 0xCCCCCC, 0xDDDDDD, 0xEEEEEE, 0xFFFFFF};

TEST_F(PngFileTest, APalettePictureAndAnRgbOneComeBackAsTheyWent) {
  const std::vector<uint8_t> indexes = {0, 1, 2, 15, 14, 13};
  std::string error;
  ASSERT_TRUE(WritePalettePngFile(Path("p.png"), indexes.data(), 3, 2, kGreys, error)) << error;
  RgbPixels back;
  ASSERT_TRUE(ReadPngFile(Path("p.png"), 100, back, error)) << error;
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, (std::vector<uint32_t>{0x000000, 0x111111, 0x222222, 0xFFFFFF, 0xEEEEEE, 0xDDDDDD}));
  const RgbPixels rgb{2, 1, {0x123456, 0xABCDEF}};
  ASSERT_TRUE(WriteRgbPngFile(Path("p.png"), rgb, error)) << error;
  ASSERT_TRUE(ReadPngFile(Path("p.png"), 100, back, error)) << error;
  EXPECT_EQ(back.pixels, rgb.pixels) << "the second picture replaced the first";
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << "and nothing else is there";
}

TEST_F(PngFileTest, FailuresNameTheFile) {
  std::string error;
  EXPECT_FALSE(WritePalettePngFile(Path("none.png"), nullptr, 0, 0, kGreys, error));
  EXPECT_EQ(error, Path("none.png") + ": the picture is too large to encode");
  EXPECT_FALSE(WriteRgbPngFile(Path("no/such/folder.png"), RgbPixels{1, 1, {0}}, error));
  EXPECT_EQ(error, Path("no/such/folder.png") + ": No such file or directory");
  RgbPixels back;
  EXPECT_FALSE(ReadPngFile(Path("missing.png"), 100, back, error));
  EXPECT_EQ(error, Path("missing.png") + ": No such file or directory");
  std::ofstream(Path("text.png")) << "not a picture\n";
  EXPECT_FALSE(ReadPngFile(Path("text.png"), 100, back, error));
  EXPECT_EQ(error, Path("text.png") + ": not a PNG picture");
  const std::vector<uint8_t> big(200, 1);
  ASSERT_TRUE(WritePalettePngFile(Path("big.png"), big.data(), 20, 10, kGreys, error)) << error;
  EXPECT_FALSE(ReadPngFile(Path("big.png"), 100, back, error));
  EXPECT_EQ(error, Path("big.png") + ": picture too large");
}

}  // namespace
}  // namespace platform
