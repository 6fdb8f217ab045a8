// PNG writing through libpng's simplified interface (no setjmp in our code).
#include "tools/mos6502/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "c64/colours.h"

namespace mos6502 {
namespace {

std::vector<uint8_t> PaletteBytes() {
  std::vector<uint8_t> bytes;
  for (uint32_t rgb : c64::kC64Palette) {
    bytes.insert(bytes.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});
  }
  return bytes;
}

// The one call into libpng: the picture as an indexed PNG into an open file.
bool EncodePng(std::FILE* file, const ScreenPicture& picture, std::string& message) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = c64::kColourCount;
  std::vector<uint8_t> pixels = picture.pixels;
  for (uint8_t& pixel : pixels) pixel &= 0x0F;
  const std::vector<uint8_t> palette = PaletteBytes();
  const int ok = png_image_write_to_stdio(&image, file, 0, pixels.data(), picture.width, palette.data());
  if (!ok) message = image.message;
  png_image_free(&image);
  return ok != 0;
}

}  // namespace

bool WritePicturePng(const std::string& path, const ScreenPicture& picture, std::string& error) {
  const std::string partial = path + ".part";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string message;
  const bool encoded = EncodePng(file, picture, message);
  const bool closed = std::fclose(file) == 0;
  if (encoded && !closed) message = std::strerror(errno);
  const bool renamed = encoded && closed && std::rename(partial.c_str(), path.c_str()) == 0;
  if (encoded && closed && !renamed) message = std::strerror(errno);
  if (renamed) return true;
  std::remove(partial.c_str());
  error = "cannot write " + path + ": " + message;
  return false;
}

}  // namespace mos6502
