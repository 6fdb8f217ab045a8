// The finished program, gathered from the layers that made it.
#include "keldra/output/placed_program.h"

#include "keldra/assemble/aliases.h"
#include "keldra/assemble/block.h"
#include "keldra/base/context.h"
#include "keldra/link/placement.h"

namespace keldra {

PlacedProgram ThePlacedProgram(const RunFigures& figures) {
  return {Context(), PlacementList(), BlockTable(), GlobalAliasTable(), figures};
}

}  // namespace keldra
