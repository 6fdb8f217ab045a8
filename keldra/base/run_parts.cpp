// The kinds of run part, numbered as the process first meets them.
#include "keldra/base/run_parts.h"

#include "keldra/base/diagnostics.h"

namespace keldra {

size_t RunParts::NewSlot() {
  static size_t kinds = 0;
  if (kinds == kMaxKinds) {
    Msg() << "Too many kinds of run part";
    InternalErrorEnd();
  }
  return kinds++;
}

}  // namespace keldra
