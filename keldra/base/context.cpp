// The run-wide context and its two buffers.
#include "keldra/base/context.h"

#include "keldra/base/diagnostics.h"
#include "keldra/base/pages.h"

namespace keldra {
namespace {

// Both buffers in one mapping of fresh zero pages, which a run touches only
// as far as it fills them, instead of two heap blocks cleared byte by byte.
// They live until the process ends.
uint8_t* ZeroedBuffers() {
  void* buffers = MapPages(2 * kImageCapacity);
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
