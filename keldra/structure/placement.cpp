// Placeholder until blocks are placed.
#include "keldra/structure/placement.h"

namespace keldra {
const std::vector<Block*>& PlacementList() {
  static std::vector<Block*> list;
  return list;
}

void PlaceBlocks(const AsmString&) {}
}  // namespace keldra
