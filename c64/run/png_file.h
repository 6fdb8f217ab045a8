// PNG files of C64 pictures: the one place where the runner writes PNG.
#pragma once

#include <string>

#include "c64/screen/picture.h"

namespace c64 {

/// Writes the picture as an indexed PNG in the C64 palette of c64/screen/colours.h, whole or not
/// at all (a failed or interrupted write leaves any earlier picture as it was, and nothing
/// else). False with "cannot write PATH: reason" in `error` on failure.
bool WritePicturePng(const std::string& path, const ScreenPicture& picture, std::string& error);

}  // namespace c64
