// PNG files of the screen through the kit's PNG codec (png/png_codec.h). The files are read and
// written here, in binary, so that every failure names its path.
#include "voskar/graphics/png_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/png/png_codec.h"
#include "voskar/graphics/framebuffer.h"
#include "voskar/graphics/palette.h"

namespace voskar::graphics {
namespace {

constexpr uint64_t kMostPixelsRead = 64u << 20;  // refuses absurd sizes before allocating

std::string SystemError(const std::string& path) { return path + ": " + std::strerror(errno); }

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = SystemError(path);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) error = SystemError(path);
  return written && closed;
}

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = SystemError(path);
    return false;
  }
  bytes.clear();
  uint8_t chunk[1 << 16];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) error = SystemError(path);
  return !failed;
}

bool WriteEncoded(const std::string& path, bool encoded, const std::vector<uint8_t>& bytes, std::string& error) {
  if (!encoded) {
    error = path + ": the picture is too large to encode";
    return false;
  }
  return WriteBytes(path, bytes, error);
}

}  // namespace

bool WriteIndexedPng(const std::string& path, const uint8_t* indexes, int width, int height,
                     std::string& error) {
  std::vector<uint8_t> bytes;
  const bool encoded = platform::EncodePalettePng(indexes, width, height, kEgaPalette, bytes);
  return WriteEncoded(path, encoded, bytes, error);
}

bool WriteScreenPng(const std::string& path, std::string& error) {
  return WriteIndexedPng(path, ScreenPixels(), kScreenWidth, kScreenHeight, error);
}

bool WriteRgbPng(const std::string& path, const RgbImage& image, std::string& error) {
  std::vector<uint8_t> bytes;
  const bool encoded = platform::EncodeRgbPng({image.width, image.height, image.pixels}, bytes);
  return WriteEncoded(path, encoded, bytes, error);
}

bool ReadRgbPng(const std::string& path, RgbImage& image, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadBytes(path, bytes, error)) return false;
  platform::RgbPixels picture;
  if (!platform::DecodePng(bytes, kMostPixelsRead, picture, error)) {
    error = path + ": " + error;
    return false;
  }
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
