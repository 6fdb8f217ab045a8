// The C64's 16 colours, and the one table that turns VOSKAR's PC colours into them.
//
// Everything in the kit that shows or writes C64 colours goes through this file: the maze
// game's colour table, c64run's pictures and VOSKAR's C64 panel, so a block looks the same
// colour in all of them.
#pragma once

#include <array>
#include <cstdint>

namespace c64 {

/// The VIC-II's colour numbers by their usual names.
enum C64Colour : uint8_t {
  kBlack, kWhite, kRed, kCyan, kPurple, kGreen, kBlue, kYellow,
  kOrange, kBrown, kLightRed, kDarkGrey, kGrey, kLightGreen, kLightBlue, kLightGrey,
};

inline constexpr int kColourCount = 16;

/// The colour of each C64 colour number as 0xRRGGBB: the PAL palette measured from a real
/// VIC-II (the widely used "Pepto" values, 2001).
inline constexpr std::array<uint32_t, kColourCount> kC64Palette = {
    0x000000, 0xFFFFFF, 0x68372B, 0x70A4B2, 0x6F3D86, 0x588D43, 0x352879, 0xB8C76F,
    0x6F4F25, 0x433900, 0x9A6759, 0x444444, 0x6C6C6C, 0x9AD284, 0x6C5EB5, 0x959595,
};

/// For each VOSKAR (EGA) colour index, the C64 colour that looks nearest to it: the least
/// CIEDE2000 colour difference between the EGA RGB value and the palette above (docs/voskar.md
/// lists both RGB values and the distances). The C64 has no magenta or pink, so light
/// magenta becomes light blue and magenta purple; brown (EGA AA5500) becomes orange, whose
/// brightness it shares; light cyan becomes cyan.
inline constexpr std::array<uint8_t, kColourCount> kVoskarToC64 = {
    kBlack,      // 0 black         000000
    kBlue,       // 1 blue          0000AA
    kGreen,      // 2 green         00AA00
    kCyan,       // 3 cyan          00AAAA
    kRed,        // 4 red           AA0000
    kPurple,     // 5 magenta       AA00AA
    kOrange,     // 6 brown         AA5500
    kLightGrey,  // 7 light grey    AAAAAA
    kDarkGrey,   // 8 dark grey     555555
    kLightBlue,  // 9 light blue    5555FF
    kLightGreen, // 10 light green  55FF55
    kCyan,       // 11 light cyan   55FFFF
    kLightRed,   // 12 light red    FF5555
    kLightBlue,  // 13 light magenta FF55FF
    kYellow,     // 14 yellow       FFFF55
    kWhite,      // 15 white        FFFFFF
};

/// The C64 colour number for VOSKAR colour index `voskar` (taken & 15).
constexpr uint8_t VoskarToC64(int voskar) { return kVoskarToC64[static_cast<unsigned>(voskar) & 15u]; }

}  // namespace c64
