// PNG files of the screen through the kit's PNG files (platform/png/png_file.h): written whole
// or not at all, read back, every failure naming its path.
#include "voskar/graphics/png_io.h"

#include "platform/png/png_file.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

constexpr uint64_t kMostPixelsRead = 64u << 20;  // refuses absurd sizes before allocating

}  // namespace

bool WriteIndexedPng(const std::string& path, const uint8_t* indexes, int width, int height,
                     std::string& error) {
  return platform::WritePalettePngFile(path, indexes, width, height, kEgaPalette, error);
}

bool WriteScreenPng(const std::string& path, std::string& error) {
  return WriteIndexedPng(path, ScreenPixels(), kScreenWidth, kScreenHeight, error);
}

bool WriteRgbPng(const std::string& path, const RgbImage& image, std::string& error) {
  return platform::WriteRgbPngFile(path, {image.width, image.height, image.pixels}, error);
}

bool ReadRgbPng(const std::string& path, RgbImage& image, std::string& error) {
  platform::RgbPixels picture;
  if (!platform::ReadPngFile(path, kMostPixelsRead, picture, error)) return false;
  image.width = picture.width;
  image.height = picture.height;
  image.pixels = std::move(picture.pixels);
  return true;
}

bool ReadScreenPng(const std::string& path, std::vector<uint8_t>& indexes, std::string& error) {
  RgbImage image;
  if (!ReadRgbPng(path, image, error)) return false;
  if (image.width != kScreenWidth || image.height != kScreenHeight) {
    error = path + ": " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " pixels, not 640 x 350";
    return false;
  }
  indexes.resize(image.pixels.size());
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const int index = PaletteIndexOf(image.pixels[i]);
    if (index < 0) {
      error = path + ": pixel " + std::to_string(i % kScreenWidth) + "," +
              std::to_string(i / kScreenWidth) + " is not a palette colour";
      return false;
    }
    indexes[i] = static_cast<uint8_t>(index);
  }
  return true;
}

}  // namespace voskar::graphics
