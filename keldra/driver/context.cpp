// The run-wide context and its two buffers.
#include "keldra/driver/context.h"

#include <cstdlib>

#include "keldra/driver/diagnostics.h"

namespace keldra {
namespace {

uint8_t* ZeroedBuffer() {
  void* buffer = std::calloc(kImageCapacity, 1);
  if (buffer == nullptr) ReportOutOfMemory();
  return static_cast<uint8_t*>(buffer);
}

}  // namespace

AssemblyContext& Context() {
  static AssemblyContext* context = [] {
    AssemblyContext* made = new AssemblyContext;
    made->image = ZeroedBuffer();
    made->blockBytes = ZeroedBuffer();
    return made;
  }();
  return *context;
}

}  // namespace keldra
