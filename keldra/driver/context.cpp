// The run-wide context and its two buffers.
#include "keldra/driver/context.h"

#include <sys/mman.h>

#include "keldra/driver/diagnostics.h"

namespace keldra {
namespace {

// Both buffers in one mapping of fresh zero pages, which a run touches only
// as far as it fills them, instead of two heap blocks cleared byte by byte.
// They live until the process ends.
uint8_t* ZeroedBuffers() {
  void* buffers = mmap(nullptr, 2 * kImageCapacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (buffers == MAP_FAILED) ReportOutOfMemory();
  return static_cast<uint8_t*>(buffers);
}

}  // namespace

AssemblyContext& Context() {
  static AssemblyContext* context = [] {
    AssemblyContext* made = new AssemblyContext;
    made->image = ZeroedBuffers();
    made->blockBytes = made->image + kImageCapacity;
    return made;
  }();
  return *context;
}

}  // namespace keldra
