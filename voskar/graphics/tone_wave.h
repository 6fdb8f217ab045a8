// The samples of a window's tone, the same on every system: a square wave of 16-bit mono
// samples, which the window's sound output (SDL2's audio or Windows' wave output) plays.
#pragma once

#include <cstdint>
#include <vector>

namespace voskar::graphics {

/// Samples a second in the tone's wave.
inline constexpr int kToneSampleRate = 44100;

/// A square wave of `hz` (held to 1 .. kToneSampleRate / 2, the highest a sampled wave can
/// show) lasting `ms` milliseconds.
std::vector<int16_t> ToneWave(int hz, int ms);

}  // namespace voskar::graphics
