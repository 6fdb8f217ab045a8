// The run's statistics and the clock they are taken with.
#pragma once
#include <cstdint>

namespace keldra {

/// Wall-clock time in seconds and milliseconds.
struct WallTime {
  int64_t seconds;
  int milliseconds;
};

/// The time now.
WallTime Now();

/// Prints input size, time, memory, load address and output size on
/// standard output.
void PrintStatistics(WallTime startTime, uint64_t initialFreeMemory, uint32_t inputLines);

}  // namespace keldra
