// The clock the assembly time is taken with.
#pragma once
#include <cstdint>

namespace keldra {

/// A moment in seconds and milliseconds.
struct WallTime {
  int64_t seconds;
  int milliseconds;
};

/// The time now.
WallTime Now();

}  // namespace keldra
