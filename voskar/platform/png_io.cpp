// PNG writing and reading through libpng's simplified interface (no setjmp in our code).
#include "voskar/platform/png_io.h"

#include <png.h>

#include "voskar/platform/framebuffer.h"
#include "voskar/platform/palette.h"

namespace voskar::platform {
namespace {

constexpr uint64_t kMostPixelsRead = 64u << 20;  // refuses absurd sizes before allocating

std::vector<uint8_t> PaletteBytes() {
  std::vector<uint8_t> bytes;
  for (uint32_t rgb : kEgaPalette) {
    bytes.insert(bytes.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
  }
  return bytes;
}

png_image NewImage(int width, int height, uint32_t format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  return image;
}

bool Finish(png_image& image, int ok, const std::string& path, std::string& error) {
  if (!ok) error = path + ": " + image.message;
  png_image_free(&image);
  return ok != 0;
}

}  // namespace

bool WriteIndexedPng(const std::string& path, const uint8_t* indexes, int width, int height,
                     std::string& error) {
  png_image image = NewImage(width, height, PNG_FORMAT_RGB_COLORMAP);
  image.colormap_entries = kColorCount;
  std::vector<uint8_t> masked(indexes, indexes + static_cast<size_t>(width) * height);
  for (uint8_t& index : masked) index &= 15;
  const std::vector<uint8_t> palette = PaletteBytes();
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, masked.data(), width, palette.data());
  return Finish(image, ok, path, error);
}

bool WriteScreenPng(const std::string& path, std::string& error) {
  return WriteIndexedPng(path, ScreenPixels(), kScreenWidth, kScreenHeight, error);
}

bool WriteRgbPng(const std::string& path, const RgbImage& image, std::string& error) {
  std::vector<uint8_t> bytes;
  bytes.reserve(image.pixels.size() * 3);
  for (uint32_t rgb : image.pixels) {
    bytes.insert(bytes.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
  }
  png_image png = NewImage(image.width, image.height, PNG_FORMAT_RGB);
  const int ok = png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr);
  return Finish(png, ok, path, error);
}

bool ReadRgbPng(const std::string& path, RgbImage& image, std::string& error) {
  png_image png = NewImage(0, 0, 0);
  if (!png_image_begin_read_from_file(&png, path.c_str())) return Finish(png, 0, path, error);
  if (uint64_t{png.width} * png.height > kMostPixelsRead) {
    png_image_free(&png);
    error = path + ": picture too large";
    return false;
  }
  png.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
  const png_color black{0, 0, 0};
  if (!png_image_finish_read(&png, &black, bytes.data(), 0, nullptr)) return Finish(png, 0, path, error);
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(bytes.size() / 3);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    image.pixels[i] = uint32_t{bytes[3 * i]} << 16 | uint32_t{bytes[3 * i + 1]} << 8 | bytes[3 * i + 2];
  }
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

}  // namespace voskar::platform
