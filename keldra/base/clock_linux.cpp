// The clock from clock_gettime: the monotonic one, which no change of the
// system time moves.
#include "keldra/base/clock.h"

#include <time.h>

namespace keldra {

WallTime Now() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return {static_cast<int64_t>(now.tv_sec), static_cast<int>(now.tv_nsec / 1000000)};
}

}  // namespace keldra
