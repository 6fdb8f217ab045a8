// The VARS section, the top-level declarations and the block-head declarations.
#pragma once
#include "bench/gen/context.hpp"

namespace gen {

/// Writes the VARS section and the top-level aliases, constants and variables.
void MakeTopLevel(GenContext& ctx);

/// Writes the head declarations of block `index` (local aliases, constants, variables);
/// called in KELDRA's source order, since variables take pool addresses in reading order.
void MakeBlockHead(GenContext& ctx, int index);

}  // namespace gen
