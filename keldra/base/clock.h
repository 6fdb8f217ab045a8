// The clock the assembly time is taken with.
#pragma once
#include <cstdint>

namespace keldra {

/// A moment in seconds and milliseconds, from a fixed start that only the
/// passing of time moves (not the time of day).
struct WallTime {
  int64_t seconds;
  int milliseconds;
};

/// The moment now.
WallTime Now();

}  // namespace keldra
