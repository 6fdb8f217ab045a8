// The run's statistics.
#pragma once
#include <cstdint>

#include "keldra/base/clock.h"

namespace keldra {

/// Prints input size, time, memory, load address and output size on
/// standard output.
void PrintStatistics(WallTime startTime, uint64_t initialFreeMemory, uint32_t inputLines);

}  // namespace keldra
