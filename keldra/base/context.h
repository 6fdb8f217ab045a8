// AssemblyContext: the one run-wide record of a KELDRA run.
#pragma once
#include <cstdint>

#include "keldra/base/asm_string.h"

namespace keldra {

/// Size of the program image and of the block-bytes buffer (0xFF01).
inline constexpr uint32_t kImageCapacity = 0xFF01;

/// The switches, the program image and the bytes of all blocks.
struct AssemblyContext {
  AsmString sourceName;          ///< as opened: upper case, ".ASM" added when needed
  uint16_t noLoadAddress = 0;    ///< /N
  uint16_t listing = 0;          ///< /D
  uint16_t quiet = 0;            ///< /Q
  uint16_t noWarnings = 0;       ///< /W
  uint16_t loadAddress = 0xFFFF; ///< C64 address of image[0]; 0xFFFF while unset
  uint8_t* image = nullptr;      ///< kImageCapacity bytes, zeroed
  uint16_t imageSize = 0;
  uint8_t* blockBytes = nullptr; ///< kImageCapacity bytes, zeroed
  uint16_t blockBytesUsed = 0;   ///< each finished block adds its size plus 3
};

/// The context of the run; its buffers are allocated on first use (out of
/// memory ends the run before anything is printed).
AssemblyContext& Context();

}  // namespace keldra
