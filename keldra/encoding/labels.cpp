// Placeholder until labels are defined.
#include "keldra/encoding/labels.h"

namespace keldra {

SymbolTree& NearJumpTable() {
  static SymbolTree table;
  return table;
}

}  // namespace keldra
