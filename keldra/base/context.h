// AssemblyContext: the one run-wide record of a KELDRA run.
#pragma once
#include <cstdint>

#include "keldra/base/allocation.h"
#include "keldra/base/asm_string.h"
#include "keldra/base/diagnostics.h"
#include "keldra/base/records.h"
#include "keldra/base/run_parts.h"

namespace keldra {

/// Size of the program image and of the block-bytes buffer (0xFF01).
inline constexpr uint32_t kImageCapacity = 0xFF01;

/// Everything that lives for one run: the switches, the program image, the
/// bytes of all blocks, the message being composed, the records and every
/// layer's tables. A fresh record (`Context() = AssemblyContext{}`) is a
/// fresh run.
struct AssemblyContext {
  AsmString sourceName;          ///< as opened: upper case, ".ASM" added when needed
  uint16_t noLoadAddress = 0;    ///< /N
  uint16_t listing = 0;          ///< /D
  uint16_t quiet = 0;            ///< /Q
  uint16_t noWarnings = 0;       ///< /W: warnings are not printed
  uint16_t loadAddress = 0xFFFF; ///< C64 address of image[0]; 0xFFFF while unset
  // Both buffers in one mapping of fresh zero pages, which a run touches only
  // as far as it fills them, instead of two heap blocks cleared byte by byte.
  OwnedPages buffers{2 * kImageCapacity};
  uint8_t* image = buffers.Start();  ///< kImageCapacity bytes, zeroed
  uint16_t imageSize = 0;
  uint8_t* blockBytes = image + kImageCapacity;  ///< kImageCapacity bytes, zeroed
  uint16_t blockBytesUsed = 0;   ///< each finished block adds its size plus 3
  MessageStream message;         ///< the message being composed (Msg)
  RecordArena records;           ///< every record of every table
  RunParts parts;                ///< the upper layers' state (their tables, lists, counters)
  uint32_t warningsIssued = 0;   ///< every warning of the run, printed or not
};

/// Makes the context on first use (out of memory ends the run before
/// anything is printed); Context's slow path.
AssemblyContext& MakeContext();

/// The context once made; null before the first Context().
extern AssemblyContext* madeContext;

/// The context of the run; made on first use. Every table lookup starts
/// here, so the common case is one load and a test.
inline AssemblyContext& Context() { return madeContext != nullptr ? *madeContext : MakeContext(); }

}  // namespace keldra
