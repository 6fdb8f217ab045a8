// The free-memory figures: the system's figure at the start, less what
// KELDRA's allocator has handed out.
#include "keldra/base/memory.h"

#include "keldra/base/allocation.h"

namespace keldra {

uint64_t InitialFreeMemory() {
  static const uint64_t initial = AvailableMemory();
  return initial;
}

uint64_t FreeMemory() {
  uint64_t initial = InitialFreeMemory();
  uint64_t used = BytesInUse();
  return used < initial ? initial - used : 0;
}

}  // namespace keldra
