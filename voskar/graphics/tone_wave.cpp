#include "voskar/graphics/tone_wave.h"

#include <algorithm>

namespace voskar::graphics {
namespace {

constexpr int16_t kToneLevel = 6000;  // loud enough to hear, far from clipping

}  // namespace

std::vector<int16_t> ToneWave(int hz, int ms) {
  hz = std::clamp(hz, 1, kToneSampleRate / 2);
  std::vector<int16_t> wave(static_cast<size_t>(int64_t{kToneSampleRate} * ms / 1000));
  for (size_t i = 0; i < wave.size(); ++i) {
    const bool high = (int64_t(i) * hz * 2 / kToneSampleRate) % 2 == 0;
    wave[i] = high ? kToneLevel : static_cast<int16_t>(-kToneLevel);
  }
  return wave;
}

}  // namespace voskar::graphics
