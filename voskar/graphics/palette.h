// The standard EGA/VGA 16-colour palette of VOSKAR's 640 x 350 screen.
#pragma once

#include <array>
#include <cstdint>

namespace voskar::graphics {

/// Palette indexes by their usual names.
enum EgaColor : uint8_t {
  kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGrey,
  kDarkGrey, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow, kWhite,
};

/// Number of colours the screen can show.
inline constexpr int kColorCount = 16;

/// The colour of each palette index as 0xRRGGBB (brown is the EGA's AA5500, not dark yellow).
inline constexpr std::array<uint32_t, kColorCount> kEgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
static_assert(kEgaPalette.size() == kWhite + 1, "one RGB value per EgaColor");

/// The palette index whose colour is exactly `rgb` (0xRRGGBB), or -1 when none is.
int PaletteIndexOf(uint32_t rgb);

}  // namespace voskar::graphics
