// CIEDE2000, the CIE's colour difference of 2000, between sRGB colours: how far apart two
// colours look, about 1 being the least an eye tells apart.
#pragma once

#include <cstdint>

namespace c64_test {

/// A colour in CIELAB: lightness 0 to 100, then the green-red and blue-yellow axes.
struct Lab {
  double l, a, b;
};

/// The CIELAB coordinates of an sRGB colour 0xRRGGBB (IEC 61966-2-1: the sRGB transfer curve
/// and matrix, white point D65).
Lab LabOfSrgb(uint32_t rgb);

/// The CIEDE2000 difference between two colours, with the weights kL = kC = kH = 1.
double Ciede2000(const Lab& first, const Lab& second);

}  // namespace c64_test
