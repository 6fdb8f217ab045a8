// The run-wide context.
#include "keldra/base/context.h"

namespace keldra {

AssemblyContext* madeContext = nullptr;

AssemblyContext& MakeContext() {
  if (madeContext == nullptr) madeContext = new AssemblyContext;
  return *madeContext;
}

}  // namespace keldra
