// c64run's picture files through the kit's PNG files (platform/png/png_file.h), which write
// them whole or not at all on Linux and Windows.
#include "c64/run/png_file.h"

#include "c64/run/messages.h"
#include "c64/screen/colours.h"
#include "platform/png/png_file.h"

namespace c64 {

bool WritePicturePng(const std::string& path, const ScreenPicture& picture, std::string& error) {
  const bool written =
      platform::WritePalettePngFile(path, picture.pixels.data(), picture.width, picture.height, kC64Palette, error);
  return written || CannotWrite(error);
}

}  // namespace c64
