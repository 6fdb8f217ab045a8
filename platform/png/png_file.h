// PNG files: pictures encoded by png_codec.h written as whole files (platform/files), and PNG
// files read back. Every failure names the file: "PATH: reason".
#pragma once

#include <cstdint>
#include <string>

#include "platform/png/png_codec.h"

namespace platform {

/// Writes width x height palette indexes as a 4-bit palette PNG in `palette`, whole or not at
/// all; false with "PATH: reason" in `error` ("the picture is too large to encode", or the
/// system's reason).
bool WritePalettePngFile(const std::string& path, const uint8_t* indexes, int width, int height,
                         const Palette16& palette, std::string& error);

/// Writes an RGB picture as a PNG, whole or not at all; false with "PATH: reason" in `error`.
bool WriteRgbPngFile(const std::string& path, const RgbPixels& picture, std::string& error);

/// Reads any PNG file as 0xRRGGBB (alpha laid over black), refusing more than `mostPixels`
/// pixels; false with "PATH: reason" in `error`.
bool ReadPngFile(const std::string& path, uint64_t mostPixels, RgbPixels& picture, std::string& error);

}  // namespace platform
