// The samples of the window console's tone, the same on every system: a square wave of 16-bit
// mono samples, which the kit's sound (platform/devices) plays.
#pragma once

#include <cstdint>
#include <vector>

namespace voskar::graphics {

/// Samples a second in the tone's wave: the kit's sound's rate (platform/devices/sound.h).
inline constexpr int kToneSampleRate = 44100;

/// A square wave of `hz` (held to 1 .. kToneSampleRate / 2, the highest a sampled wave can
/// show) lasting `ms` milliseconds.
std::vector<int16_t> ToneWave(int hz, int ms);

}  // namespace voskar::graphics
