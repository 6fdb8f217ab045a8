// The run-wide context and its two buffers.
#include "keldra/driver/context.h"

#include <cstdlib>

#include "keldra/driver/diagnostics.h"

namespace keldra {
namespace {

// Both buffers in one zeroed allocation: at 130 KB it comes straight from
// the system as zero pages, which a run touches only as far as it fills them,
// instead of two heap blocks cleared byte by byte.
uint8_t* ZeroedBuffers() {
  void* buffers = std::calloc(2 * kImageCapacity, 1);
  if (buffers == nullptr) ReportOutOfMemory();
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
