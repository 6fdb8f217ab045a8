// PNG files of the screen: the frame written as a 16-colour indexed picture, and read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "voskar/graphics/display.h"

namespace voskar::graphics {

/// Writes a width x height picture of palette indexes as an indexed PNG with the EGA palette.
bool WriteIndexedPng(const std::string& path, const uint8_t* indexes, int width, int height,
                     std::string& error);

/// Writes the screen as a 640 x 350 indexed PNG; false with a message in `error` on failure.
bool WriteScreenPng(const std::string& path, std::string& error);

/// Writes an RGB picture as a PNG.
bool WriteRgbPng(const std::string& path, const RgbImage& image, std::string& error);

/// Reads any PNG as RGB (alpha dropped against black); false with a message on failure.
bool ReadRgbPng(const std::string& path, RgbImage& image, std::string& error);

/// Reads a 640 x 350 PNG of palette colours into palette indexes, e.g. a frame written by
/// WriteScreenPng; false with a message when the file is unreadable, the wrong size, or holds
/// a colour outside the palette.
bool ReadScreenPng(const std::string& path, std::vector<uint8_t>& indexes, std::string& error);

}  // namespace voskar::graphics
