// The clock from the system time, counted in 100 ns steps since 1601.
#include "keldra/base/clock.h"

#include <windows.h>

namespace keldra {
namespace {

constexpr uint64_t kStepsPerSecond = 10000000;
constexpr uint64_t kStepsTo1970 = 116444736000000000;  // 1601-01-01 to 1970-01-01

}  // namespace

WallTime Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  uint64_t steps = (uint64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime) - kStepsTo1970;
  return {static_cast<int64_t>(steps / kStepsPerSecond), static_cast<int>(steps % kStepsPerSecond / 10000)};
}

}  // namespace keldra
