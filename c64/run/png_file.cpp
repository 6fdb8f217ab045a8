// PNG writing through the kit's PNG codec (platform/png), which builds for Linux and Windows.
#include "c64/run/png_file.h"

#include <vector>

#include "c64/run/output_file.h"
#include "c64/screen/colours.h"
#include "platform/png/png_codec.h"

namespace c64 {

bool WritePicturePng(const std::string& path, const ScreenPicture& picture, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!platform::EncodePalettePng(picture.pixels.data(), picture.width, picture.height, c64::kC64Palette, bytes)) {
    error = "cannot write " + path + ": the picture is too large to encode";
    return false;
  }
  return WriteOutputFile(path, bytes, error);
}

}  // namespace c64
