// PNG writing through the kit's PNG codec (png/png_codec.h), which builds for Linux and Windows.
#include "c64/run/png_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "c64/screen/colours.h"
#include "platform/files/rename_over.h"
#include "platform/png/png_codec.h"

namespace c64 {
namespace {

// The picture as a palette PNG in the C64's colours into an open file.
bool EncodePng(std::FILE* file, const ScreenPicture& picture, std::string& message) {
  std::vector<uint8_t> bytes;
  if (!platform::EncodePalettePng(picture.pixels.data(), picture.width, picture.height, c64::kC64Palette, bytes)) {
    message = "the picture is too large to encode";
    return false;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return true;
  message = std::strerror(errno);
  return false;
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
  const bool renamed = encoded && closed && platform::RenameOver(partial.c_str(), path.c_str());
  if (encoded && closed && !renamed) message = std::strerror(errno);
  if (renamed) return true;
  std::remove(partial.c_str());
  error = "cannot write " + path + ": " + message;
  return false;
}

}  // namespace c64
