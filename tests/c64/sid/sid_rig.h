// A SID on a bench for the tests: registers written at a cycle count that the test moves on,
// voice 3's registers read back, and the samples of a stretch of its output.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "c64/sid/sid.h"

namespace c64::test {

/// Register offsets the tests write.
enum SidRegister : uint8_t {
  kFreqLo = 0x00, kFreqHi = 0x01, kPwLo = 0x02, kPwHi = 0x03, kCtrl = 0x04, kAd = 0x05, kSr = 0x06,
  kFilterRouting = 0x17, kModeVol = 0x18, kOsc3 = 0x1B, kEnv3 = 0x1C,
};

/// The first register of voice `voice` (0-2).
constexpr uint8_t VoiceBase(int voice) { return static_cast<uint8_t>(voice * 7); }

struct SidRig {
  Sid sid;
  uint64_t now = 0;

  void Write(uint8_t reg, uint8_t value) { WriteSid(sid, reg, value, now); }
  uint8_t Read(uint8_t reg) { return ReadSid(sid, reg, now).value_or(0); }
  void Wait(uint64_t cycles) { now += cycles; }

  /// Sets a voice's frequency, pulse width, envelope and control (gate included) in the
  /// order a program would, control last.
  void Voice(int voice, uint16_t frequency, uint8_t control, uint8_t ad = 0x00, uint8_t sr = 0xF0,
             uint16_t pulseWidth = 0x800) {
    const uint8_t base = VoiceBase(voice);
    Write(base + kFreqLo, static_cast<uint8_t>(frequency));
    Write(base + kFreqHi, static_cast<uint8_t>(frequency >> 8));
    Write(base + kPwLo, static_cast<uint8_t>(pulseWidth));
    Write(base + kPwHi, static_cast<uint8_t>(pulseWidth >> 8));
    Write(base + kAd, ad);
    Write(base + kSr, sr);
    Write(base + kCtrl, control);
  }

  /// Starts making samples now.
  void Listen(size_t limit = 1 << 24) { StartSidSamples(sid, now, limit); }

  /// The samples of the next `cycles` cycles.
  std::vector<int16_t> Play(uint64_t cycles) {
    now += cycles;
    std::vector<int16_t> out;
    TakeSidSamples(sid, now, out);
    return out;
  }
};

/// The pitch in Hz that `reg` gives at the PAL clock: reg * 985,248 / 2^24.
inline double PitchOf(uint16_t reg) { return reg * double(kPalClockHz) / (1 << 24); }

/// The frequency of a periodic signal in the samples, from the first and last upward crossing
/// of its mean (each placed between its two samples); 0 when it crosses fewer than twice.
inline double MeasuredPitch(const std::vector<int16_t>& samples) {
  double mean = 0;
  for (const int16_t s : samples) mean += s;
  mean /= samples.empty() ? 1 : double(samples.size());
  double first = -1, last = -1;
  int crossings = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    const double a = samples[i - 1] - mean, b = samples[i] - mean;
    if (a >= 0 || b < 0) continue;
    const double at = double(i - 1) + a / (a - b);
    if (first < 0) first = at;
    last = at;
    ++crossings;
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * double(kSidSampleRate) / (last - first);
}

/// The root mean square of the samples.
inline double Rms(const std::vector<int16_t>& samples) {
  double sum = 0;
  for (const int16_t s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

}  // namespace c64::test
