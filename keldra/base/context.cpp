// The run-wide context.
#include "keldra/base/context.h"

namespace keldra {

AssemblyContext& Context() {
  static AssemblyContext* context = new AssemblyContext;
  return *context;
}

}  // namespace keldra
