// The built-in maze map and the heading step tables.
#pragma once

#include <array>
#include <cstdint>

namespace voskar {

/// The built-in maze cell at map (X, Y); coordinates wrap with period 32.
int8_t GetMap(int16_t X, int16_t Y);

/// One-sub-square step towards the compass direction nearest heading FRot.
extern const std::array<int16_t, 24> xchanges;
/// See xchanges.
extern const std::array<int16_t, 24> ychanges;

}  // namespace voskar
