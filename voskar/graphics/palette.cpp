// Reverse look-up of the EGA palette, for reading pictures back.
#include "voskar/graphics/palette.h"

namespace voskar::graphics {

int PaletteIndexOf(uint32_t rgb) {
  for (int i = 0; i < kColorCount; ++i) {
    if (kEgaPalette[i] == rgb) return i;
  }
  return -1;
}

}  // namespace voskar::graphics
