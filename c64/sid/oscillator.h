// The SID's three oscillators: the 24-bit phase accumulators, the noise generator, hard sync
// and ring modulation, and the 12-bit waveform each voice puts out.
#pragma once

#include <array>
#include <cstdint>

namespace c64 {

/// Bits of a voice's control register ($D404, $D40B, $D412).
enum SidControl : uint8_t {
  kSidGate = 0x01,
  kSidSync = 0x02,      ///< hard sync: the accumulator restarts when the previous voice's tops
  kSidRing = 0x04,      ///< the triangle is ring modulated by the previous voice
  kSidTest = 0x08,      ///< holds the accumulator at 0 and resets the noise generator
  kSidTriangle = 0x10,
  kSidSawtooth = 0x20,
  kSidPulse = 0x40,
  kSidNoise = 0x80,
};

/// The noise generator's 23 bits after a reset (the test bit): all ones but the lowest three,
/// so that voice 3's noise reads $FE first.
inline constexpr uint32_t kNoiseSeed = 0x7FFFF8;

/// One voice's oscillator and its registers.
struct SidOscillator {
  uint16_t frequency = 0;     ///< added to the accumulator every cycle: reg * 985,248 / 2^24 Hz
  uint16_t pulseWidth = 0;    ///< 12 bits: the pulse is low while the accumulator's top 12 bits
                              ///< are below it, high for the rest of the period
  uint8_t control = 0;        ///< SidControl bits
  uint32_t accumulator = 0;   ///< 24 bits
  uint32_t noise = kNoiseSeed;  ///< 23-bit shift register, clocked when accumulator bit 19 rises
};

/// The three oscillators; voice n is synced and ring modulated by voice n - 1 (voice 1 by 3).
using SidOscillators = std::array<SidOscillator, 3>;

/// Writes a control register: the test bit resets the accumulator and the noise generator.
void WriteOscillatorControl(SidOscillator& oscillator, uint8_t value);

/// One cycle of the three oscillators.
void ClockOscillators(SidOscillators& oscillators);

/// `cycles` cycles at once, with the same result as that many ClockOscillators calls; without
/// hard sync the work does not grow with the cycles beyond the noise generator's period.
void AdvanceOscillators(SidOscillators& oscillators, uint64_t cycles);

/// The 12-bit waveform the voice `voice` (0-2) puts out now: the selected waveforms, several
/// of them combined by AND, 0 when none is selected.
uint16_t WaveformOutput(const SidOscillators& oscillators, int voice);

}  // namespace c64
