// The run's statistics.
#pragma once

#include "keldra/output/placed_program.h"

namespace keldra {

/// Prints input size, time, memory, load address and output size on
/// standard output.
void PrintStatistics(const PlacedProgram& program);

}  // namespace keldra
