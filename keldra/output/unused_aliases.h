// The report of aliases and variables that were declared but never used.
#pragma once

#include "keldra/output/placed_program.h"

namespace keldra {

/// Lists the aliases and variables that were defined but never used, as
/// warnings on standard output.
void ReportUnusedAliases(const PlacedProgram& program);

}  // namespace keldra
