// The kinds of run part, numbered as the process first meets them.
#include "keldra/base/run_parts.h"

namespace keldra {

size_t RunParts::NewSlot() {
  static size_t kinds = 0;
  return kinds++;
}

}  // namespace keldra
