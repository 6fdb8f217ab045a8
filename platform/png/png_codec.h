// PNG pictures in memory, for every program of the kit on Linux and Windows alike: 16-colour
// palette pictures and RGB ones encoded, any PNG decoded. Callers read and write the files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Sixteen colours as 0xRRGGBB.
using Palette16 = std::array<uint32_t, 16>;

/// A picture of 0xRRGGBB pixels, row by row from the top.
struct RgbPixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

/// A 4-bit palette PNG of width x height palette indexes (each taken & 15). False only when the
/// picture is too large to encode.
bool EncodePalettePng(const uint8_t* indexes, int width, int height, const Palette16& palette,
                      std::vector<uint8_t>& encoded);

/// An 8-bit RGB PNG of the picture. False only when it is too large to encode.
bool EncodeRgbPng(const RgbPixels& picture, std::vector<uint8_t>& encoded);

/// Decodes a PNG into 0xRRGGBB pixels, alpha laid over black. Pictures of more than
/// `mostPixels` pixels are refused before anything is allocated. False with the reason in
/// `error` ("not a PNG picture", "picture too large", or the decoder's own).
bool DecodePng(const std::vector<uint8_t>& bytes, uint64_t mostPixels, RgbPixels& picture, std::string& error);

}  // namespace platform
